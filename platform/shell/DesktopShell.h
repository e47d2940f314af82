#pragma once
// The Linux desktop: xdg-open started detached, and the freedesktop
// FileManager1 interface on the session bus for showing a file.

#include "Shell.h"

#include <QUrl>

namespace tessaly::platform {

// The address to give the desktop for target: addresses with a scheme stay
// as they are, anything else is a local path.
QUrl ShellTargetUrl(const QString& target);

class DesktopShell : public Shell {
public:
    void Open(const QString& target) override;
    void ShowInFileManager(const QString& file) override;
};

} // namespace tessaly::platform
