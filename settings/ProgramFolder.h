#pragma once
// The folder of the executable, and where the program keeps what it writes.
// Shipped files (the engine libraries, the catalog, the pictures) are always
// read from the executable's folder. What the program writes goes beside
// them while that folder is writable (a portable copy); an installation the
// user cannot write to keeps the user's settings, outputs, snapshots and
// work files in the user's own folders instead. This class is the one place
// that decides.

#include <filesystem>
#include <functional>
#include <string>

namespace tessaly::settings {

// The per-user folders an installation that the user cannot write to uses.
struct UserFolders {
    std::filesystem::path config; // Setup.ini and User.ini
    std::filesystem::path cache; // merge parts and update staging
    std::filesystem::path outputs; // the default output folder
    std::filesystem::path snapshots; // the default snapshot folder
};

// The per-user folders from the environment: XDG_CONFIG_HOME (else
// ~/.config) and XDG_CACHE_HOME (else ~/.cache) with the program's folder
// name, and the user's videos and pictures folders (the XDG user folders of
// user-dirs.dirs, else ~/Videos and ~/Pictures) with the program's name.
// getenv is the environment lookup (std::getenv in the program).
UserFolders UserFoldersFromEnvironment(const std::function<const char*(const char*)>& getenv);

// The user's XDG folder of the given key ("VIDEOS", "PICTURES") as
// user-dirs.dirs writes it (XDG_VIDEOS_DIR="$HOME/Videos"); empty when the
// text does not name it, or names an unusable one.
std::filesystem::path UserDirFromText(
    const std::string& userDirsText, const std::string& key, const std::filesystem::path& home);

class ProgramFolder {
public:
    // A portable folder: everything is kept beside the executable.
    explicit ProgramFolder(std::filesystem::path folder)
        : folder_(std::move(folder))
    {
    }
    // What the program writes goes to the user's folders.
    ProgramFolder(std::filesystem::path folder, UserFolders user)
        : folder_(std::move(folder))
        , user_(std::move(user))
        , perUser_(true)
    {
    }
    // Portable when the current user may write to folder, else per user.
    static ProgramFolder ForExecutableFolder(std::filesystem::path folder, UserFolders user);

    const std::filesystem::path& path() const { return folder_; }
    bool perUser() const { return perUser_; }
    // The folder's path with its trailing separator, the prefix of the
    // shipped files' paths (pictures, help).
    std::string withSeparator() const { return (folder_ / "").string(); }
    // The engine folder: no trailing separator.
    std::filesystem::path libAv() const { return folder_ / "LibAV"; }
    std::filesystem::path formatDat() const { return folder_ / "format.dat"; }

    std::filesystem::path setupIni() const { return settingsFolder() / "Setup.ini"; }
    std::filesystem::path userIni() const { return settingsFolder() / "User.ini"; }
    // The defaults of the output and snapshot folders as the settings hold
    // them.
    std::string defaultOutputFolder() const { return perUser_ ? user_.outputs.string() : withSeparator() + "Output"; }
    std::string defaultSnapshotFolder() const
    {
        return perUser_ ? user_.snapshots.string() : withSeparator() + "Snapshot";
    }
    // The folder (with its trailing separator) whose Merge folder holds the
    // parts of merge groups while a batch runs; copies of the program run by
    // different users never share it when the program folder is read-only.
    std::string workFolderWithSeparator() const { return perUser_ ? (user_.cache / "").string() : withSeparator(); }
    std::filesystem::path mergeFolder() const { return std::filesystem::path(workFolderWithSeparator()) / "Merge"; }
    // The task list kept between runs and while a batch runs.
    std::filesystem::path keptTaskList() const
    {
        return std::filesystem::path(workFolderWithSeparator()) / "TaskList.ini";
    }
    // Downloaded update files until the updater moves them into place.
    std::filesystem::path updateStaging() const
    {
        return perUser_ ? user_.cache / "update" : folder_ / "UpdateStaging";
    }
    // The folders the settings, the work (two-pass statistics, merge parts)
    // and the defaults need before first use; returns false when one could
    // not be made.
    bool makeUserFolders() const;

private:
    const std::filesystem::path& settingsFolder() const { return perUser_ ? user_.config : folder_; }

    std::filesystem::path folder_;
    UserFolders user_;
    bool perUser_ = false;
};

} // namespace tessaly::settings
