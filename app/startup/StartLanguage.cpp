/*
 * Reads the language kept in Setup.ini, with an empty default, and hands it to ChooseLanguage
 * together with a lookup of environment variables.
 */
#include "StartLanguage.h"

#include "IniFile.h"
#include "SetupKeys.h"
#include "language/UiLanguage.h"

#include <cstdlib>

std::string StartLanguage(const tessaly::settings::ProgramFolder& programFolder)
{
    namespace setup = tessaly::settings::setup;
    const tessaly::settings::IniFile setupIni(programFolder.setupIni());
    return tessaly::platform::ChooseLanguage(setupIni.ReadString(setup::kSetup, setup::kLanguage, std::string()),
        [](const char* name) { return std::getenv(name); });
}
