/*
 * Turns the paths written in a removal list into places that may be deleted, and deletes them.
 * Entries are first made absolute and normal, which the part-by-part comparisons need, and are
 * then resolved through links and compared with the installation folder. The deleting functions
 * check none of this themselves, so a caller has to ask the containment and protection functions
 * first.
 */
#include "PathRemoval.h"

#include <algorithm>
#include <vector>

namespace tessaly::uninstall {

namespace fs = std::filesystem;

namespace {

// "/opt/app/" has an empty file name and becomes "/opt/app"; "/" has no relative part and stays as
// it is.
fs::path withoutTrailingSeparator(fs::path path)
{
    if (path.has_relative_path() && !path.has_filename())
        path = path.parent_path();
    return path;
}

// The root (or an empty path) is where walking up ends.
bool isRoot(const fs::path& path)
{
    return !path.has_relative_path();
}

// Lexical: both paths are normal and absolute, and links are not resolved,
// because the list's paths are taken as written.
bool isAncestorOrSame(const fs::path& ancestor, const fs::path& path)
{
    auto pathPart = path.begin();
    // Compares whole components, so "/opt/app" is an ancestor of "/opt/app/x" but not of
    // "/opt/app2".
    for (auto part = ancestor.begin(); part != ancestor.end(); ++part, ++pathPart) {
        if (pathPart == path.end() || *part != *pathPart)
            return false;
    }
    return true;
}

fs::file_status statusOf(const fs::path& path)
{
    std::error_code error;
    return fs::symlink_status(path, error);
}

void removeFolderContents(const fs::path& folder)
{
    std::error_code error;
    // Collected first, so that the folder is not changed while it is being walked.
    std::vector<fs::path> children;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        children.push_back(it->path());
    for (const fs::path& child : children)
        removePathTree(child);
}

} // namespace

fs::path resolveEntryPath(std::string_view written, const fs::path& installDir)
{
    fs::path path(written);
    if (path.is_relative())
        path = installDir / path;
    // "../x" under "/opt/app" becomes "/opt/x", so the result may lie outside the installation
    // folder.
    return withoutTrailingSeparator(path.lexically_normal());
}

bool isProtectedTarget(const fs::path& target, const fs::path& installDir, const fs::path& homeDir)
{
    if (isRoot(target))
        return true;
    if (!homeDir.empty() && isAncestorOrSame(target, resolveEntryPath(homeDir.string(), "/")))
        return true;
    const fs::path install = resolveEntryPath(installDir.string(), "/");
    // The installation folder itself is not protected, only the folders above it.
    return isAncestorOrSame(target, install) && target != install;
}

std::optional<fs::path> containedEntry(const fs::path& target, const fs::path& installDir)
{
    const fs::path name = target.filename();
    if (name.empty() || name == "." || name == "..")
        return std::nullopt;
    std::error_code error;
    // Resolves the part of the path that exists and keeps the rest as written, so a missing parent
    // is no error.
    const fs::path parent = fs::weakly_canonical(target.parent_path(), error);
    if (error || !isAncestorOrSame(installDir, parent))
        return std::nullopt;
    return parent / name;
}

std::optional<fs::path> containedFolder(const fs::path& folder, const fs::path& installDir)
{
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(folder, error);
    if (error || !isAncestorOrSame(installDir, resolved))
        return std::nullopt;
    return resolved;
}

void removePathTree(const fs::path& target)
{
    // The status is that of a link itself, so a link to a folder skips the descent and only the
    // link is removed.
    const fs::file_status status = statusOf(target);
    if (!fs::exists(status))
        return;
    if (fs::is_directory(status))
        removeFolderContents(target);
    std::error_code error;
    fs::remove(target, error);
}

bool removeEmptyFolder(const fs::path& folder)
{
    if (!fs::is_directory(statusOf(folder)))
        return false;
    std::error_code error;
    if (!fs::is_empty(folder, error) || error)
        return false;
    return fs::remove(folder, error) && !error;
}

void removeEmptyFolderChain(const fs::path& folder)
{
    for (fs::path current = folder; !isRoot(current); current = current.parent_path()) {
        if (fs::exists(statusOf(current)) && !removeEmptyFolder(current))
            return;
    }
}

} // namespace tessaly::uninstall
