#pragma once
// Removing what a removal entry names, by our own code and silently: every
// failure is swallowed because an entry that cannot be removed must not stop
// the entries after it. Symbolic links are never followed: a link is removed
// as a link, so nothing outside the folder being deleted is touched.

#include <filesystem>
#include <optional>
#include <string_view>

namespace tessaly::uninstall {

// An entry's path as written; a relative path is taken relative to the
// installation folder. The result is lexically normal without a trailing
// separator, so that walking up its parents visits real folders.
std::filesystem::path resolveEntryPath(std::string_view written, const std::filesystem::path& installDir);

// True for targets whose deletion would reach beyond an installation: the
// file-system root, the home folder or one of its ancestors, and any
// ancestor of the installation folder. A damaged or hand-edited list must not
// be able to wipe them.
bool isProtectedTarget(
    const std::filesystem::path& target, const std::filesystem::path& installDir, const std::filesystem::path& homeDir);

// Where an entry may act: the path with its parent resolved (links
// followed), when that parent is the installation folder or inside it and
// the entry names something in it; nothing otherwise. The entry's own last
// component is not followed, so a link is removed as a link. installDir must
// be canonical.
std::optional<std::filesystem::path> containedEntry(
    const std::filesystem::path& target, const std::filesystem::path& installDir);

// A folder entry resolved with its links followed, when it is the
// installation folder or inside it.
std::optional<std::filesystem::path> containedFolder(
    const std::filesystem::path& folder, const std::filesystem::path& installDir);

// Deletes a file, a link or a folder with all of its contents. Missing
// targets and entries that cannot be deleted are left as they are.
void removePathTree(const std::filesystem::path& target);

// Deletes the folder if it is a real folder (not a link) and empty.
bool removeEmptyFolder(const std::filesystem::path& folder);

// Deletes the folder and then each of its ancestors while they are empty;
// stops at the first one that is not an empty folder and never touches the
// root. Missing folders on the way are stepped over.
void removeEmptyFolderChain(const std::filesystem::path& folder);

} // namespace tessaly::uninstall
