#include "LocalInstanceGuard.h"

#include "tessaly/common/PathBytes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tessaly::platform {
namespace {

// One request per line: "open <path>" for each handed-over file, then
// "activate". The path's bytes are percent-encoded, so a name with a line
// break, a blank or any other byte travels as one line.
constexpr char kActivateRequest[] = "activate\n";
constexpr char kOpenPrefix[] = "open ";
// A first copy may hold the lock but not listen yet; a later start keeps
// trying for this long before giving up silently.
constexpr int kConnectPatienceMs = 3000;
constexpr int kConnectRetryMs = 50;

// XDG_RUNTIME_DIR when it is the user's private folder; else a folder of
// the user's own under the temporary folder, made with mode 0700 and
// checked, since anyone may have made it first. Empty when neither is.
QString DefaultRuntimeFolder(const QString& name)
{
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && LocalInstanceGuard::IsPrivateFolder(runtime))
        return runtime;
    const QString own = QDir(QDir::tempPath()).filePath(name + QLatin1Char('-') + QString::number(::getuid()));
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return LocalInstanceGuard::IsPrivateFolder(own) ? own : QString();
}

} // namespace

bool LocalInstanceGuard::IsPrivateFolder(const QString& folder)
{
    struct stat status { };
    return ::lstat(QFile::encodeName(folder).constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == ::getuid() && (status.st_mode & 077) == 0;
}

std::optional<uid_t> LocalInstanceGuard::PeerUidOf(int descriptor)
{
    struct ucred credentials { };
    socklen_t size = sizeof credentials;
    if (::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
}

LocalInstanceGuard::LocalInstanceGuard(const QString& name, const QString& runtimeFolder, PeerUidReader peerUid)
    : peerUid_(std::move(peerUid))
{
    const QString folder = runtimeFolder.isEmpty() ? DefaultRuntimeFolder(name) : runtimeFolder;
    if (!folder.isEmpty() && IsPrivateFolder(folder))
        basePath_ = QDir(folder).filePath(name + QLatin1Char('-') + QString::number(::getuid()));
    connect(&server_, &QLocalServer::newConnection, this, &LocalInstanceGuard::AcceptConnection);
}

LocalInstanceGuard::~LocalInstanceGuard()
{
    server_.close();
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

InstanceClaim LocalInstanceGuard::Claim()
{
    if (lockFd_ >= 0 || basePath_.isEmpty())
        // Without a private folder nothing can be guarded; refusing to
        // start would be worse than a second copy.
        return InstanceClaim::First;
    const QByteArray lockPath = QFile::encodeName(LockPath());
    const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        // Without a lock file nothing can be guarded either.
        return InstanceClaim::First;
    struct stat status { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::getuid()) {
        // Someone else's lock: neither waited on nor handed files.
        ::close(fd);
        return InstanceClaim::First;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? InstanceClaim::AlreadyRunning : InstanceClaim::First;
    }
    lockFd_ = fd;
    Listen();
    return InstanceClaim::First;
}

void LocalInstanceGuard::Listen()
{
    // Holding the lock makes any socket file left behind a stale one.
    QLocalServer::removeServer(SocketPath());
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(SocketPath());
}

bool LocalInstanceGuard::ActivateRunning(const QStringList& files)
{
    if (basePath_.isEmpty())
        return false;
    struct stat status { };
    if (::lstat(QFile::encodeName(SocketPath()).constData(), &status) == 0
        && (!S_ISSOCK(status.st_mode) || status.st_uid != ::getuid()))
        return false;
    QByteArray request;
    for (const QString& file : files)
        request += kOpenPrefix + QByteArray::fromStdString(PathTextToBytes(file.toStdU16String())).toPercentEncoding()
            + '\n';
    request += kActivateRequest;
    const QDeadlineTimer deadline(kConnectPatienceMs);
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(SocketPath());
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
            // The files go only to a copy run by the same user.
            const std::optional<uid_t> peer
                = peerUid_ ? peerUid_(static_cast<int>(socket.socketDescriptor())) : std::nullopt;
            if (!peer || *peer != ::getuid())
                return false;
            socket.write(request);
            bool sent = true;
            while (sent && socket.bytesToWrite() > 0)
                sent = socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()) + 1);
            socket.disconnectFromServer();
            return sent;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kConnectRetryMs);
    }
}

void LocalInstanceGuard::OnActivationRequested(std::function<void(const QStringList& files)> handler)
{
    handler_ = std::move(handler);
}

void LocalInstanceGuard::AcceptConnection()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Only the user's own processes hand over files; anyone else is
        // closed before a byte is read.
        const std::optional<uid_t> peer
            = peerUid_ ? peerUid_(static_cast<int>(socket->socketDescriptor())) : std::nullopt;
        if (!peer || *peer != ::getuid()) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The files of one connection are kept until its "activate".
        auto files = std::make_shared<QStringList>();
        const auto readRequest = [this, socket, files] {
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine();
                if (line.startsWith(kOpenPrefix) && line.endsWith('\n')) {
                    const QByteArray encoded = line.mid(int(sizeof kOpenPrefix) - 1).chopped(1);
                    *files << QString::fromStdU16String(
                        PathBytesToText(QByteArray::fromPercentEncoding(encoded).toStdString()));
                } else if (line == kActivateRequest) {
                    // Queued: the handler may run event loops (adding files
                    // does), in which this connection may end and go.
                    QMetaObject::invokeMethod(
                        this,
                        [this, handedOver = std::exchange(*files, {})] {
                            if (handler_)
                                handler_(handedOver);
                        },
                        Qt::QueuedConnection);
                }
            }
        };
        connect(socket, &QLocalSocket::readyRead, this, readRequest);
        readRequest();
    }
}

} // namespace tessaly::platform
