/*
 * Reads and writes single values or whole batches of an ini file. IniFile keeps only the path:
 * each read loads the file again and so sees the latest write, and each write loads it, changes
 * the values in memory and saves the full text. The typed readers parse what ReadString returns,
 * and the typed writers hand text to WriteString. A failed read gives the caller's fallback, while
 * a failed write throws IniWriteError.
 */
#include "IniFile.h"

#include "tessaly/common/FormatDecimal.h"

#include <SimpleIni.h>

#include <algorithm>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <memory>
#include <string_view>
#include <system_error>

namespace tessaly::settings {
namespace {

// Closes the file on the early returns of save; its normal path takes the handle back first.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// UTF-8 text as it is, Key=Value without spaces, one value per key.
class Ini : public CSimpleIniA {
public:
    Ini()
        : CSimpleIniA(true, false, false)
    {
        SetSpaces(false);
    }
};

// Readers treat Missing and Failed alike. Writers need the difference: a missing file is created,
// an unreadable one is left alone.
enum class LoadOutcome { Loaded, Missing, Failed };

LoadOutcome load(CSimpleIniA& ini, const std::filesystem::path& file)
{
    std::error_code error;
    // exists also answers false when the check itself fails, for example on a folder without
    // access. The error code tells that case from a file that is not there.
    if (!std::filesystem::exists(file, error))
        return error ? LoadOutcome::Failed : LoadOutcome::Missing;
    return ini.LoadFile(file.c_str()) == SI_OK ? LoadOutcome::Loaded : LoadOutcome::Failed;
}

// Writes the file in place rather than through a renamed temporary: a
// read-only file must refuse the write, as the classic profile functions do.
bool save(const CSimpleIniA& ini, const std::filesystem::path& file)
{
    // The text is complete before fopen, because opening with "wb" already empties the file.
    std::string text;
    if (ini.Save(text) != SI_OK)
        return false;
    FileHandle out(std::fopen(file.c_str(), "wb"));
    if (!out)
        return false;
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), out.get()) != text.size())
        return false;
    // Buffered bytes may reach the disk only on closing, so the result of fclose counts as part of
    // the write. Without release the handle would close the file a second time.
    return std::fclose(out.release()) == 0;
}

std::filesystem::path fullPath(const std::filesystem::path& file)
{
    // Uses the overload that reports through an error code, so an unresolvable path falls back to
    // the one given and the write error still gets its message.
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(file, error);
    return error ? file : full;
}

} // namespace

IniWriteError::IniWriteError(const std::filesystem::path& file)
    : std::runtime_error("Unable to write to " + fullPath(file).string())
    , file_(fullPath(file))
{
}

bool ParseInt32(const std::string& text, int& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars does not accept a leading plus, so it is stepped over here: "+5" gives 5.
    if (first != last && *first == '+')
        ++first;
    if (first == last)
        return false;
    int parsed = 0;
    const auto [end, error] = std::from_chars(first, last, parsed);
    // Stopping early is a failure as well, which rejects "12px"; 2147483648 fails as out of range.
    // value is assigned only after this test.
    if (error != std::errc() || end != last)
        return false;
    value = parsed;
    return true;
}

bool ParseDecimal(const std::string& text, double& value)
{
    std::string pointed = text;
    // "29,97" becomes "29.97". A thousands separator also turns into a point, so "1,234.5" has two
    // and is refused below.
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    const bool hasSign = !pointed.empty() && (pointed.front() == '+' || pointed.front() == '-');
    const std::string_view digits = std::string_view(pointed).substr(hasSign ? 1 : 0);
    const auto digitOrPoint = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; };
    // Lets through only digits and at most one point, which keeps out the "inf" and "nan" that
    // std::from_chars would take. A lone point passes here but fails in the conversion.
    if (digits.empty() || std::count(digits.begin(), digits.end(), '.') > 1
        || !std::all_of(digits.begin(), digits.end(), digitOrPoint))
        return false;
    // std::from_chars never consults the locale; it takes a minus sign only.
    const char* first = pointed.data() + (pointed.front() == '+' ? 1 : 0);
    const char* last = pointed.data() + pointed.size();
    double parsed = 0.0;
    const auto [end, error] = std::from_chars(first, last, parsed, std::chars_format::fixed);
    if (error != std::errc() || end != last)
        return false;
    value = parsed;
    return true;
}

IniFile::IniFile(std::filesystem::path file)
    : file_(std::move(file))
{
}

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& fallback) const
{
    Ini ini;
    if (load(ini, file_) != LoadOutcome::Loaded)
        return fallback;
    // The null default separates a missing key, which gives the fallback, from a key with an empty
    // value, which gives an empty string.
    const char* value = ini.GetValue(section.c_str(), key.c_str(), nullptr);
    return value ? std::string(value) : fallback;
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int fallback) const
{
    int value = fallback;
    // Neither parser accepts empty text, so a missing key, an empty value and a malformed number
    // all end in the fallback.
    return ParseInt32(ReadString(section, key, std::string()), value) ? value : fallback;
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool fallback) const
{
    // Any number other than 0 counts as true; a word such as "true" is no number and gives the
    // fallback.
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

double IniFile::ReadDecimal(const std::string& section, const std::string& key, double fallback) const
{
    double value = fallback;
    return ParseDecimal(ReadString(section, key, std::string()), value) ? value : fallback;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) const
{
    Ini ini;
    // A file that exists but cannot be read must not be replaced by one
    // holding only the new key.
    if (load(ini, file_) == LoadOutcome::Failed)
        throw IniWriteError(file_);
    if (ini.SetValue(section.c_str(), key.c_str(), value.c_str()) < 0 || !save(ini, file_))
        throw IniWriteError(file_);
}

void IniFile::WriteValues(const std::vector<IniValue>& values) const
{
    Ini ini;
    if (load(ini, file_) == LoadOutcome::Failed)
        throw IniWriteError(file_);
    // The changes stay in memory until the single save below, so a refused value leaves the file
    // untouched. Keys and sections not listed keep their loaded values.
    for (const IniValue& value : values)
        if (ini.SetValue(value.section.c_str(), value.key.c_str(), value.value.c_str()) < 0)
            throw IniWriteError(file_);
    if (!save(ini, file_))
        throw IniWriteError(file_);
}

void IniFile::WriteDecimal(const std::string& section, const std::string& key, double value) const
{
    WriteString(section, key, FormatDecimal(value));
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value) const
{
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) const
{
    WriteString(section, key, value ? "1" : "0");
}

} // namespace tessaly::settings
