#pragma once
// The removal itself: the registration first, then every entry of the list
// strictly in file order. It needs no window; the window lends it a host for
// the waits, the path label and the progress bar.

#include "RemovalList.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace tessaly::uninstall {

inline constexpr std::chrono::milliseconds FolderChainPause { 1000 };
inline constexpr std::chrono::milliseconds PathEntryPause { 10 };

class RemovalHost {
public:
    virtual ~RemovalHost() = default;
    // Waits while pending window messages are processed.
    virtual void pause(std::chrono::milliseconds duration) = 0;
    // The line of the entry about to be deleted.
    virtual void showEntry(const std::string& line) = 0;
    virtual void setProgress(int position) = 0;
};

struct RemovalContext {
    std::filesystem::path installDir;
    std::filesystem::path homeDir; // may be empty
    std::vector<std::filesystem::path> registrationFiles;
};

// Progress position after entry k (0-based) is k + 1, the line number minus
// one, so the bar ends at the number of entries. An entry acts only inside
// the installation folder (its parent resolved, links followed) or on one
// of the registration files; an empty folder chain climbs out of it only
// through empty folders. Returns what is still there: entries refused,
// entries that could not be removed and folders left because they were not
// empty, in list order, each once.
std::vector<std::filesystem::path> removeInstallation(
    const RemovalList& list, const RemovalContext& context, RemovalHost& host);

} // namespace tessaly::uninstall
