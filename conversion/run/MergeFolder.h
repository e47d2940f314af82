#pragma once
// The folder that holds the parts of merge groups while a batch runs, and
// its emptying. Only files the run itself names as parts are ever deleted,
// so a folder shared by mistake with other files loses nothing else.

#include "TFormat.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::run {

// The extensions (lower case, without the dot) a part can end in: the
// catalog's, and "mpg" of the disc profiles.
std::vector<std::string> PartExtensions(const std::vector<TFormat>& catalog);

// Whether a file name is one the run gives a part: "<group>~<count>_<index>"
// then "_(new)" or "_(new_<n>)", then "." and one of extensions (without the
// dot, compared in lower case).
bool IsMergePartName(std::string_view fileName, const std::vector<std::string>& extensions);

// Deletes the regular files of folder whose names are part names; symbolic
// links, folders and every other file stay. False when a part could not be
// deleted; true also when the folder is missing.
bool ClearMergeFolder(const std::filesystem::path& folder, const std::vector<std::string>& extensions);

} // namespace tessaly::run
