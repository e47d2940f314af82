// Upgrade: finishes an online update. Started by the program with the path
// of Update.dat and the program's process id, it waits for the program to
// end, moves the staged files into the program folder (all or nothing),
// removes the staging files and starts the program again. A failure is
// reported on standard error and in a message box when a display is there;
// the program is started again either way, updated or as it was.

#include "ApplyUpdate.h"
#include "ProgramRestart.h"
#include "UpgradeList.h"
#include "UpgradeMessage.h"
#include "language/StartLanguage.h"
#include "language/UiLanguage.h"

#include <QApplication>
#include <QCoreApplication>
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

QString Shown(const UpgradeMessage& message)
{
    const QString text = QCoreApplication::translate(kMessageContext, message.text);
    const QString subject = QString::fromStdString(message.subject);
    if (text.contains(QLatin1String("%2")))
        return text.arg(subject, QString::fromStdString(message.reason));
    return text.contains(QLatin1String("%1")) ? text.arg(subject) : text;
}

// Standard error in English, as a command line shows it; the box in the
// language the program of this folder speaks.
void Report(int argc, char* argv[], const fs::path& programFolder, const std::vector<UpgradeMessage>& lines)
{
    std::cerr << "Upgrade: " << EnglishText(lines) << '\n';
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return;
    QApplication application(argc, argv);
    tessaly::platform::InstalledLanguage language;
    if (!programFolder.empty())
        language.Install(programFolder, tessaly::platform::StartLanguageOfProgramIn(programFolder));
    QStringList shown;
    for (const UpgradeMessage& line : lines)
        shown << Shown(line);
    QMessageBox::critical(nullptr, QCoreApplication::translate("Upgrade", "Upgrade"),
        QCoreApplication::translate("Upgrade", "The update could not be completed.\n\n%1")
            .arg(shown.join(QLatin1Char('\n'))));
}

UpgradeMessage Message(const char* text)
{
    return { text, {}, {} };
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
        Report(argc, argv, {}, { Message(QT_TRANSLATE_NOOP("Upgrade", "Cannot find the program folder.")) });
        return 1;
    }
    if (!WaitForEnd(processId, kProgramEndTimeout)) {
        Report(argc, argv, programFolder,
            { Message(QT_TRANSLATE_NOOP("Upgrade", "The program did not end; nothing was changed.")) });
        return 1;
    }
    const UpgradeList list = ReadUpgradeList(listFile, programFolder);
    if (list.error) {
        Report(
            argc, argv, programFolder, { *list.error, Message(QT_TRANSLATE_NOOP("Upgrade", "Nothing was changed.")) });
        return 1;
    }
    const ApplyResult result = ApplyUpdate(list.moves);
    if (result.applied)
        RemoveStaging(listFile, list);
    const bool restarted = StartProgram(programFolder / list.executableName);
    if (!result.applied) {
        Report(argc, argv, programFolder, result.error);
        return 1;
    }
    if (!restarted) {
        Report(argc, argv, programFolder,
            { Message(
                QT_TRANSLATE_NOOP("Upgrade", "The update is in place, but the program could not be started again.")) });
        return 1;
    }
    return 0;
}
