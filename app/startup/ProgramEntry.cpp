#include "ProgramEntry.h"

#include "AppWindows.h"
#include "OpenedFiles.h"

#include "EngineLibrary.h"
#include "instance/SingleInstanceGuard.h"
#include "signals/StopSignals.h"

#include "IniFile.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

int RunProgram(tessaly::platform::SingleInstanceGuard& instanceGuard,
    const tessaly::settings::ProgramFolder& programFolder, const QStringList& files)
{
    using tessaly::platform::InstanceClaim;
    if (instanceGuard.Claim() == InstanceClaim::AlreadyRunning) {
        // Whether or not the running copy answered, this one ends quietly.
        instanceGuard.ActivateRunning(files);
        return 0;
    }

    // A settings file that is a link, a folder or a FIFO is left alone and
    // said once, from the message loop rather than inside the read.
    tessaly::settings::SetUnusableFileReporter([](const std::string& message) {
        QTimer::singleShot(0, qApp, [text = QString::fromStdString(message)] {
            QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationName(), text);
        });
    });
    AppWindows windows(programFolder);
    if (windows.TerminateRequested())
        return 1;
    const ProgramDoors doors = windows.ProgramDoorsFor();
    // Hidden, the main window has handed over to the splash, the progress
    // window or the tray: files wait until it shows again.
    OpenedFiles opened([&doors] { return doors.mainWindow.isVisible() && !doors.adding(); }, doors.addDropped);
    instanceGuard.OnActivationRequested([&doors, &opened](const QStringList& handedOver) {
        doors.bringToFront();
        opened.Open(handedOver);
    });

    // The session's end (SIGTERM) closes the main window as the user would,
    // which stops a running batch through the engine, so its outputs are
    // finished and kept, before the message loop ends.
    int stopSignal = 0;
    bool messageLoopRunning = false;
    const tessaly::platform::StopSignals stopSignals(
        [](std::function<void()> call) { QMetaObject::invokeMethod(qApp, std::move(call), Qt::QueuedConnection); },
        [&doors, &stopSignal, &messageLoopRunning](int signal) {
            stopSignal = signal;
            doors.mainWindow.close();
            // Taken before the message loop (in the splash's own loop or the
            // events of the first show), it ends the start-up below instead.
            if (messageLoopRunning)
                QCoreApplication::exit(tessaly::platform::StopSignals::ExitStatus(signal));
        },
        tessaly::engine::TemporaryOutputsCleanup());
    windows.ShowSplash();
    if (stopSignal == 0)
        doors.mainWindow.show();
    if (stopSignal != 0)
        return tessaly::platform::StopSignals::ExitStatus(stopSignal);
    messageLoopRunning = true;
    QTimer::singleShot(0, &opened, [&doors, &opened, &files] {
        doors.offerKeptTaskList();
        opened.Open(files);
    });
    return QApplication::exec();
}
