// HD Tessaly Pro. The command line names files and folders to add to the
// task list. The program reads what it ships from the folder of its
// executable and writes beside it, or in the user's folders when it may
// not write there.

#include "startup/CommandLineFiles.h"
#include "startup/ProgramEntry.h"

#include "instance/LocalInstanceGuard.h"
#include "language/StartLanguage.h"
#include "language/UiLanguage.h"
#include "tessaly/common/PathBytes.h"

#include <QApplication>
#include <QDir>

#include <cstdlib>

int main(int argc, char* argv[])
{
    // The window's class (its instance part) the desktop entry's
    // StartupWMClass names, however the program was started; a name the user
    // set is kept.
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME"))
        qputenv("RESOURCE_NAME", QByteArrayLiteral("hd-tessaly-pro"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("HD Tessaly Pro"));
    // Docks and Wayland compositors match the window to this desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("hd-tessaly-pro"));

    tessaly::platform::LocalInstanceGuard instanceGuard(QStringLiteral("Brixel_TessalyPro"));
    const auto programFolder = tessaly::settings::ProgramFolder::ForExecutableFolder(
        QDir(QCoreApplication::applicationDirPath()).filesystemAbsolutePath(),
        tessaly::settings::UserFoldersFromEnvironment(std::getenv));
    // A failure shows later, as the settings file that cannot be written.
    programFolder.makeUserFolders();
    // Before the first window, which takes its texts as it is made.
    tessaly::platform::InstalledLanguage language;
    language.Install(programFolder.path(), tessaly::platform::StartLanguage(programFolder));
    // From argv, which QApplication has left the arguments it does not take:
    // arguments() would replace the bytes of a name that are not UTF-8.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromStdU16String(tessaly::PathBytesToText(argv[i]));
    return RunProgram(instanceGuard, programFolder, CommandLineFiles(arguments, QDir::current()));
}
