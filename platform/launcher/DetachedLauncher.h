#pragma once
// Starts programs as detached processes, which keep running after ours ends.

#include "ProgramLauncher.h"

namespace tessaly::platform {

class DetachedLauncher : public ProgramLauncher {
public:
    bool StartDetached(const QString& program, const QStringList& arguments) override;
};

} // namespace tessaly::platform
