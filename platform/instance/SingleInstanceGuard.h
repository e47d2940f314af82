#pragma once
// Keeps one copy of the program per user. The first start claims the
// program's instance name and listens for later starts; a later start finds
// the name taken, asks the running copy to come to the front, and ends
// without creating windows.

#include <functional>

namespace tessaly::platform {

enum class InstanceClaim { First, AlreadyRunning };

class SingleInstanceGuard {
public:
    virtual ~SingleInstanceGuard() = default;

    // Held until the guard is destroyed; a copy that died without releasing
    // it never blocks the next start.
    virtual InstanceClaim Claim() = 0;
    // For a start that found the name taken. Returns whether the running copy
    // was reached.
    virtual bool ActivateRunning() = 0;
    // For the first copy: called on the main thread whenever a later start
    // asks for activation.
    virtual void OnActivationRequested(std::function<void()> handler) = 0;
};

} // namespace tessaly::platform
