#pragma once
// Opening the product page with the desktop's default handler. Failures are
// not reported: the uninstallation is already complete when it is asked.

#include <QString>

namespace tessaly::uninstall {

class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    virtual void open(const QString& address) = 0;
};

class DesktopShellOpener : public ShellOpener {
public:
    void open(const QString& address) override;
};

} // namespace tessaly::uninstall
