/*
 * Deletes the registration files, then works through the entries in order, choosing the removal by
 * kind and reporting progress after each one. Pauses, label and progress go through the host,
 * while the deletion itself is left to the path functions. Only Path entries are checked with
 * isProtectedTarget; the two folder kinds delete nothing but empty folders.
 */
#include "RemovalRun.h"

#include "DesktopRegistration.h"
#include "PathRemoval.h"

#include <algorithm>

namespace tessaly::uninstall {

namespace {

bool isBlank(const std::string& text)
{
    // Empty text counts as blank too, since all_of is true for an empty range.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

void removePathEntry(const RemovalEntry& entry, const RemovalContext& context, RemovalHost& host)
{
    host.showEntry(entry.path);
    // A blank line would otherwise name the whole installation folder.
    if (!isBlank(entry.path)) {
        const std::filesystem::path target = resolveEntryPath(entry.path, context.installDir);
        if (!isProtectedTarget(target, context.installDir, context.homeDir))
            removePathTree(target);
    }
    host.pause(PathEntryPause);
}

} // namespace

void removeInstallation(const RemovalList& list, const RemovalContext& context, RemovalHost& host)
{
    removeRegistration(context.registrationFiles);
    int position = 0;
    for (const RemovalEntry& entry : list.entries) {
        switch (entry.kind) {
        case EntryKind::EmptyFolderChain:
            host.pause(FolderChainPause);
            removeEmptyFolderChain(resolveEntryPath(entry.path, context.installDir));
            break;
        case EntryKind::EmptyFolder:
            removeEmptyFolder(resolveEntryPath(entry.path, context.installDir));
            break;
        case EntryKind::Path:
            removePathEntry(entry, context, host);
            break;
        }
        // Blank, protected and failed entries advance the position as well, so three entries
        // always report 1, 2, 3.
        host.setProgress(++position);
    }
}

} // namespace tessaly::uninstall
