/*
 * Passes the address to QDesktopServices and drops the success flag it returns.
 */
#include "ShellOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace tessaly::uninstall {

void DesktopShellOpener::open(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address));
}

} // namespace tessaly::uninstall
