/*
 * Starts a Python file server as a child process and talks to it through its standard output: the
 * first line is the port, the later ones are the requested paths. For HTTPS, openssl first makes
 * an authority and a server certificate in the work folder, since the script is given their files
 * as arguments. The port stays 0 until the server has reported it, and started() relies on that.
 */
#include "LoopbackHttpsServer.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tessaly::testing {

namespace fs = std::filesystem;

namespace {

constexpr int kProcessWaitMs = 30'000;

// Runs a program to its end; a failed start, a timeout or a non-zero exit code fails the current
// test and gives false.
bool Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // openssl explains its errors on standard error; merged, they appear in the failure message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(kProcessWaitMs) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAll().toStdString();
        return false;
    }
    return true;
}

QString Path(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

} // namespace

LoopbackHttpsServer::LoopbackHttpsServer(const fs::path& root, const fs::path& work, ServerScheme scheme)
    : scheme_(scheme)
{
    fs::create_directories(work);
    QStringList arguments { QStringLiteral(TESSALY_LOOPBACK_SERVER_SCRIPT), "--root", Path(root) };
    if (scheme == ServerScheme::Https) {
        if (!MakeCertificates(work))
            return;
        arguments << "--cert" << Path(work / "server.pem") << "--key" << Path(work / "server.key");
    }
    server_.start(QStringLiteral("python3"), arguments);
    // Output may come in pieces, so this waits for a whole line. waitForReadyRead gives false when
    // the process ends or the time runs out, which ends the loop.
    while (!server_.canReadLine() && server_.waitForReadyRead(kProcessWaitMs)) { }
    if (!server_.canReadLine()) {
        ADD_FAILURE() << "the loopback server did not start: " << server_.errorString().toStdString() << " "
                      << server_.readAllStandardError().toStdString();
        return;
    }
    // Text that is not a number gives 0, which counts as not started.
    port_ = server_.readLine().trimmed().toInt();
}

LoopbackHttpsServer::~LoopbackHttpsServer()
{
    server_.kill();
    // Waits for the end, so the caller can remove the folders afterwards.
    server_.waitForFinished(kProcessWaitMs);
}

bool LoopbackHttpsServer::MakeCertificates(const fs::path& work)
{
    const QString openssl = QStringLiteral("openssl");
    const QStringList ecKey { "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes" };
    std::ofstream(work / "server.ext") << "subjectAltName=IP:127.0.0.1\n"
                                          "basicConstraints=CA:FALSE\n"
                                          "extendedKeyUsage=serverAuth\n";
    // Three steps, each using the files of those before: a self-signed authority, a key and
    // signing request for the server, then the authority's signature on that request with the
    // extensions above. The first failure skips the rest.
    const bool made
        = Run(openssl,
              QStringList { "req", "-x509" } + ecKey
                  + QStringList { "-keyout", Path(work / "ca.key"), "-out", Path(work / "ca.pem"), "-days", "1",
                      "-subj", "/CN=Throw-away test authority", "-addext", "basicConstraints=critical,CA:TRUE",
                      "-addext", "keyUsage=critical,keyCertSign,cRLSign" })
        && Run(openssl,
            QStringList { "req" } + ecKey
                + QStringList { "-keyout", Path(work / "server.key"), "-out", Path(work / "server.csr"), "-subj",
                    "/CN=127.0.0.1" })
        && Run(openssl,
            { "x509", "-req", "-in", Path(work / "server.csr"), "-CA", Path(work / "ca.pem"), "-CAkey",
                Path(work / "ca.key"), "-CAcreateserial", "-out", Path(work / "server.pem"), "-days", "1", "-extfile",
                Path(work / "server.ext") });
    // Only the authority is kept for the clients: trusting it makes them accept the server
    // certificate it signed.
    if (made)
        authority_ = QSslCertificate::fromPath(Path(work / "ca.pem"));
    return made && !authority_.isEmpty();
}

QUrl LoopbackHttpsServer::Url(const QString& path) const
{
    QUrl url;
    url.setScheme(scheme_ == ServerScheme::Https ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port_);
    url.setPath(path);
    return url;
}

// Takes the whole lines that have arrived, without waiting for more, and adds them to those of
// earlier calls. The port line is not among them, as the constructor has read it.
QStringList LoopbackHttpsServer::Requested()
{
    while (server_.canReadLine())
        requested_.append(QString::fromUtf8(server_.readLine().trimmed()));
    return requested_;
}

} // namespace tessaly::testing
