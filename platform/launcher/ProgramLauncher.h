#pragma once
// Starting another program that outlives ours (the updater).

#include <QString>
#include <QStringList>

namespace tessaly::platform {

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Starts program detached with arguments; false when it could not start.
    virtual bool StartDetached(const QString& program, const QStringList& arguments) = 0;
};

} // namespace tessaly::platform
