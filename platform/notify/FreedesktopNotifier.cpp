/*
 * Sends each notification as an asynchronous D-Bus call and runs its handler when the service
 * reports a click. Notify subscribes to the two signals and sends the call; the reply brings the
 * id under which the handler is kept in pending_. ActionInvoked takes the handler out and runs it,
 * while NotificationClosed drops it unused.
 */
#include "FreedesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace tessaly::platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// The action a click on the notification's body invokes.
const QString kDefaultAction = QStringLiteral("default");
// The service's own time-out.
constexpr int kServiceDefaultTimeout = -1;

} // namespace

FreedesktopNotifier::FreedesktopNotifier(QString appName, QString iconName, QString desktopEntry)
    : appName_(std::move(appName))
    , iconName_(std::move(iconName))
    , desktopEntry_(std::move(desktopEntry))
{
}

FreedesktopNotifier::~FreedesktopNotifier()
{
    if (!listening_)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.disconnect(
        kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this, SLOT(ActionInvoked(uint, QString)));
    bus.disconnect(
        kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this, SLOT(NotificationClosed(uint, uint)));
}

void FreedesktopNotifier::Notify(
    const QString& summary, const QString& body, const QString& actionLabel, std::function<void()> onAction)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Subscribing waits for the first notification and comes before the call is sent, so a quick
    // click is not missed.
    if (!listening_) {
        listening_ = bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                         SLOT(ActionInvoked(uint, QString)))
            && bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                SLOT(NotificationClosed(uint, uint)));
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // The one action is the default one: a click on the message and on the
    // action's button do the same.
    const QVariantMap hints { { QStringLiteral("desktop-entry"), desktopEntry_ } };
    // The argument order and D-Bus types are fixed by the service's interface, hence uint(0),
    // which asks for a new notification rather than replacing one. Actions go as pairs of key and
    // label.
    call << appName_ << uint(0) << iconName_ << summary << body << QStringList { kDefaultAction, actionLabel } << hints
         << kServiceDefaultTimeout;
    // As a child of this object the watcher goes with it, so a late reply cannot reach a destroyed
    // notifier.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, onClicked = std::move(onAction)](QDBusPendingCallWatcher* finished) {
            const QDBusPendingReply<uint> reply = *finished;
            if (!reply.isError() && onClicked)
                pending_[reply.value()] = onClicked;
            finished->deleteLater();
        });
}

void FreedesktopNotifier::ActionInvoked(uint id, const QString& action)
{
    // An id without a handler here, such as that of another program's notification, is ignored.
    const auto found = pending_.find(id);
    if (found == pending_.end() || action != kDefaultAction)
        return;
    // The handler leaves the map before it runs, so it may itself call Notify, and a repeated
    // signal for the same id finds nothing.
    const std::function<void()> onClicked = std::move(found->second);
    pending_.erase(found);
    onClicked();
}

void FreedesktopNotifier::NotificationClosed(uint id, uint /*reason*/)
{
    pending_.erase(id);
}

} // namespace tessaly::platform
