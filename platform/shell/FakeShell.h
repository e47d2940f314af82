#pragma once
// Records what the program asked the desktop to open, for tests.

#include "Shell.h"

#include <QStringList>

namespace tessaly::platform {

class FakeShell : public Shell {
public:
    void Open(const QString& target) override { opened.append(target); }
    void ShowInFileManager(const QString& file) override { shown.append(file); }

    QStringList opened;
    QStringList shown;
};

} // namespace tessaly::platform
