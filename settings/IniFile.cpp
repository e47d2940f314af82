#include "IniFile.h"

#include "tessaly/common/FormatDecimal.h"
#include "tessaly/common/SafeFileWrite.h"

#include <SimpleIni.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tessaly::settings {
namespace {

// UTF-8 text as it is, Key=Value without spaces, one value per key.
class Ini : public CSimpleIniA {
public:
    Ini()
        : CSimpleIniA(true, false, false)
    {
        SetSpaces(false);
    }
};

// What identifies one version of a file's contents.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const struct stat& status)
{
    return { status.st_dev, status.st_ino, status.st_size,
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec };
}

// A file's modification time has the resolution of the kernel's clock tick:
// a hand edit of the same length within the tick of the last read keeps
// the stamp. Contents younger than this are read again unless we wrote them.
constexpr std::int64_t kSettledNs = 2'000'000'000;

enum class FileState {
    Missing,
    Regular,
    // A link, a folder, a FIFO or a device: never read or written; its
    // values live in memory for this run.
    NotRegular,
    // It exists but cannot be read: reads give defaults, writes refuse.
    Unreadable,
};

// The parsed contents of one settings file, kept while its stamp holds, so
// a large file is parsed once rather than for every key.
struct CachedFile {
    FileState state = FileState::Missing;
    FileStamp stamp;
    bool writtenByUs = false;
    bool reported = false;
    std::unique_ptr<Ini> ini = std::make_unique<Ini>();
};

std::mutex cacheMutex;
std::map<std::string, CachedFile>& cache()
{
    static std::map<std::string, CachedFile> files;
    return files;
}

std::function<void(const std::string&)>& unusableFileReporter()
{
    static std::function<void(const std::string&)> reporter;
    return reporter;
}

std::int64_t nowNs()
{
    struct timespec now { };
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The file as it is now, from the cache when its stamp still holds. Called
// with the cache locked; sets notice when the file is found unusable for
// the first time.
CachedFile& current(const std::filesystem::path& file, std::string& notice)
{
    CachedFile& entry = cache()[file.string()];
    struct stat status { };
    if (::lstat(file.c_str(), &status) != 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        if (entry.state != FileState::Missing || !missing) {
            entry = CachedFile {};
            entry.state = missing ? FileState::Missing : FileState::Unreadable;
        }
        return entry;
    }
    if (!S_ISREG(status.st_mode)) {
        if (entry.state != FileState::NotRegular) {
            const bool reported = entry.reported;
            entry = CachedFile {};
            entry.state = FileState::NotRegular;
            entry.reported = reported;
        }
        if (!entry.reported) {
            entry.reported = true;
            notice = file.filename().string() + " is not a regular file; settings are kept in memory for this run";
        }
        return entry;
    }
    const FileStamp stamp = stampOf(status);
    if (entry.state == FileState::Regular && entry.stamp == stamp
        && (entry.writtenByUs || nowNs() - stamp.modifiedNs > kSettledNs))
        return entry;
    const bool reported = entry.reported;
    entry = CachedFile {};
    entry.reported = reported;
    const std::optional<std::string> text = ReadRegularFile(file, status);
    if (!text || entry.ini->LoadData(*text) < 0) {
        entry.state = FileState::Unreadable;
        return entry;
    }
    entry.state = FileState::Regular;
    entry.stamp = stampOf(status);
    return entry;
}

void report(const std::string& notice)
{
    if (notice.empty())
        return;
    std::function<void(const std::string&)> reporter;
    {
        const std::lock_guard lock(cacheMutex);
        reporter = unusableFileReporter();
    }
    if (reporter)
        reporter(notice);
}

std::filesystem::path fullPath(const std::filesystem::path& file)
{
    // Uses the overload that reports through an error code, so an unresolvable path falls back to
    // the one given and the write error still gets its message.
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(file, error);
    return error ? file : full;
}

// Sets the values in the cached contents and writes them out, once, when
// any of them changes. With the cache locked.
void store(const std::filesystem::path& file, const std::vector<IniValue>& values, std::string& notice)
{
    CachedFile& entry = current(file, notice);
    if (entry.state == FileState::Unreadable)
        throw IniWriteError(file);
    const bool changes = std::any_of(values.begin(), values.end(), [&](const IniValue& value) {
        const char* stored = entry.ini->GetValue(value.section.c_str(), value.key.c_str(), nullptr);
        return !stored || value.value != stored;
    });
    if (!changes)
        return;
    if (entry.state == FileState::NotRegular) {
        for (const IniValue& value : values)
            entry.ini->SetValue(value.section.c_str(), value.key.c_str(), value.value.c_str());
        return;
    }
    struct stat old { };
    const bool exists = entry.state == FileState::Regular && ::lstat(file.c_str(), &old) == 0;
    // The rename would replace a read-only file; the file's own mode must
    // refuse the write, as the classic profile functions do.
    if (exists && ::access(file.c_str(), W_OK) != 0)
        throw IniWriteError(file);
    for (const IniValue& value : values)
        if (entry.ini->SetValue(value.section.c_str(), value.key.c_str(), value.value.c_str()) < 0) {
            entry = CachedFile {};
            throw IniWriteError(file);
        }
    std::string text;
    std::string writeError;
    // A file that was there keeps its permissions.
    if (entry.ini->Save(text) != SI_OK || !ReplaceFileContent(file, text, writeError, 0666)) {
        // Read again next time: the cached contents hold values the file
        // does not.
        entry = CachedFile {};
        entry.state = FileState::Unreadable;
        entry.stamp = {};
        throw IniWriteError(file);
    }
    struct stat written { };
    entry.state = FileState::Regular;
    entry.writtenByUs = ::lstat(file.c_str(), &written) == 0;
    entry.stamp = entry.writtenByUs ? stampOf(written) : FileStamp {};
}

} // namespace

void SetUnusableFileReporter(std::function<void(const std::string& message)> reporter)
{
    const std::lock_guard lock(cacheMutex);
    unusableFileReporter() = std::move(reporter);
}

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
    std::string notice;
    std::string value = fallback;
    {
        const std::lock_guard lock(cacheMutex);
        const CachedFile& entry = current(file_, notice);
        if (const char* stored = entry.ini->GetValue(section.c_str(), key.c_str(), nullptr))
            value = stored;
    }
    report(notice);
    return value;
}

std::vector<std::optional<std::string>> IniFile::ReadStrings(
    const std::string& section, const std::vector<std::string>& keys) const
{
    std::string notice;
    std::vector<std::optional<std::string>> values(keys.size());
    {
        const std::lock_guard lock(cacheMutex);
        const CachedFile& entry = current(file_, notice);
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (const char* stored = entry.ini->GetValue(section.c_str(), keys[i].c_str(), nullptr))
                values[i] = stored;
    }
    report(notice);
    return values;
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
    WriteValues({ { section, key, value } });
}

void IniFile::WriteValues(const std::vector<IniValue>& values) const
{
    std::string notice;
    try {
        const std::lock_guard lock(cacheMutex);
        store(file_, values, notice);
    } catch (const IniWriteError&) {
        report(notice);
        throw;
    }
    report(notice);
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
