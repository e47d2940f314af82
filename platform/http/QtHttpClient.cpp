/*
 * Runs each GET as one QtHttpRequest, which owns its network reply and turns the reply's signals
 * into head, data and done calls. ReadBody goes through ReadHead, so the head comes first
 * whichever signal arrives first; Finish and the watchdog both end in Complete. A null reply_
 * marks a stopped request, and ReadBody and Finish go on only while it is set, since a handler may
 * have aborted in between.
 */
#include "QtHttpClient.h"

#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>

namespace tessaly::platform {

namespace {

// One reply with its watchdog. The handlers run from the reply's signals;
// Stop cuts every connection first, so none runs after it. Handlers are
// called through copies, as one may stop the request it belongs to.
class QtHttpRequest final : public HttpRequest {
public:
    QtHttpRequest(QNetworkReply* reply, HttpHandlers handlers, HttpTimeouts timeouts)
        : reply_(reply)
        , handlers_(std::move(handlers))
        , timeouts_(timeouts)
    {
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, [this] { Complete(HttpFailure::Timeout); });
        QObject::connect(reply_, &QNetworkReply::metaDataChanged, [this] { ReadHead(); });
        QObject::connect(reply_, &QNetworkReply::readyRead, [this] { ReadBody(); });
        QObject::connect(reply_, &QNetworkReply::finished, [this] { Finish(); });
        QObject::connect(reply_, &QNetworkReply::sslErrors, [this] { tlsFailed_ = true; });
        // Runs until ReadHead restarts it with the read time-out, so this limit covers connecting,
        // the handshake and the wait for the head.
        watchdog_.start(timeouts_.connect);
    }

    ~QtHttpRequest() override { Stop(); }

    void Abort() override { Stop(); }

private:
    // Runs a copy of handler; false when the request was stopped meanwhile.
    template <typename Handler, typename Argument> bool Call(const Handler& handler, const Argument& argument)
    {
        if (!handler)
            return reply_ != nullptr;
        const Handler copy = handler;
        copy(argument);
        return reply_ != nullptr;
    }

    // False when the request ended meanwhile.
    bool ReadHead()
    {
        if (!reply_)
            return false;
        // The signal can come more than once and ReadBody passes here for each piece; only the
        // first pass reports the head.
        if (headSent_)
            return true;
        headSent_ = true;
        watchdog_.start(timeouts_.read);
        HttpHead head;
        head.status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            head.contentLength = length.toLongLong();
        return Call(handlers_.onHead, head);
    }

    bool ReadBody()
    {
        if (!ReadHead())
            return false;
        // Each piece renews the limit: with 30 s, a body whose pieces come 20 s apart can go on
        // for minutes.
        watchdog_.start(timeouts_.read);
        const QByteArray piece = reply_->readAll();
        return piece.isEmpty() ? true : Call(handlers_.onData, piece);
    }

    void Finish()
    {
        if (!reply_)
            return;
        const QNetworkReply::NetworkError error = reply_->error();
        // HTTP error statuses still deliver their head and body; the caller
        // judges the status.
        const bool transferFailed = error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
        // A 404 is ContentNotFoundError (203), above ContentAccessDenied (201), so the rest of its
        // body is read here and onDone gets no failure. A refused connection (1) skips the read
        // and ends as Network.
        if (!transferFailed && !ReadBody())
            return;
        std::optional<HttpFailure> failure;
        // Tested first, since a failed handshake is also a failed transfer and would otherwise be
        // reported as Network.
        if (tlsFailed_ || error == QNetworkReply::SslHandshakeFailedError)
            failure = HttpFailure::Tls;
        else if (transferFailed)
            failure = HttpFailure::Network;
        Complete(failure);
    }

    void Complete(std::optional<HttpFailure> failure)
    {
        // Taken out before Stop clears the handlers. It runs last, when the request has already
        // stopped and can report no second end.
        auto onDone = std::move(handlers_.onDone);
        Stop();
        if (onDone)
            onDone(failure);
    }

    void Stop()
    {
        watchdog_.stop();
        if (!reply_)
            return;
        QNetworkReply* reply = reply_;
        reply_ = nullptr;
        // Disconnected first, because abort makes the reply emit finished. The deletion is
        // deferred, as Stop may be running inside one of the reply's own signals.
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
        handlers_ = {};
    }

    QPointer<QNetworkReply> reply_;
    HttpHandlers handlers_;
    HttpTimeouts timeouts_;
    QTimer watchdog_;
    bool headSent_ = false;
    bool tlsFailed_ = false;
};

} // namespace

QtHttpClient::QtHttpClient(HttpTimeouts timeouts)
    : timeouts_(timeouts)
{
    manager_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    manager_.setAutoDeleteReplies(false);
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}

std::unique_ptr<HttpRequest> QtHttpClient::Get(const QUrl& url, HttpHandlers handlers)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Added to the default configuration, so the system's authorities still count.
    if (!extraAuthorities_.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(extraAuthorities_);
        request.setSslConfiguration(tls);
    }
    return std::make_unique<QtHttpRequest>(manager_.get(request), std::move(handlers), timeouts_);
}

} // namespace tessaly::platform
