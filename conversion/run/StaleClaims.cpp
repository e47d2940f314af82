/*
 * Clears a folder of abandoned outputs in two passes: it gathers the ".part" names, then checks
 * each pair, locks the ".part" and checks again before removing both files. A pair that fails any
 * step is skipped and the rest go on.
 */
#include "StaleClaims.h"

#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly::run {

namespace {

constexpr std::string_view kPartEnding = ".part";
// A writer locks its ".part" right after creating it; one younger than
// this may be in between.
constexpr std::time_t kSettledSeconds = 5;

// Uses lstat so that a link is judged as a link, not by its target. A modification time in the
// future gives a negative age, which counts as too young.
bool IsStale(const std::filesystem::path& part, const std::filesystem::path& placeholder)
{
    struct stat partStatus { };
    struct stat placeholderStatus { };
    if (::lstat(part.c_str(), &partStatus) != 0 || !S_ISREG(partStatus.st_mode))
        return false;
    if (::lstat(placeholder.c_str(), &placeholderStatus) != 0 || !S_ISREG(placeholderStatus.st_mode)
        || placeholderStatus.st_size != 0)
        return false;
    return std::time(nullptr) - partStatus.st_mtime >= kSettledSeconds;
}

} // namespace

std::vector<std::filesystem::path> RemoveStaleClaims(const std::filesystem::path& folder)
{
    // Gathered before anything is removed, so the listing does not run over a folder that is
    // changing.
    std::vector<std::filesystem::path> parts;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // The name must be longer than the ending: a file called just ".part" has no output name
        // in front.
        const std::string name = it->path().filename().string();
        if (name.size() > kPartEnding.size() && name.ends_with(kPartEnding))
            parts.push_back(it->path());
    }
    std::vector<std::filesystem::path> removed;
    for (const std::filesystem::path& part : parts) {
        std::filesystem::path placeholder = part;
        // Drops only the last extension: "film.mkv.part" gives "film.mkv".
        placeholder.replace_extension();
        if (!IsStale(part, placeholder))
            continue;
        // O_NONBLOCK keeps the open from waiting if a FIFO has taken the name since the check.
        const int fd = ::open(part.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Held while both go, so a writer cannot take the name in between.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && IsStale(part, placeholder)) {
            ::unlink(part.c_str());
            ::unlink(placeholder.c_str());
            removed.push_back(placeholder);
        }
        ::close(fd);
    }
    return removed;
}

} // namespace tessaly::run
