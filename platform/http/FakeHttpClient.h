#pragma once
// Scripted answers by address, for tests. Every answer arrives from the
// event loop, one piece per turn, as a network would deliver it; an
// address without an answer never answers.

#include "HttpClient.h"

#include <QHash>
#include <QList>
#include <QTimer>

#include <memory>

namespace tessaly::platform {

struct FakeHttpAnswer {
    HttpHead head { 200, std::nullopt };
    QList<QByteArray> pieces;
    // Set: the transfer ends with this failure after the pieces.
    std::optional<HttpFailure> failure;

    // A complete answer with its Content-Length, delivered in pieces of at
    // most pieceBytes.
    static FakeHttpAnswer Body(const QByteArray& body, qsizetype pieceBytes = 1024)
    {
        FakeHttpAnswer answer;
        answer.head.contentLength = body.size();
        for (qsizetype at = 0; at < body.size(); at += pieceBytes)
            answer.pieces.append(body.mid(at, pieceBytes));
        return answer;
    }
};

class FakeHttpClient : public HttpClient {
public:
    std::unique_ptr<HttpRequest> Get(const QUrl& url, HttpHandlers handlers) override
    {
        requested.append(url);
        auto request = std::make_unique<Request>(std::move(handlers));
        if (answers.contains(url))
            request->Play(answers.value(url));
        return request;
    }

    QHash<QUrl, FakeHttpAnswer> answers;
    QList<QUrl> requested;

private:
    class Request final : public HttpRequest {
    public:
        explicit Request(HttpHandlers handlers)
            : handlers_(std::move(handlers))
        {
            timer_.setInterval(0);
            QObject::connect(&timer_, &QTimer::timeout, [this] { Step(); });
        }

        void Play(FakeHttpAnswer answer)
        {
            answer_ = std::move(answer);
            timer_.start();
        }

        void Abort() override
        {
            timer_.stop();
            handlers_ = {};
        }

    private:
        // Head first, then one piece per turn, then the end. Handlers run
        // through copies, as one may abort this request.
        void Step()
        {
            const HttpHandlers handlers = handlers_;
            if (!headSent_) {
                headSent_ = true;
                if (handlers.onHead)
                    handlers.onHead(answer_.head);
            } else if (next_ < answer_.pieces.size()) {
                if (handlers.onData)
                    handlers.onData(answer_.pieces.at(next_++));
            } else {
                Abort();
                if (handlers.onDone)
                    handlers.onDone(answer_.failure);
            }
        }

        HttpHandlers handlers_;
        FakeHttpAnswer answer_;
        QTimer timer_;
        bool headSent_ = false;
        qsizetype next_ = 0;
    };
};

} // namespace tessaly::platform
