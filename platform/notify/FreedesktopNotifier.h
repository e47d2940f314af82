#pragma once
// Notifications through the desktop's notification service on the session
// bus (org.freedesktop.Notifications). A click arrives as the service's
// ActionInvoked signal for the notification's default action.

#include "DesktopNotifier.h"

#include <QObject>

#include <map>

namespace tessaly::platform {

class FreedesktopNotifier final : public QObject, public DesktopNotifier {
    Q_OBJECT

public:
    // appName and iconName are what the service shows beside the message;
    // desktopEntry names the program's desktop file (without ".desktop"),
    // by which the desktop groups and configures its notifications.
    FreedesktopNotifier(QString appName, QString iconName, QString desktopEntry);
    ~FreedesktopNotifier() override;

    void Notify(const QString& summary, const QString& body, const QString& actionLabel,
        std::function<void()> onAction) override;

private slots:
    void ActionInvoked(uint id, const QString& action);
    void NotificationClosed(uint id, uint reason);

private:
    QString appName_;
    QString iconName_;
    QString desktopEntry_;
    bool listening_ = false;
    // Click handlers of the notifications still showing, by the service's id.
    std::map<uint, std::function<void()>> pending_;
};

} // namespace tessaly::platform
