/*
 * Passes the decoder operations on to one probe session that the engine creates on first need.
 * Operations that may start work get it through session(), while the const queries and ProbeClose
 * use only a session that already exists. Without one, the results are false, zero or empty
 * values.
 */
#include "TFFDecoder.h"

namespace tessaly::engine {

namespace {

constexpr const char* kEngineNotLoaded = "media engine not loaded.";

} // namespace

TFFDecoder::TFFDecoder() = default;
TFFDecoder::~TFFDecoder() = default;

// Creates the session once and keeps it for later calls. A failure stores only the error text and
// leaves session_ null, so the next call tries again and succeeds if the engine has been loaded
// meanwhile.
ProbeSession* TFFDecoder::session()
{
    if (!session_) {
        const EngineApi* api = EngineLibrary::instance().api();
        if (!api || !api->createProbeSession) {
            notLoadedError_ = kEngineNotLoaded;
            return nullptr;
        }
        session_ = api->createProbeSession();
    }
    return session_.get();
}

bool TFFDecoder::ProbeOpen(const std::string& path, const std::string& forcedFormat)
{
    ProbeSession* probe = session();
    return probe && probe->open(path, forcedFormat);
}

// Closes the file but keeps the session object, so a later ProbeOpen reuses it and ProbeLastError
// still asks it.
void TFFDecoder::ProbeClose()
{
    if (session_)
        session_->close();
}

// Before any operation has asked for a session this is empty, even with no engine loaded, because
// only session() fills notLoadedError_.
std::string TFFDecoder::ProbeLastError() const
{
    return session_ ? session_->lastError() : notLoadedError_;
}

EngineMessage TFFDecoder::ProbeLastFailure() const
{
    const EngineApi* api = EngineLibrary::instance().api();
    if (session_ && api)
        return api->probeFailure(*session_);
    // With no session there is nothing for the engine to classify, so the plain text travels as a
    // Text message.
    return { .kind = EngineMessageKind::Text, .detail = ProbeLastError() };
}

std::string TFFDecoder::ProbeReport()
{
    ProbeSession* probe = session();
    return probe ? probe->report() : std::string();
}

TFileInfo TFFDecoder::ProbeFileInfo()
{
    ProbeSession* probe = session();
    return probe ? probe->fileInfo() : TFileInfo {};
}

TVideoStreamInfo TFFDecoder::ProbeVideoInfo(int streamIndex)
{
    ProbeSession* probe = session();
    return probe ? probe->videoInfo(streamIndex) : TVideoStreamInfo {};
}

TAudioStreamInfo TFFDecoder::ProbeAudioInfo(int streamIndex)
{
    ProbeSession* probe = session();
    return probe ? probe->audioInfo(streamIndex) : TAudioStreamInfo {};
}

TStreamList TFFDecoder::ProbeStreamList()
{
    ProbeSession* probe = session();
    return probe ? probe->streamList() : TStreamList {};
}

int TFFDecoder::ProbeVideoCount() const
{
    return session_ ? session_->videoCount() : 0;
}

int TFFDecoder::ProbeAudioCount() const
{
    return session_ ? session_->audioCount() : 0;
}

bool TFFDecoder::ProbeSeek(int flags, std::int64_t positionUs)
{
    ProbeSession* probe = session();
    return probe && probe->seek(flags, positionUs);
}

bool TFFDecoder::ProbeDecodeFrame(int streamIndex)
{
    ProbeSession* probe = session();
    return probe && probe->decodeFrame(streamIndex);
}

bool TFFDecoder::ProbeCopyFrame(Bitmap24& target)
{
    ProbeSession* probe = session();
    return probe && probe->copyFrame(target);
}

bool TFFDecoder::ProbeEndOfStream() const
{
    return session_ && session_->endOfStream();
}

} // namespace tessaly::engine
