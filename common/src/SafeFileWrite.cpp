/*
 * Writes a file by way of a temporary one and reads regular files back, using plain POSIX calls.
 * The failing calls report through errno, which Reason puts into words, so it has to run before
 * any cleanup that could change errno. FileDescriptor closes the file on the early returns.
 */
#include "tessaly/common/SafeFileWrite.h"

#include <cerrno>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : fd_(fd)
    {
    }
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    // Closes now, so that a failing close is seen.
    bool Close()
    {
        // The member is cleared first so that the destructor does not close the same number again,
        // which by then may belong to another file.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

std::string Reason(const std::filesystem::path& path)
{
    return path.string() + ": " + std::strerror(errno);
}

// A write may take fewer bytes than asked, so the loop goes on from where it stopped and repeats a
// call that a signal interrupted.
bool WriteAll(int fd, const std::string& content)
{
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t step = ::write(fd, content.data() + written, content.size() - written);
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return false;
        written += static_cast<std::size_t>(step);
    }
    return true;
}

// A rename works only within one file system, hence the same folder. "a.txt" gives a name like
// ".a.txt.123.tmp".
std::filesystem::path TemporaryBeside(const std::filesystem::path& file)
{
    std::random_device random;
    return file.parent_path() / ("." + file.filename().string() + "." + std::to_string(random()) + ".tmp");
}

} // namespace

bool ReplaceFileContent(
    const std::filesystem::path& file, const std::string& content, std::string& error, unsigned permissions)
{
    struct stat old { };
    // lstat looks at a link itself, so a link counts as nothing to replace and its target's
    // permissions are not taken over.
    const bool replacing = ::lstat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temporary = TemporaryBeside(file);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permissions);
        // Only a name already taken is worth another try, with a new random number.
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        error = Reason(temporary);
        return false;
    }
    FileDescriptor out(fd);
    // The order matters: the content must be on the disk before the rename makes it visible under
    // the final name. The first failing step skips the rest, so the old file stays. fchmod is
    // needed because the umask cuts the mode given to open.
    if ((replacing && ::fchmod(out.get(), old.st_mode & 07777) != 0) || !WriteAll(out.get(), content)
        || ::fsync(out.get()) != 0 || !out.Close() || ::rename(temporary.c_str(), file.c_str()) != 0) {
        error = Reason(file);
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    if (const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file)
{
    struct stat status { };
    return ReadRegularFile(file, status);
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, struct stat& status)
{
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer. fstat then checks the
    // very file that was opened, not whatever the path names later.
    FileDescriptor in(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (in.get() < 0 || ::fstat(in.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    // Read in one go when the size holds; a file that grows meanwhile is
    // read to its end.
    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    for (;;) {
        // A full buffer must grow before the next read, since reading into no space returns 0 and
        // would look like the end of the file.
        if (done == content.size())
            content.resize(content.size() + 65536);
        const ssize_t step = ::read(in.get(), content.data() + done, content.size() - done);
        if (step < 0 && errno == EINTR)
            continue;
        if (step < 0)
            return std::nullopt;
        if (step == 0)
            break;
        done += static_cast<std::size_t>(step);
    }
    content.resize(done);
    return content;
}

} // namespace tessaly
