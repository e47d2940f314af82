/*
 * Runs an update check as a chain of event-loop steps. Run starts fetching the descriptor, the
 * request handlers lead to Conclude, and Conclude goes on from the event loop: to FetchSignature
 * after the descriptor, to Decide after the signature. Both fetches share the handlers, so
 * fetchingSignature_ chooses the body and the size limit, while concluded_ lets each fetch
 * conclude once. running_ holds off further checks until End clears it together with the bodies.
 */
#include "UpdateCheck.h"

#include "UpdateDescriptor.h"
#include "UpdateSignature.h"

#include <QCoreApplication>
#include <QTimer>

namespace tessaly::update {

UpdateCheck::UpdateCheck(UpdateCheckServices services)
    : services_(std::move(services))
{
}

UpdateCheck::~UpdateCheck() = default;

void UpdateCheck::Run(bool fromDialog)
{
    // A call during a check is dropped together with its fromDialog, so a silent check stays
    // silent.
    if (running_)
        return;
    running_ = true;
    concluded_ = false;
    fromDialog_ = fromDialog;
    descriptor_.clear();
    signature_.clear();
    fetchingSignature_ = false;
    // -1 means no accepted head yet: OnData then refuses a piece and OnDone counts the fetch as
    // failed.
    announced_ = -1;
    if (services_.setBusy)
        services_.setBusy(true);
    if (!services_.descriptorUrl.isValid()) {
        Conclude(false);
        return;
    }
    request_ = services_.http.Get(services_.descriptorUrl,
        { [this](const platform::HttpHead& head) { OnHead(head); }, [this](const QByteArray& piece) { OnData(piece); },
            [this](std::optional<platform::HttpFailure> failure) { OnDone(failure); } });
}

// The descriptor needs a success status and a length within bounds; its
// body is collected as it streams in and never beyond that bound.
void UpdateCheck::OnHead(const platform::HttpHead& head)
{
    const qint64 limit = fetchingSignature_ ? kMaxSignatureBytes : kMaxDescriptorBytes;
    if (head.status < 200 || head.status > 299 || !head.contentLength || *head.contentLength < 0
        || *head.contentLength > limit) {
        Conclude(false);
        return;
    }
    announced_ = *head.contentLength;
}

void UpdateCheck::OnData(const QByteArray& piece)
{
    QByteArray& body = fetchingSignature_ ? signature_ : descriptor_;
    // Tested before appending: with 100 bytes announced and 90 held, a piece of 10 fits and one of
    // 11 fails the fetch.
    if (body.size() + piece.size() > announced_) {
        Conclude(false);
        return;
    }
    body += piece;
}

void UpdateCheck::OnDone(std::optional<platform::HttpFailure> failure)
{
    const QByteArray& body = fetchingSignature_ ? signature_ : descriptor_;
    Conclude(!failure && announced_ >= 0 && body.size() == announced_);
}

void UpdateCheck::Conclude(bool fetched)
{
    if (concluded_)
        return;
    // Set before Abort, so a handler that still runs during or after the abort cannot conclude the
    // same fetch twice.
    concluded_ = true;
    if (request_) {
        request_->Abort();
        // This may run inside the request's own handler, so the request must outlive the call. The
        // shared pointer makes the lambda copyable, and the request goes when the timer lets go of
        // it.
        std::shared_ptr<platform::HttpRequest> retired(std::move(request_));
        QTimer::singleShot(0, [retired] {});
    }
    // With this as context, Qt drops the call if the check is destroyed first.
    QTimer::singleShot(0, this, [this, fetched] {
        if (fetched && fetchingSignature_) {
            Decide();
        } else if (fetched) {
            FetchSignature();
            // Skips End: the check stays busy during the second fetch.
            return;
        } else if (fetchingSignature_) {
            // A descriptor without a signature is not from our server.
            Refuse();
        } else if (fromDialog_) {
            services_.messages(QCoreApplication::translate("UpdateMessages", text::kNoConnection),
                UpdateMessageKind::Error, UpdateButtons::Ok);
        }
        End();
    });
}

void UpdateCheck::FetchSignature()
{
    const std::string_view text(descriptor_.constData(), static_cast<std::size_t>(descriptor_.size()));
    // Parsed before a signature is there, so only the verdict is used, to choose whether to fetch
    // one.
    const DescriptorVerdict verdict = ParseUpdateDescriptor(text, services_.localVersion).verdict;
    // Nothing to act on: no signature is needed to say so.
    if (verdict == DescriptorVerdict::NotNewer || verdict == DescriptorVerdict::NoDownloadTag) {
        fetchingSignature_ = true;
        Decide();
        End();
        return;
    }
    fetchingSignature_ = true;
    // Opens the handlers for the second fetch; with concluded_ still set, Conclude would return at
    // once and the check would never end.
    concluded_ = false;
    announced_ = -1;
    QUrl signatureUrl = services_.descriptorUrl;
    signatureUrl.setPath(signatureUrl.path() + QLatin1String(kSignatureEnding));
    request_ = services_.http.Get(signatureUrl,
        { [this](const platform::HttpHead& head) { OnHead(head); }, [this](const QByteArray& piece) { OnData(piece); },
            [this](std::optional<platform::HttpFailure> failure) { OnDone(failure); } });
}

void UpdateCheck::Decide()
{
    const std::string_view text(descriptor_.constData(), static_cast<std::size_t>(descriptor_.size()));
    const UpdateDescriptor descriptor = ParseUpdateDescriptor(text, services_.localVersion);
    const bool acts
        = descriptor.verdict == DescriptorVerdict::OpenLink || descriptor.verdict == DescriptorVerdict::Download;
    // Tested over the whole descriptor and before the first message box, so without a match
    // neither the server's text nor its link or files are used.
    if (acts
        && !SignatureMatches(text,
            std::string_view(signature_.constData(), static_cast<std::size_t>(signature_.size())),
            services_.publicKey)) {
        Refuse();
        return;
    }
    const QString message = QString::fromLatin1(descriptor.message);
    switch (descriptor.verdict) {
    case DescriptorVerdict::NotNewer:
        if (fromDialog_)
            services_.messages(QCoreApplication::translate("UpdateMessages", text::kNoUpdates),
                UpdateMessageKind::Information, UpdateButtons::Ok);
        return;
    case DescriptorVerdict::NoDownloadTag:
        return;
    case DescriptorVerdict::OpenLink: {
        // Only web pages: the desktop would also run other kinds of address.
        const QUrl link(QString::fromLatin1(descriptor.link), QUrl::StrictMode);
        if (!link.isValid() || (link.scheme() != QLatin1String("https") && link.scheme() != QLatin1String("http"))) {
            Refuse();
            return;
        }
        if (services_.messages(message, UpdateMessageKind::Information, UpdateButtons::OkCancel))
            services_.shell.Open(link.toString());
        return;
    }
    case DescriptorVerdict::Download: {
        // Checked before asking, so the user is not offered a download that would then be refused.
        std::optional<std::vector<OfferedFile>> files
            = CheckOffer(descriptor.entries, services_.descriptorUrl, services_.programFolder);
        if (!files) {
            Refuse();
            return;
        }
        if (services_.messages(message, UpdateMessageKind::Information, UpdateButtons::OkCancel)) {
            // The check ends before the download window shows, as the
            // button comes back while the window is up.
            End();
            services_.download(std::move(*files));
        }
        return;
    }
    }
}

// Speaks only in a dialog check and does not end the check; End follows in the step that Conclude
// queued.
void UpdateCheck::Refuse()
{
    if (fromDialog_)
        services_.messages(QCoreApplication::translate("UpdateMessages", text::kServerUnavailable),
            UpdateMessageKind::Warning, UpdateButtons::Ok);
}

void UpdateCheck::End()
{
    if (!running_)
        return;
    running_ = false;
    descriptor_.clear();
    signature_.clear();
    if (services_.setBusy)
        services_.setBusy(false);
}

} // namespace tessaly::update
