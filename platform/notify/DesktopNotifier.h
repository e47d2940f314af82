#pragma once
// A desktop notification: a short message in the desktop's own place for
// them, which the user may click.

#include <QString>

#include <functional>

namespace tessaly::platform {

class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;

    // Returns at once. onAction runs on the main thread if the user clicks
    // the notification or its one action, labelled actionLabel; a desktop
    // without notifications shows nothing.
    virtual void Notify(
        const QString& summary, const QString& body, const QString& actionLabel, std::function<void()> onAction)
        = 0;
};

} // namespace tessaly::platform
