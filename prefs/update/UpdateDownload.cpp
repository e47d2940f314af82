/*
 * Fetches a list of files one at a time, driven by the request's handlers. StartEntry requests
 * files_[current_], OnHead opens the temporary file, OnData writes and hashes, and OnDone checks,
 * renames and moves on to the next entry until the list is used up. Apart from destruction, a
 * download ends through Finish, and finished_ then makes OnDone and Cancel do nothing. A file
 * counts as staged only after its length and digest have matched.
 */
#include "UpdateDownload.h"

#include <QTimer>

namespace tessaly::update {

namespace fs = std::filesystem;

UpdateDownload::UpdateDownload(
    platform::HttpClient& http, std::vector<OfferedFile> files, fs::path stagingFolder, Handlers handlers)
    : http_(http)
    , files_(std::move(files))
    , stagingFolder_(std::move(stagingFolder))
    , handlers_(std::move(handlers))
{
}

UpdateDownload::~UpdateDownload()
{
    // After Finished the staged files must stay for the updater; after another outcome Finish has
    // already removed them.
    if (!finished_)
        RemoveStaged();
}

void UpdateDownload::Start()
{
    std::error_code error;
    fs::remove_all(stagingFolder_, error);
    fs::create_directories(stagingFolder_, error);
    if (error) {
        Finish(DownloadOutcome::Failed);
        return;
    }
    StartEntry();
}

void UpdateDownload::Cancel()
{
    if (!finished_)
        Finish(DownloadOutcome::Cancelled);
}

fs::path UpdateDownload::StagedPath() const
{
    return stagingFolder_ / files_[current_].relativePath;
}

fs::path UpdateDownload::PartPath() const
{
    fs::path part = StagedPath();
    part += ".part";
    return part;
}

void UpdateDownload::StartEntry()
{
    if (current_ == files_.size()) {
        Finish(DownloadOutcome::Finished);
        return;
    }
    headSeen_ = false;
    announced_ = 0;
    received_ = 0;
    request_ = http_.Get(files_[current_].url,
        { [this](const platform::HttpHead& head) { OnHead(head); }, [this](const QByteArray& piece) { OnData(piece); },
            [this](std::optional<platform::HttpFailure> failure) { OnDone(failure); } });
}

void UpdateDownload::OnHead(const platform::HttpHead& head)
{
    headSeen_ = true;
    if (head.status < 200 || head.status > 299 || !head.contentLength) {
        Finish(DownloadOutcome::NoLength);
        return;
    }
    announced_ = *head.contentLength;
    // Exactly 512 MiB passes, one byte more fails.
    if (announced_ < 0 || announced_ > kMaxUpdateFileBytes) {
        Finish(DownloadOutcome::Failed);
        return;
    }
    std::error_code error;
    fs::create_directories(StagedPath().parent_path(), error);
    // "x": the name is claimed exclusively; the staging folder was emptied,
    // so an existing file is someone else's.
    part_.reset(std::fopen(PartPath().c_str(), "wbx"));
    if (error || !part_) {
        Finish(DownloadOutcome::Failed);
        return;
    }
    digest_ = std::make_unique<Sha256>();
    if (handlers_.onProgress)
        handlers_.onProgress({ static_cast<int>(current_) + 1, static_cast<int>(files_.size()), 0, announced_ });
}

void UpdateDownload::OnData(const QByteArray& piece)
{
    if (!part_)
        return;
    // Tested before writing: with 10 bytes announced and 8 received, a piece of 3 fails and never
    // reaches the file. A short write, as on a full disk, fails too.
    if (received_ + piece.size() > announced_
        || std::fwrite(piece.constData(), 1, static_cast<std::size_t>(piece.size()), part_.get())
            != static_cast<std::size_t>(piece.size())) {
        Finish(DownloadOutcome::Failed);
        return;
    }
    received_ += piece.size();
    digest_->Add(piece.constData(), static_cast<std::size_t>(piece.size()));
    // Last step, so a handler that calls Cancel leaves nothing here working on the closed file.
    if (handlers_.onProgress)
        handlers_.onProgress(
            { static_cast<int>(current_) + 1, static_cast<int>(files_.size()), received_, announced_ });
}

void UpdateDownload::OnDone(std::optional<platform::HttpFailure> failure)
{
    if (finished_)
        return;
    if (failure) {
        Finish(headSeen_ ? DownloadOutcome::Failed : DownloadOutcome::NoLength);
        return;
    }
    // Flushing brings write errors out before the rename, as FileCloser drops the result of
    // fclose. part_ is null when no head was accepted, so 0 of 0 bytes does not pass as complete.
    const bool complete = received_ == announced_ && part_ && std::fflush(part_.get()) == 0;
    part_.reset();
    // Checked before the file takes its name: a file that is not the one
    // the descriptor names is never staged.
    if (complete && (!digest_ || digest_->HexDigest() != files_[current_].sha256)) {
        Finish(DownloadOutcome::Tampered);
        return;
    }
    std::error_code error;
    if (complete)
        fs::rename(PartPath(), StagedPath(), error);
    if (!complete || error) {
        Finish(DownloadOutcome::Failed);
        return;
    }
    // StagedPath depends on current_, so the path is recorded before current_ moves on.
    staged_.push_back(StagedPath());
    ++current_;
    // StartEntry overwrites request_; without this the finished request would be destroyed inside
    // its own handler.
    RetireRequest();
    StartEntry();
}

void UpdateDownload::Finish(DownloadOutcome outcome)
{
    // Set first, so an OnDone caused by the abort returns at once.
    finished_ = true;
    RetireRequest();
    part_.reset();
    if (outcome != DownloadOutcome::Finished)
        RemoveStaged();
    QTimer::singleShot(0, this, [this, outcome] {
        if (handlers_.onFinished)
            handlers_.onFinished(outcome);
    });
}

void UpdateDownload::RetireRequest()
{
    if (!request_)
        return;
    request_->Abort();
    std::shared_ptr<platform::HttpRequest> retired(std::move(request_));
    QTimer::singleShot(0, [retired] {});
}

void UpdateDownload::RemoveStaged()
{
    // The destructor can come here with the file still open, so it is closed before its folder
    // goes.
    part_.reset();
    std::error_code error;
    fs::remove_all(stagingFolder_, error);
    staged_.clear();
}

} // namespace tessaly::update
