// Upgrade: finishes an online update. Started by the program with the path
// of Update.dat and the program's process id, it waits for the program to
// end, moves the staged files into the program folder (all or nothing),
// removes the staging files and starts the program again. A failure is
// reported on standard error and in a message box when a display is there;
// the program is started again either way, updated or as it was.

#include "ApplyUpdate.h"
#include "ProgramRestart.h"
#include "UpgradeList.h"

#include <QApplication>
#include <QMessageBox>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using namespace tessaly::upgrade;

constexpr std::chrono::seconds kProgramEndTimeout { 60 };

void Report(int argc, char* argv[], const std::string& message)
{
    std::cerr << "Upgrade: " << message << '\n';
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return;
    QApplication application(argc, argv);
    QMessageBox::critical(nullptr, QStringLiteral("Upgrade"),
        QStringLiteral("The update could not be completed.\n\n") + QString::fromStdString(message));
}

// The staged files are gone after the moves; Update.dat and the folders
// that held them go too.
void RemoveStaging(const fs::path& listFile, const UpgradeList& list)
{
    std::error_code ignored;
    for (const FileMove& move : list.moves) {
        fs::remove(move.staged, ignored);
        for (fs::path folder = move.staged.parent_path(); folder != listFile.parent_path();
             folder = folder.parent_path())
            if (!fs::remove(folder, ignored))
                break;
    }
    fs::remove(listFile, ignored);
    fs::remove(listFile.parent_path(), ignored);
}

} // namespace

int main(int argc, char* argv[])
{
    pid_t processId = 0;
    const std::string_view pidText = argc == 3 ? argv[2] : "";
    if (argc != 3 || std::from_chars(pidText.data(), pidText.data() + pidText.size(), processId).ec != std::errc()
        || processId <= 0) {
        std::cerr << "usage: Upgrade <Update.dat> <process id>\n";
        return 2;
    }
    std::error_code error;
    const fs::path programFolder = fs::canonical("/proc/self/exe", error).parent_path();
    const fs::path listFile = fs::absolute(argv[1]);
    if (error) {
        Report(argc, argv, "Cannot find the program folder.");
        return 1;
    }
    if (!WaitForEnd(processId, kProgramEndTimeout)) {
        Report(argc, argv, "The program did not end; nothing was changed.");
        return 1;
    }
    const UpgradeList list = ReadUpgradeList(listFile, programFolder);
    if (!list.error.empty()) {
        Report(argc, argv, list.error + "\nNothing was changed.");
        return 1;
    }
    const ApplyResult result = ApplyUpdate(list.moves);
    if (result.applied)
        RemoveStaging(listFile, list);
    const bool restarted = StartProgram(programFolder / list.executableName);
    if (!result.applied) {
        Report(argc, argv, result.error);
        return 1;
    }
    if (!restarted) {
        Report(argc, argv, "The update is in place, but the program could not be started again.");
        return 1;
    }
    return 0;
}
