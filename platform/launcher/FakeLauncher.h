#pragma once
// Records the programs the program asked to start, for tests.

#include "ProgramLauncher.h"

#include <QList>

namespace tessaly::platform {

class FakeLauncher : public ProgramLauncher {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    bool StartDetached(const QString& program, const QStringList& arguments) override
    {
        started.append({ program, arguments });
        return startSucceeds;
    }

    QList<Start> started;
    bool startSucceeds = true;
};

} // namespace tessaly::platform
