#pragma once
// A desktop notification: a short message in the desktop's own place for
// them, which the user may click.

#include <QString>

#include <functional>

namespace tessaly::platform {

class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;

    // Returns at once. onClicked runs on the main thread if the user clicks
    // the notification; a desktop without notifications shows nothing.
    virtual void Notify(const QString& summary, const QString& body, std::function<void()> onClicked) = 0;
};

} // namespace tessaly::platform
