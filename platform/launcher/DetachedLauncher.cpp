/*
 * Unblocks SIGINT and SIGTERM on the calling thread just while Qt starts the program.
 */
#include "DetachedLauncher.h"

#include "signals/StopSignals.h"

#include <QProcess>

namespace tessaly::platform {

bool DetachedLauncher::StartDetached(const QString& program, const QStringList& arguments)
{
    const SignalsOpenForChild open;
    return QProcess::startDetached(program, arguments);
}

} // namespace tessaly::platform
