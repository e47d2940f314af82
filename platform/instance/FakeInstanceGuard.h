#pragma once
// A guard for tests: the claim result is set by the test, activations are
// counted and can be raised by hand.

#include "SingleInstanceGuard.h"

namespace tessaly::platform {

class FakeInstanceGuard : public SingleInstanceGuard {
public:
    explicit FakeInstanceGuard(InstanceClaim claim)
        : claim_(claim)
    {
    }

    InstanceClaim Claim() override { return claim_; }
    bool ActivateRunning(const QStringList& files) override
    {
        ++activationsSent;
        filesSent += files;
        return true;
    }
    void OnActivationRequested(std::function<void(const QStringList& files)> handler) override
    {
        handler_ = std::move(handler);
    }

    // As if a later start had asked for activation.
    void RequestActivation(const QStringList& files = {})
    {
        if (handler_)
            handler_(files);
    }

    int activationsSent = 0;
    QStringList filesSent;

private:
    InstanceClaim claim_;
    std::function<void(const QStringList& files)> handler_;
};

} // namespace tessaly::platform
