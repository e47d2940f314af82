#pragma once
// The end of a complete download: Update.dat beside the staged files, the
// update counter back to 0 from today, and the updater started. The updater
// gets Update.dat's path and our process id, waits for us to end, moves the
// files into place and starts the program again.

#include "IniFile.h"
#include "launcher/ProgramLauncher.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tessaly::update {

struct HandOverPlan {
    std::filesystem::path stagingFolder;
    std::vector<std::filesystem::path> stagedFiles;
    // The main program's file name, which the updater starts again.
    std::string executableName;
    std::filesystem::path updaterProgram;
    qint64 processId = 0;
    // "YYYY-MM-DD".
    std::string today;
};

// Update.dat's text: the executable's name, then each staged file's full
// path, every line ended by CR LF.
std::string UpdateListText(const std::string& executableName, const std::vector<std::filesystem::path>& stagedFiles);

// False when Update.dat could not be written or the updater not started;
// the counter is written only once Update.dat is in place. Setup.ini's
// write errors pass as IniWriteError.
bool HandOverToUpdater(
    const HandOverPlan& plan, const settings::IniFile& setupIni, platform::ProgramLauncher& launcher);

} // namespace tessaly::update
