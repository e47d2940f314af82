#pragma once
// The update check behind "Update Now" and the automatic check: fetch the
// descriptor without blocking, compare versions, show the server's message
// and either open its link or hand the checked files to the download.

#include "UpdateMessages.h"
#include "UpdateOffer.h"
#include "http/HttpClient.h"
#include "shell/Shell.h"

#include <QObject>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tessaly::update {

// The descriptor is read up to this size; a longer one is a failed fetch.
inline constexpr qint64 kMaxDescriptorBytes = 64 * 1024;

struct UpdateCheckServices {
    platform::HttpClient& http;
    platform::Shell& shell;
    UpdateMessenger messages;
    // Invalid when the server setting names no usable server.
    QUrl descriptorUrl;
    std::string localVersion;
    std::filesystem::path programFolder;
    // The key the descriptor's signature must verify with (64 hexadecimal
    // digits, Setup.ini [Update] Key).
    std::string publicKey;
    // The check is running: busy cursor and "Update Now" disabled.
    std::function<void(bool busy)> setBusy;
    // The user accepted a download offer of these files.
    std::function<void(std::vector<OfferedFile>)> download;
};

class UpdateCheck : public QObject {
    Q_OBJECT

public:
    explicit UpdateCheck(UpdateCheckServices services);
    ~UpdateCheck() override;

    // Starts a check unless one runs. fromDialog: the preferences dialog is
    // showing; without it every failure and "no update" stay silent.
    void Run(bool fromDialog);
    bool Running() const { return running_; }

private:
    void OnHead(const platform::HttpHead& head);
    void OnData(const QByteArray& piece);
    void OnDone(std::optional<platform::HttpFailure> failure);
    // Leaves the request's handlers before deciding, so the message boxes
    // run from the event loop.
    void Conclude(bool fetched);
    // A descriptor that would open a page or download files is acted on
    // only when its signature, fetched beside it, verifies.
    void FetchSignature();
    void Decide();
    void Refuse();
    void End();

    UpdateCheckServices services_;
    std::unique_ptr<platform::HttpRequest> request_;
    QByteArray descriptor_;
    QByteArray signature_;
    // Which of the two is being fetched.
    bool fetchingSignature_ = false;
    qint64 announced_ = -1;
    bool fromDialog_ = false;
    bool running_ = false;
    bool concluded_ = false;
};

} // namespace tessaly::update
