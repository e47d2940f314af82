#pragma once
// Keeps one copy of the program per user. The first start claims the
// program's instance name and listens for later starts; a later start finds
// the name taken, hands its files to the running copy, asks it to come to
// the front, and ends without creating windows.

#include <QStringList>

#include <functional>

namespace tessaly::platform {

enum class InstanceClaim { First, AlreadyRunning };

class SingleInstanceGuard {
public:
    virtual ~SingleInstanceGuard() = default;

    // Held until the guard is destroyed; a copy that died without releasing
    // it never blocks the next start.
    virtual InstanceClaim Claim() = 0;
    // For a start that found the name taken: hands over the files it was
    // started with (absolute paths, possibly none). Returns whether the
    // running copy was reached.
    virtual bool ActivateRunning(const QStringList& files) = 0;
    // For the first copy: called on the main thread whenever a later start
    // asks for activation, with the files that start handed over.
    virtual void OnActivationRequested(std::function<void(const QStringList& files)> handler) = 0;
};

} // namespace tessaly::platform
