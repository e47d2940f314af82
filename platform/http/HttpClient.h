#pragma once
// Plain GET requests that never block the caller: the answer arrives in
// pieces through handlers called on the thread that made the request (the
// main thread), from its event loop, never from inside Get itself.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace tessaly::platform {

enum class HttpFailure {
    // Refused connection, unknown host, broken transfer.
    Network,
    // The server's certificate was not trusted or the handshake failed.
    Tls,
    // No answer within the connection time-out, or silence longer than the
    // read time-out.
    Timeout,
};

struct HttpHead {
    int status = 0;
    // Absent when the server gave no Content-Length.
    std::optional<qint64> contentLength;
};

struct HttpHandlers {
    // Once, before any data.
    std::function<void(const HttpHead&)> onHead;
    // Each piece of the body as it arrives.
    std::function<void(const QByteArray&)> onData;
    // Once at the end: nothing on success, else why it failed.
    std::function<void(std::optional<HttpFailure>)> onDone;
};

// A running request. Destroying it or Abort stops it; no handler runs after
// that. A handler may Abort its own request but must leave destroying it
// until the handler has returned (the owner hands it to the event loop).
class HttpRequest {
public:
    virtual ~HttpRequest() = default;
    virtual void Abort() = 0;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual std::unique_ptr<HttpRequest> Get(const QUrl& url, HttpHandlers handlers) = 0;
};

} // namespace tessaly::platform
