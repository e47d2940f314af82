#pragma once
// The single-instance guard over a per-user lock file and a local socket in
// the user's runtime folder. The kernel drops the file lock when a process
// dies, so a crashed copy leaves nothing that blocks; the socket carries
// the files of a later start and its activation request. Both live only in
// a folder the user owns with mode 0700 (the runtime folder, else a folder
// made under the temporary folder and checked), so no other user can take
// the name first; a lock not the user's is refused, and a connection from
// another user's process is closed unread.

#include "SingleInstanceGuard.h"

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <sys/types.h>

#include <optional>

namespace tessaly::platform {

class LocalInstanceGuard : public QObject, public SingleInstanceGuard {
    Q_OBJECT

public:
    // The user id of the process at the other end of a connected local
    // socket, or nothing.
    using PeerUidReader = std::function<std::optional<uid_t>(int descriptor)>;

    // The user's id is appended to name, so users never see each other's
    // copy. runtimeFolder defaults to the user's runtime folder; whichever
    // folder it is must be the user's with mode 0700, else nothing is
    // guarded (a second copy starts rather than none).
    explicit LocalInstanceGuard(
        const QString& name, const QString& runtimeFolder = QString(), PeerUidReader peerUid = PeerUidOf);
    ~LocalInstanceGuard() override;

    // SO_PEERCRED of the socket.
    static std::optional<uid_t> PeerUidOf(int descriptor);
    // The folder if it is a real folder (not a link) owned by the user with
    // no access for group or others.
    static bool IsPrivateFolder(const QString& folder);

    InstanceClaim Claim() override;
    bool ActivateRunning(const QStringList& files) override;
    void OnActivationRequested(std::function<void(const QStringList& files)> handler) override;

    QString LockPath() const { return basePath_ + QStringLiteral(".lock"); }
    QString SocketPath() const { return basePath_ + QStringLiteral(".socket"); }

private:
    void Listen();
    void AcceptConnection();

    // Empty when no private folder was found.
    QString basePath_;
    PeerUidReader peerUid_;
    int lockFd_ = -1;
    QLocalServer server_;
    std::function<void(const QStringList& files)> handler_;
};

} // namespace tessaly::platform
