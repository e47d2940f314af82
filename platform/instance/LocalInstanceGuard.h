#pragma once
// The single-instance guard over a per-user lock file and a local socket in
// the user's runtime folder. The kernel drops the file lock when a process
// dies, so a crashed copy leaves nothing that blocks; the socket carries
// the files of a later start and its activation request.

#include "SingleInstanceGuard.h"

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace tessaly::platform {

class LocalInstanceGuard : public QObject, public SingleInstanceGuard {
    Q_OBJECT

public:
    // The user's id is appended to name, so users never see each other's
    // copy. runtimeFolder defaults to the user's runtime folder.
    explicit LocalInstanceGuard(const QString& name, const QString& runtimeFolder = QString());
    ~LocalInstanceGuard() override;

    InstanceClaim Claim() override;
    bool ActivateRunning(const QStringList& files) override;
    void OnActivationRequested(std::function<void(const QStringList& files)> handler) override;

    QString LockPath() const { return basePath_ + QStringLiteral(".lock"); }
    QString SocketPath() const { return basePath_ + QStringLiteral(".socket"); }

private:
    void Listen();
    void AcceptConnection();

    QString basePath_;
    int lockFd_ = -1;
    QLocalServer server_;
    std::function<void(const QStringList& files)> handler_;
};

} // namespace tessaly::platform
