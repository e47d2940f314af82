#include "ClaimedName.h"

#include "TemporaryOutputs.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly::engine::convert {

namespace {

// The longest file name the file systems we write to take, in bytes.
constexpr std::size_t kMaxNameBytes = 255;
// A folder full of numbered names means something else is wrong; the
// search gives up instead of running on.
constexpr long long kMaxAlternatives = 100000;

// The longest start of text that fits maxBytes without splitting a UTF-8
// character.
std::string utf8Prefix(const std::string& text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut);
}

// Where the "_(new)" or "_(new_<digits>)" mark of name starts and ends, or
// npos.
std::pair<std::size_t, std::size_t> findMark(const std::string& name)
{
    for (std::size_t at = name.rfind("_(new"); at != std::string::npos;
         at = at == 0 ? std::string::npos : name.rfind("_(new", at - 1)) {
        std::size_t i = at + 5;
        if (i < name.size() && name[i] == '_') {
            const std::size_t digits = ++i;
            while (i < name.size() && name[i] >= '0' && name[i] <= '9')
                ++i;
            if (i == digits)
                continue;
        }
        if (i < name.size() && name[i] == ')')
            return { at, i + 1 };
    }
    return { std::string::npos, std::string::npos };
}

} // namespace

std::string numberedOutputName(const std::string& path, long long n)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = path.substr(folder.size());
    std::string before;
    std::string after;
    if (const auto [start, end] = findMark(name); start != std::string::npos) {
        before = name.substr(0, start);
        after = name.substr(end);
    } else {
        const std::size_t dot = name.rfind('.');
        const std::size_t split = dot == std::string::npos || dot == 0 ? name.size() : dot;
        before = name.substr(0, split);
        after = name.substr(split);
    }
    const std::string mark = "_(new_" + std::to_string(n) + ")";
    const std::size_t fixed = mark.size() + after.size() + std::strlen(ClaimedName::kPartEnding);
    before = utf8Prefix(before, fixed < kMaxNameBytes ? kMaxNameBytes - fixed : 0);
    return folder + before + mark + after;
}

bool ClaimedName::claim(const std::string& path, bool replace, std::string& errorText)
{
    discard();
    struct stat status { };
    if (::stat(path.c_str(), &status) == 0 && (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode))) {
        finalPath_ = path;
        return true;
    }
    constexpr int kCreateNew = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    if (replace) {
        // The old file stays until the rename; the ".part" is made new, so a
        // link planted under its name is never written through.
        const std::string part = path + kPartEnding;
        const int fd = ::open(part.c_str(), kCreateNew, 0666);
        if (fd < 0) {
            errorText = failure_.say(
                { .kind = EngineMessageKind::CreateFailed, .file = part, .detail = std::strerror(errno) });
            return false;
        }
        ::flock(fd, LOCK_EX | LOCK_NB);
        partFd_ = fd;
        finalPath_ = path;
        claimed_ = true;
        replacing_ = true;
        // Only the temporary file is ours to remove on a stop.
        temporarySlot_ = temporary_outputs::add(writePath(), writePath());
        return true;
    }
    std::string candidate = path;
    for (long long n = 1; n <= kMaxAlternatives; ++n) {
        const int placeholder = ::open(candidate.c_str(), kCreateNew, 0666);
        if (placeholder < 0 && errno != EEXIST) {
            errorText = failure_.say(
                { .kind = EngineMessageKind::CreateFailed, .file = candidate, .detail = std::strerror(errno) });
            return false;
        }
        if (placeholder >= 0) {
            ::close(placeholder);
            const std::string part = candidate + kPartEnding;
            const int fd = ::open(part.c_str(), kCreateNew, 0666);
            if (fd >= 0) {
                // Locked before anything is written; the lock goes with the
                // process, so only a live writer holds it.
                ::flock(fd, LOCK_EX | LOCK_NB);
                partFd_ = fd;
                finalPath_ = candidate;
                claimed_ = true;
                temporarySlot_ = temporary_outputs::add(writePath(), finalPath_);
                return true;
            }
            const int partError = errno;
            ::unlink(candidate.c_str());
            // Something already holds the ".part" name (another writer, a
            // leftover, a planted link): the name is not free after all.
            if (partError != EEXIST) {
                errorText = failure_.say(
                    { .kind = EngineMessageKind::CreateFailed, .file = part, .detail = std::strerror(partError) });
                return false;
            }
        }
        candidate = numberedOutputName(path, n);
    }
    errorText = failure_.say({ .kind = EngineMessageKind::NamesTaken, .file = path });
    return false;
}

bool ClaimedName::keep(std::string& errorText)
{
    if (!claimed_)
        return true;
    // Out of the table first: a program ending at once must never remove
    // the finished file under its final name.
    release();
    // A write the system could only report at the close fails the task: the
    // final name must never show a file that was not written whole.
    if (!closePart()) {
        errorText = failure_.say(
            { .kind = EngineMessageKind::WriteFailed, .file = writePath(), .detail = std::strerror(errno) });
        discard();
        return false;
    }
    // The rename replaces the placeholder in one step: the final name never
    // shows a half-written file.
    if (std::rename(writePath().c_str(), finalPath_.c_str()) != 0) {
        errorText = failure_.say({ .kind = EngineMessageKind::RenameFailed,
            .file = writePath(),
            .detail = std::strerror(errno),
            .name = finalPath_ });
        discard();
        return false;
    }
    claimed_ = false;
    replacing_ = false;
    return true;
}

void ClaimedName::discard()
{
    if (!claimed_)
        return;
    release();
    // The temporary file first: a placeholder without it is still ours and
    // keeps others off the name until it goes too.
    ::unlink(writePath().c_str());
    if (!replacing_)
        ::unlink(finalPath_.c_str());
    claimed_ = false;
    replacing_ = false;
    closePart();
}

bool ClaimedName::closePart()
{
    if (partFd_ < 0)
        return true;
    const int fd = partFd_;
    partFd_ = -1;
    return ::close(fd) == 0;
}

void ClaimedName::release()
{
    temporary_outputs::release(temporarySlot_);
    temporarySlot_ = -1;
}

} // namespace tessaly::engine::convert
