#pragma once
// The folder of the executable. The program reads and writes everything
// relative to it: the engine libraries, the catalog, the settings files.

#include <filesystem>
#include <string>

namespace tessaly::settings {

class ProgramFolder {
public:
    explicit ProgramFolder(std::filesystem::path folder)
        : folder_(std::move(folder))
    {
    }

    const std::filesystem::path& path() const { return folder_; }
    // The folder's path with its trailing separator, the prefix of every
    // default path held in the settings ("Output", "Snapshot", ...).
    std::string withSeparator() const { return (folder_ / "").string(); }
    // The engine folder: no trailing separator.
    std::filesystem::path libAv() const { return folder_ / "LibAV"; }
    std::filesystem::path setupIni() const { return folder_ / "Setup.ini"; }
    std::filesystem::path userIni() const { return folder_ / "User.ini"; }
    std::filesystem::path formatDat() const { return folder_ / "format.dat"; }

private:
    std::filesystem::path folder_;
};

} // namespace tessaly::settings
