#pragma once
// Reads Update.dat for the updater: the program's file name, then the full
// path of each staged file. A staged file's place under the staging folder
// (the folder of Update.dat) is its place under the program folder.

#include "UpgradeMessage.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::upgrade {

struct FileMove {
    std::filesystem::path staged;
    std::filesystem::path destination;
};

struct UpgradeList {
    // Empty when the list is refused; error says why.
    std::string executableName;
    std::vector<FileMove> moves;
    std::optional<UpgradeMessage> error;
};

// Every line is checked: a plain executable name, staged files inside the
// staging folder, destinations inside the program folder after symbolic
// links. Lines may end with CR LF or LF.
UpgradeList ReadUpgradeList(const std::filesystem::path& listFile, const std::filesystem::path& programFolder);

} // namespace tessaly::upgrade
