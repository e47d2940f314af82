#include "LogindPowerManager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>

namespace tessaly::platform {

void LogindPowerManager::Request(PowerAction action)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        action == PowerAction::Restart ? QStringLiteral("Reboot") : QStringLiteral("PowerOff"));
    // false: no password dialog; a user who may not power off gets nothing.
    call << false;
    QDBusConnection::systemBus().asyncCall(call);
}

} // namespace tessaly::platform
