/*
 * Reads the language setting from the program folder's Setup.ini and hands it to ChooseLanguage
 * with a reader for the process environment; helper programs start from a bare path, which is made
 * a ProgramFolder first.
 */
#include "StartLanguage.h"

#include "IniFile.h"
#include "SetupKeys.h"
#include "UiLanguage.h"

#include <cstdlib>

namespace tessaly::platform {

std::string StartLanguage(const tessaly::settings::ProgramFolder& programFolder)
{
    namespace setup = tessaly::settings::setup;
    const tessaly::settings::IniFile setupIni(programFolder.setupIni());
    // An empty setting makes ChooseLanguage turn to the environment.
    return ChooseLanguage(setupIni.ReadString(setup::kSetup, setup::kLanguage, std::string()),
        [](const char* name) { return std::getenv(name); });
}

std::string StartLanguageOfProgramIn(const std::filesystem::path& programFolder)
{
    return StartLanguage(tessaly::settings::ProgramFolder::ForExecutableFolder(
        programFolder, tessaly::settings::UserFoldersFromEnvironment(std::getenv)));
}

} // namespace tessaly::platform
