/*
 * Starts the program directly, without a shell, so arguments with blanks stay whole.
 */
#include "DetachedLauncher.h"

#include <QProcess>

namespace tessaly::platform {

bool DetachedLauncher::StartDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

} // namespace tessaly::platform
