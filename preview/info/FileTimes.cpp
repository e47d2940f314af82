/*
 * Turns a file's birth or modification time, read with statx, into local time text; a failed statx
 * or time conversion gives an empty string.
 */
#include "FileTimes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

namespace tessaly::info {

std::string LocalTimeText(long long secondsSinceEpoch)
{
    const std::time_t time = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local {};
    if (localtime_r(&time, &local) == nullptr)
        return {};
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d,%H:%M:%S", &local);
    return std::string(text, length);
}

std::string CreatedText(const std::string& path)
{
    struct statx facts { };
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &facts) != 0)
        return {};
    // The mask tells which fields were really filled in, so the birth time is used only when its
    // bit is set.
    const bool hasBirth = (facts.stx_mask & STATX_BTIME) != 0;
    return LocalTimeText(hasBirth ? facts.stx_btime.tv_sec : facts.stx_mtime.tv_sec);
}

} // namespace tessaly::info
