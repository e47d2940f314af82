/*
 * Answers before a batch starts whether its outputs can be written and its sources read. The
 * folder check goes from existence to a real trial write to free space, and stops at the first
 * problem, so the reason given is the most basic one. Sizes are estimates made from length and bit
 * rates. Failures carry the system's own text for an errno value.
 */
#include "OutputFolderCheck.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <numeric>

namespace tessaly::run {
namespace {

std::string SystemReason(int error)
{
    return std::strerror(error);
}

// -1 means the source's rate is kept; other negative rates count as nothing.
std::int64_t RateOrSource(std::int64_t rate, std::int64_t sourceRate)
{
    return rate == -1 ? sourceRate : std::max<std::int64_t>(rate, 0);
}

// Creates and removes a file of a name no one else uses; the errno of the
// creation, 0 when it worked.
int ProbeWrite(const std::filesystem::path& folder)
{
    static std::atomic<unsigned> counter { 0 };
    const std::filesystem::path probe
        = folder / (".tessaly-probe-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    // O_EXCL makes an existing file of this name an error, so the unlink below removes only a file
    // created here.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    ::close(fd);
    ::unlink(probe.c_str());
    return 0;
}

} // namespace

std::uint64_t EstimatedOutputBytes(const TTree& task)
{
    // A task fitted to a size is as large as the size it was given.
    if (task.FitSizeBytes > 0)
        return static_cast<std::uint64_t>(task.FitSizeBytes);
    // A clip counts only when it ends after it starts; otherwise the full duration is used.
    const std::int64_t lengthUs
        = task.ClipOn && task.ClipEnd > task.ClipStart ? task.ClipEnd - task.ClipStart : task.Duration;
    const double bitsPerSecond = static_cast<double>(RateOrSource(task.VideoBitRate, task.SourceBitRate))
        + static_cast<double>(RateOrSource(task.AudioBitRate, task.SourceAudioBitRate));
    // Microseconds to seconds, bits to bytes: 60,000,000 at 1,000,000 + 128,000 bits per second
    // gives 8,460,000 bytes.
    const double bytes = static_cast<double>(std::max<std::int64_t>(lengthUs, 0)) / 1e6 * bitsPerSecond / 8.0;
    return static_cast<std::uint64_t>(std::llround(bytes));
}

FolderCheck CheckRoom(const FolderRoom& room, const std::vector<std::uint64_t>& outputBytes)
{
    // Tested before the free space, so an output that breaks both limits is reported as too large
    // a file. A size equal to the limit still fits.
    if (room.fileSizeLimitBytes)
        for (const std::uint64_t bytes : outputBytes)
            if (bytes > *room.fileSizeLimitBytes)
                return { FolderProblem::NoRoom, SystemReason(EFBIG) };
    const std::uint64_t total = std::accumulate(outputBytes.begin(), outputBytes.end(), std::uint64_t { 0 });
    if (room.availableBytes && total > *room.availableBytes)
        return { FolderProblem::NoRoom, SystemReason(ENOSPC) };
    return {};
}

FolderRoom MeasureRoom(const std::filesystem::path& folder)
{
    FolderRoom room;
    struct statvfs figures { };
    // f_bavail leaves out blocks reserved for privileged users and is counted in units of
    // f_frsize.
    if (::statvfs(folder.c_str(), &figures) == 0)
        room.availableBytes = static_cast<std::uint64_t>(figures.f_bavail) * figures.f_frsize;
    struct rlimit limit { };
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        room.fileSizeLimitBytes = static_cast<std::uint64_t>(limit.rlim_cur);
    return room;
}

FolderCheck CheckOutputFolder(const std::filesystem::path& folder, const std::vector<std::uint64_t>& outputBytes)
{
    std::error_code error;
    // An empty path or a path to an ordinary file sets no error code, so ENOENT supplies the
    // reason.
    if (folder.empty() || !std::filesystem::is_directory(folder, error))
        return { FolderProblem::Missing, SystemReason(error ? error.value() : ENOENT) };
    if (const int written = ProbeWrite(folder); written != 0)
        return { FolderProblem::NotWritable, SystemReason(written) };
    return CheckRoom(MeasureRoom(folder), outputBytes);
}

std::optional<std::string> SourceGone(const std::string& path)
{
    if (::access(path.c_str(), R_OK) == 0)
        return std::nullopt;
    return SystemReason(errno);
}

} // namespace tessaly::run
