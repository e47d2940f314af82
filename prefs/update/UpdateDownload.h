#pragma once
// Downloads the offered files one after the other into a staging folder,
// never over the program's own files. Each file is written under a
// temporary name and renamed when its announced length has arrived; on a
// failure or a cancel everything staged so far is removed again.

#include "UpdateOffer.h"
#include "UpdateSignature.h"
#include "http/HttpClient.h"

#include <QObject>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace tessaly::update {

// Larger files fail the update whatever the server announces.
inline constexpr qint64 kMaxUpdateFileBytes = qint64 { 512 } * 1024 * 1024;

enum class DownloadOutcome {
    Finished,
    Cancelled,
    // No answer, or an answer without a length or with an error status.
    NoLength,
    // The file did not arrive as announced, was too large or could not be
    // written.
    Failed,
    // A file is not the one the signed descriptor names (its SHA-256
    // differs): the whole update is refused.
    Tampered,
};

struct DownloadProgress {
    // 1-based.
    int entry = 1;
    int entries = 0;
    qint64 receivedBytes = 0;
    qint64 totalBytes = 0;
};

class UpdateDownload : public QObject {
    Q_OBJECT

public:
    struct Handlers {
        std::function<void(const DownloadProgress&)> onProgress;
        // From the event loop, once; the download may be destroyed there.
        std::function<void(DownloadOutcome)> onFinished;
    };

    UpdateDownload(platform::HttpClient& http, std::vector<OfferedFile> files, std::filesystem::path stagingFolder,
        Handlers handlers);
    // An unfinished download is cancelled, its staged files removed.
    ~UpdateDownload() override;

    // Empties the staging folder and starts with the first file.
    void Start();
    // The abort flag: stops at once and removes what was staged.
    void Cancel();

    // The staged files in download order, complete once Finished.
    const std::vector<std::filesystem::path>& StagedFiles() const { return staged_; }
    const std::filesystem::path& StagingFolder() const { return stagingFolder_; }

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void StartEntry();
    void OnHead(const platform::HttpHead& head);
    void OnData(const QByteArray& piece);
    void OnDone(std::optional<platform::HttpFailure> failure);
    void Finish(DownloadOutcome outcome);
    void RemoveStaged();
    // The request is destroyed from the event loop, not inside its handler.
    void RetireRequest();
    std::filesystem::path StagedPath() const;
    std::filesystem::path PartPath() const;

    platform::HttpClient& http_;
    std::vector<OfferedFile> files_;
    std::filesystem::path stagingFolder_;
    Handlers handlers_;
    std::unique_ptr<platform::HttpRequest> request_;
    std::unique_ptr<std::FILE, FileCloser> part_;
    // Of the file being received.
    std::unique_ptr<Sha256> digest_;
    std::vector<std::filesystem::path> staged_;
    std::size_t current_ = 0;
    qint64 announced_ = 0;
    qint64 received_ = 0;
    bool headSeen_ = false;
    bool finished_ = false;
};

} // namespace tessaly::update
