#pragma once
// Where a program folder gets its updates: from the program's own online
// update (a portable folder), or from the system's package manager, which
// owns the files of an installed package and would undo or break any change
// the program made to them.

#include "tessaly/common/AssetPaths.h"
#include "tessaly/common/Translatable.h"

#include <filesystem>
#include <string>

namespace tessaly::prefs {

enum class UpdateChannel { Online, PackageManager };

inline UpdateChannel UpdateChannelOf(const std::filesystem::path& programFolder)
{
    std::error_code error;
    return std::filesystem::exists(programFolder / std::string(assets::kPackageManagedMarker), error)
        ? UpdateChannel::PackageManager
        : UpdateChannel::Online;
}

inline constexpr const char* kPackageManagerUpdateText = TESSALY_TR_NOOP("TForm_Preferences",
    "This copy of HD Tessaly Pro was installed by the system's package manager. "
    "Updates come through the package manager.");

} // namespace tessaly::prefs
