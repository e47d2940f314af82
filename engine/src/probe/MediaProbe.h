#pragma once
// The engine's prober: one analysed input, its report and records, and a
// video decoder that runs on demand for frame grabbing.

#include "av/FrameBitmapConverter.h"
#include "av/SecureInput.h"
#include "tessaly/engine/ProbeSession.h"

namespace tessaly::engine {

class MediaProbe final : public ProbeSession {
public:
    bool open(const std::string& path, const std::string& forcedFormat) override;
    void close() override;
    bool isOpen() const override { return input_.get() != nullptr; }
    const std::string& lastError() const override { return lastError_; }
    // lastError() as a kind and its fields (see EngineApi::probeFailure).
    EngineMessage lastFailure() const;

    std::string report() override;
    TFileInfo fileInfo() override;
    TVideoStreamInfo videoInfo(int streamIndex) override;
    TAudioStreamInfo audioInfo(int streamIndex) override;
    int videoCount() const override { return countOf(AVMEDIA_TYPE_VIDEO); }
    int audioCount() const override { return countOf(AVMEDIA_TYPE_AUDIO); }
    TStreamList streamList() override;

    bool seek(int flags, std::int64_t positionUs) override;
    bool decodeFrame(int streamIndex) override;
    bool copyFrame(Bitmap24& target) override;
    bool endOfStream() const override { return endOfStream_; }

private:
    int countOf(AVMediaType type) const;
    // The stream of that type for the index (-1: the first), or -1 with
    // lastError_ set.
    int resolveStream(int streamIndex, AVMediaType type);
    bool prepareDecoder(int streamIndex);
    bool fail(std::string text);

    av::SecureInput input_;
    // Set once a seek or a decode has moved the input from where its open
    // left it; only an input still as opened is handed to a conversion.
    bool inputMoved_ = false;
    std::string path_;
    std::int64_t fileSizeBytes_ = -1;
    std::string lastError_;
    // The prober's own failures of an open.
    av::FailureNote note_;

    av::CodecContextPtr decoder_;
    int decoderStream_ = -1;
    av::PacketPtr packet_ = av::makePacket();
    av::FramePtr frame_ = av::makeFrame();
    // The last picture handed out; receiving into frame_ clears frame_.
    av::FramePtr picture_ = av::makeFrame();
    bool frameReady_ = false;
    bool draining_ = false;
    bool endOfStream_ = false;
    av::FrameBitmapConverter converter_;
};

} // namespace tessaly::engine
