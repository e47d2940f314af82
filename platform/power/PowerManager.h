#pragma once
// Restarting and shutting down the computer after a batch. The request is
// handed to the system and the call returns at once; a refusal is not
// reported, as the program shows nothing when it fails.

namespace tessaly::platform {

enum class PowerAction { Restart, PowerOff };

class PowerManager {
public:
    virtual ~PowerManager() = default;
    virtual void Request(PowerAction action) = 0;
};

} // namespace tessaly::platform
