#pragma once
// HTTP through Qt Network. HTTPS certificates are verified against the
// system's store; redirects are not followed (a redirect is a failed answer,
// so a server cannot send the program to another host); the system's proxy
// settings apply.

#include "HttpClient.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QSslCertificate>

#include <chrono>

namespace tessaly::platform {

struct HttpTimeouts {
    // From the request until the answer's head.
    std::chrono::milliseconds connect { 10'000 };
    // Longest silence while the body arrives.
    std::chrono::milliseconds read { 30'000 };
};

class QtHttpClient : public HttpClient {
public:
    explicit QtHttpClient(HttpTimeouts timeouts = {});

    // Tests only: certificates trusted in addition to the system's store
    // (a throw-away authority of a loopback server).
    void TrustAlsoForTesting(const QList<QSslCertificate>& authorities) { extraAuthorities_ = authorities; }

    std::unique_ptr<HttpRequest> Get(const QUrl& url, HttpHandlers handlers) override;

private:
    QNetworkAccessManager manager_;
    HttpTimeouts timeouts_;
    QList<QSslCertificate> extraAuthorities_;
};

} // namespace tessaly::platform
