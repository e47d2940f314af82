#pragma once
// A file server on 127.0.0.1 for tests, with a certificate from a throw-away
// authority made by openssl in the test's folder. Nothing but loopback is
// ever reached. See loopback_https_server.py for the misbehaving paths.

#include <QProcess>
#include <QSslCertificate>
#include <QStringList>
#include <QUrl>

#include <filesystem>

namespace tessaly::testing {

enum class ServerScheme { Https, Http };

class LoopbackHttpsServer {
public:
    // Serves the files under root; keys and certificates go into work.
    // Fails the current test (and leaves port() at 0) when it cannot start.
    LoopbackHttpsServer(const std::filesystem::path& root, const std::filesystem::path& work,
        ServerScheme scheme = ServerScheme::Https);
    ~LoopbackHttpsServer();

    bool started() const { return port_ != 0; }
    // The address of path on this server ("/update/kelvo/up.txt").
    QUrl Url(const QString& path) const;
    // The throw-away authority that signed the server's certificate.
    QList<QSslCertificate> Authority() const { return authority_; }
    // The paths requested so far, in order.
    QStringList Requested();

private:
    bool MakeCertificates(const std::filesystem::path& work);

    QProcess server_;
    QList<QSslCertificate> authority_;
    ServerScheme scheme_;
    int port_ = 0;
    QStringList requested_;
};

} // namespace tessaly::testing
