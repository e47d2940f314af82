/*
 * Opens targets through xdg-open, and asks the session bus's file manager to show a single file.
 * When there is no session bus, or the file manager's reply is an error, the file's folder is
 * opened through xdg-open instead.
 */
#include "DesktopShell.h"

#include "signals/StopSignals.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace tessaly::platform {

// "mailto:someone" passes as an address, while "C:/x" and "/home/x" become file URLs.
QUrl ShellTargetUrl(const QString& target)
{
    // Two letters at least, so a drive-like "C:" is not taken for a scheme.
    static const QRegularExpression withScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (withScheme.match(target).hasMatch())
        return QUrl(target);
    return QUrl::fromLocalFile(target);
}

namespace {

void OpenDetached(const QString& target)
{
    if (target.isEmpty())
        return;
    // Detached, so a slow desktop never holds up the window.
    const SignalsOpenForChild open;
    QProcess::startDetached(QStringLiteral("xdg-open"), { ShellTargetUrl(target).toString() });
}

} // namespace

void DesktopShell::Open(const QString& target)
{
    OpenDetached(target);
}

void DesktopShell::ShowInFileManager(const QString& file)
{
    // Taken before the call, since the reply handler needs the folder after this method has
    // returned.
    const QString folder = QFileInfo(file).absolutePath();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        OpenDetached(folder);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("ShowItems"));
    call << QStringList { QUrl::fromLocalFile(file).toString() } << QString();
    // The watcher has no parent, so its handler must delete it; the handler captures just the
    // folder and does not depend on this shell still existing.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [folder](QDBusPendingCallWatcher* done) {
        if (done->isError())
            OpenDetached(folder);
        done->deleteLater();
    });
}

} // namespace tessaly::platform
