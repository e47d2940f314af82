#pragma once
// Turns the entries of a descriptor into the files to download, or refuses
// the whole offer. The update downloads code that the updater then runs, so
// an entry is taken only when it stays on the descriptor's server and
// scheme and lands inside the program folder.

#include "PathRules.h"
#include "UpdateDescriptor.h"

#include <QUrl>

#include <filesystem>
#include <optional>
#include <vector>

namespace tessaly::update {

struct OfferedFile {
    QUrl url;
    // Destination folder and file name, relative to the program folder.
    std::filesystem::path relativePath;
    // What the downloaded file's SHA-256 must be, lower case.
    std::string sha256;
};

// Every entry checked against the descriptor's address and the program
// folder: the same scheme (HTTPS, or HTTP only when the descriptor itself
// came over HTTP), host and port; a file name from the address's last path
// segment that is not empty, ".." or "."; a destination folder that is
// relative, has no ".." and, after symbolic links, stays inside the program
// folder; no control characters anywhere; no two entries to one file; a
// SHA-256 for every file.
// Nothing when any entry fails.
std::optional<std::vector<OfferedFile>> CheckOffer(
    const std::vector<DescriptorEntry>& entries, const QUrl& descriptorUrl, const std::filesystem::path& programFolder);

} // namespace tessaly::update
