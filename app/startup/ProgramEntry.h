#pragma once
// The program's entry after the application object exists: the
// single-instance check, the windows in their order, the splash, the
// message loop.

#include "ProgramFolder.h"

#include <QStringList>

namespace tessaly::platform {
class SingleInstanceGuard;
}

// Returns the process exit code: 0 for a normal end and for a second start
// that handed over to the running copy, 1 when start-up failed, 128 + the
// signal's number when SIGTERM or SIGINT ended the program. files (absolute
// paths) are added to the task list once the main window shows, or handed
// to the running copy.
int RunProgram(tessaly::platform::SingleInstanceGuard& instanceGuard,
    const tessaly::settings::ProgramFolder& programFolder, const QStringList& files = {});
