#pragma once
// Typed access to one INI file in the classic Key=Value format. Section and
// key names are compared without regard to case. A file's parsed contents
// are kept while its size, inode and modification time stay the same, so a
// large file is parsed once and a hand edit is still seen at the next read.
// Only a regular file is read or written: a link, folder, FIFO or device in
// its place is reported once and left alone, and its values are kept in
// memory for the run. A write replaces the file through a new file renamed
// over its name, and only when a value changes.

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessaly::settings {

// Raised when a value cannot be stored; what() is "Unable to write to "
// followed by the file's full path.
class IniWriteError : public std::runtime_error {
public:
    explicit IniWriteError(const std::filesystem::path& file);
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

// One value to store: IniFile::WriteValues takes many at once.
struct IniValue {
    std::string section;
    std::string key;
    std::string value;
};

class IniFile {
public:
    explicit IniFile(std::filesystem::path file);

    const std::filesystem::path& path() const { return file_; }

    // A missing file, section or key, or a value that is not of the
    // reader's type, gives the default.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback) const;
    // Decimal 32-bit integers only.
    int ReadInteger(const std::string& section, const std::string& key, int fallback) const;
    // True for any non-zero integer, false for zero.
    bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;
    // A decimal number with a point or a comma as its separator, so a file
    // written under a decimal-comma locale reads the same everywhere.
    double ReadDecimal(const std::string& section, const std::string& key, double fallback) const;
    // The values of several keys of one section with one look at the file,
    // in the order of keys; a missing file, section or key gives nullopt.
    std::vector<std::optional<std::string>> ReadStrings(
        const std::string& section, const std::vector<std::string>& keys) const;

    // The file is created by the first write. Throw IniWriteError when the
    // file cannot be read back first or cannot be written; nothing that was
    // in the file before is lost in that case.
    void WriteString(const std::string& section, const std::string& key, const std::string& value) const;
    void WriteInteger(const std::string& section, const std::string& key, int value) const;
    // Written as "1" or "0".
    void WriteBool(const std::string& section, const std::string& key, bool value) const;
    // Written with a decimal point whatever the locale ("29.97").
    void WriteDecimal(const std::string& section, const std::string& key, double value) const;
    // Stores every value with one rewrite of the file: on IniWriteError none
    // of them is stored.
    void WriteValues(const std::vector<IniValue>& values) const;

private:
    std::filesystem::path file_;
};

// Who hears of a settings file that is not a regular file ("Setup.ini is
// not a regular file; settings are kept in memory for this run"), once per
// file and run. Called on the thread that read or wrote the file.
void SetUnusableFileReporter(std::function<void(const std::string& message)> reporter);

// The integer text rule shared by the readers: optional sign, decimal digits,
// within 32 bits; anything else is not an integer.
bool ParseInt32(const std::string& text, int& value);
// The decimal text rule of ReadDecimal: optional sign, digits with at most
// one "." or ",", nothing else.
bool ParseDecimal(const std::string& text, double& value);

} // namespace tessaly::settings
