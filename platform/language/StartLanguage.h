#pragma once
// The language the windows of a start speak, the same for the program, its
// uninstaller and its updater: the Preferences' choice in Setup.ini, else
// the system's.

#include "ProgramFolder.h"

#include <filesystem>
#include <string>

namespace tessaly::platform {

std::string StartLanguage(const tessaly::settings::ProgramFolder& programFolder);

// For the helper programs that sit in the program folder: the folder the
// program of that folder keeps its settings in (beside it, or the user's
// own when it may not write there), and the language chosen there.
std::string StartLanguageOfProgramIn(const std::filesystem::path& programFolder);

} // namespace tessaly::platform
