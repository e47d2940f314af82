#include "ProgramEntry.h"

#include "AppWindows.h"
#include "TForm1.h"

#include "instance/SingleInstanceGuard.h"

#include <QApplication>

int RunProgram(
    tessaly::platform::SingleInstanceGuard& instanceGuard, const tessaly::settings::ProgramFolder& programFolder)
{
    using tessaly::platform::InstanceClaim;
    if (instanceGuard.Claim() == InstanceClaim::AlreadyRunning) {
        // Whether or not the running copy answered, this one ends quietly.
        instanceGuard.ActivateRunning();
        return 0;
    }

    AppWindows windows(programFolder);
    if (windows.TerminateRequested())
        return 1;
    instanceGuard.OnActivationRequested([&windows] { windows.Form1->BringToFront(); });

    windows.ShowSplash();
    windows.Form1->show();
    return QApplication::exec();
}
