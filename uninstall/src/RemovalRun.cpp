/*
 * Carries out a removal list: the registration files go first, then the entries one by one, with
 * the host told of the progress after each. Each entry is resolved and checked against the
 * installation folder before anything is deleted. Paths are noted as possible leftovers whether or
 * not their deletion worked, and a look at the disk at the end decides which are reported.
 */
#include "RemovalRun.h"

#include "DesktopRegistration.h"
#include "PathRemoval.h"

#include <algorithm>
#include <optional>

namespace tessaly::uninstall {

namespace {

// An empty text counts as blank too.
bool isBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Looks at the link itself, so a link whose target is gone still counts as present.
bool present(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// Keeps the state of one run: the resolved installation folder and the candidates for the report.
// It holds the context and the host by reference, so both must outlive it.
class Removal {
public:
    Removal(const RemovalContext& context, RemovalHost& host)
        : context_(context)
        , host_(host)
    {
        std::error_code error;
        // The containment checks need the folder with its links resolved; if that fails, its
        // lexical form is used.
        install_ = std::filesystem::weakly_canonical(context.installDir, error);
        if (error)
            install_ = resolveEntryPath(context.installDir.string(), "/");
    }

    void run(const RemovalEntry& entry)
    {
        switch (entry.kind) {
        case EntryKind::EmptyFolderChain:
            host_.pause(FolderChainPause);
            if (const auto folder = folderOf(entry)) {
                removeEmptyFolderChain(*folder);
                // Noted even if the folder was removed, because left() drops whatever no longer
                // exists.
                folders_.push_back(*folder);
            }
            break;
        case EntryKind::EmptyFolder:
            if (const auto folder = folderOf(entry)) {
                removeEmptyFolder(*folder);
                folders_.push_back(*folder);
            }
            break;
        case EntryKind::Path:
            removePathEntry(entry);
            break;
        }
    }

    // In list order, each once, if it is still there when the run ends (a
    // later entry may have removed it).
    std::vector<std::filesystem::path> left() const
    {
        std::vector<std::filesystem::path> all = left_;
        all.insert(all.end(), folders_.begin(), folders_.end());
        std::vector<std::filesystem::path> once;
        for (const auto& path : all)
            if (present(path) && std::find(once.begin(), once.end(), path) == once.end())
                once.push_back(path);
        return once;
    }

private:
    // Gives the resolved folder, or nothing when it lies outside the installation. A refused
    // folder is noted here, so the caller has nothing more to do.
    std::optional<std::filesystem::path> folderOf(const RemovalEntry& entry)
    {
        const std::filesystem::path target = resolveEntryPath(entry.path, context_.installDir);
        std::optional<std::filesystem::path> folder = containedFolder(target, install_);
        if (!folder)
            left_.push_back(target);
        return folder;
    }

    void removePathEntry(const RemovalEntry& entry)
    {
        host_.showEntry(entry.path);
        // A blank line would otherwise name the whole installation folder.
        if (!isBlank(entry.path)) {
            const std::filesystem::path target = resolveEntryPath(entry.path, context_.installDir);
            std::optional<std::filesystem::path> inside = containedEntry(target, install_);
            const auto& registered = context_.registrationFiles;
            // Registration files lie in the user's data folder, which the containment check
            // refuses, so an entry naming exactly one of them is let through.
            if (!inside && std::find(registered.begin(), registered.end(), target) != registered.end())
                inside = target;
            // An entry can pass the containment check and still name a protected folder, such as a
            // home folder inside the installation.
            if (inside && !isProtectedTarget(*inside, install_, context_.homeDir)) {
                removePathTree(*inside);
                left_.push_back(*inside);
            } else {
                left_.push_back(target);
            }
        }
        host_.pause(PathEntryPause);
    }

    const RemovalContext& context_;
    RemovalHost& host_;
    std::filesystem::path install_;
    std::vector<std::filesystem::path> left_;
    std::vector<std::filesystem::path> folders_;
};

} // namespace

std::vector<std::filesystem::path> removeInstallation(
    const RemovalList& list, const RemovalContext& context, RemovalHost& host)
{
    removeRegistration(context.registrationFiles);
    Removal removal(context, host);
    int position = 0;
    for (const RemovalEntry& entry : list.entries) {
        removal.run(entry);
        host.setProgress(++position);
    }
    return removal.left();
}

} // namespace tessaly::uninstall
