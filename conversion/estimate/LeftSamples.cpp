/*
 * Gives each sample's folder a name that carries its process id, and uses that id at a later start
 * to tell which folders are still in use. The sweep reads the id back from each entry's name, asks
 * the system whether that process exists, and deletes the folder only when it does not.
 */
#include "LeftSamples.h"

#include <signal.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

namespace tessaly::estimate {
namespace fs = std::filesystem;
namespace {

// The process id a sample folder's name starts with, or 0.
long ProcessOf(const std::string& name)
{
    const std::size_t dash = name.find('-');
    // Both halves must be there: "notes", "-5" and "123-" are all refused.
    if (dash == 0 || dash == std::string::npos || dash + 1 == name.size())
        return 0;
    long process = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + dash, process);
    // from_chars stops at the first character that is no digit, so "12a-3" parses as 12 but ends
    // before the dash. An id of 0 is refused too, as 0 is the answer for a foreign name.
    if (error != std::errc() || end != name.data() + dash || process <= 0)
        return 0;
    unsigned long long number = 0;
    const auto [numberEnd, numberError] = std::from_chars(name.data() + dash + 1, name.data() + name.size(), number);
    if (numberError != std::errc() || numberEnd != name.data() + name.size())
        return 0;
    return process;
}

// Signal 0 delivers nothing; kill then only checks that the process exists.
bool ProcessRuns(long process)
{
    // EPERM: it runs, as another user.
    return kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH;
}

} // namespace

fs::path SampleFolderName(long processId, unsigned long long number)
{
    return std::to_string(processId) + "-" + std::to_string(number);
}

void RemoveLeftSamples(const fs::path& samplesFolder)
{
    std::error_code error;
    // With error codes instead of exceptions, a missing or unreadable folder simply ends the loop.
    for (fs::directory_iterator entry(samplesFolder, error), end; !error && entry != end; entry.increment(error)) {
        const long process = ProcessOf(entry->path().filename().string());
        std::error_code kind;
        // A link is never followed out of the folder: only real folders go.
        if (process == 0 || !entry->is_directory(kind) || entry->is_symlink(kind) || ProcessRuns(process))
            continue;
        // A folder that cannot be removed does not keep the others from being tried.
        std::error_code ignored;
        fs::remove_all(entry->path(), ignored);
    }
}

} // namespace tessaly::estimate
