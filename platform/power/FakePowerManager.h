#pragma once
// Records the power requests instead of making them.

#include "PowerManager.h"

#include <vector>

namespace tessaly::platform {

class FakePowerManager final : public PowerManager {
public:
    void Request(PowerAction action) override { requests.push_back(action); }

    std::vector<PowerAction> requests;
};

} // namespace tessaly::platform
