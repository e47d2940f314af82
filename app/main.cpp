// HD Tessaly Pro. Reads no command-line arguments; everything it uses lives
// in the folder of its executable.

#include "startup/ProgramEntry.h"

#include "instance/LocalInstanceGuard.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("HD Tessaly Pro"));

    tessaly::platform::LocalInstanceGuard instanceGuard(QStringLiteral("Brixel_TessalyPro"));
    const tessaly::settings::ProgramFolder programFolder(
        QDir(QCoreApplication::applicationDirPath()).filesystemAbsolutePath());
    return RunProgram(instanceGuard, programFolder);
}
