#pragma once
// The system's power manager (logind) over the system bus. Applications are
// not asked to close first: the batch has ended and the program holds no
// unsaved work.

#include "PowerManager.h"

namespace tessaly::platform {

class LogindPowerManager final : public PowerManager {
public:
    void Request(PowerAction action) override;
};

} // namespace tessaly::platform
