#pragma once
// The video side of a transcoded stream: pictures are timed onto the
// output's frame rate (repeated or dropped as the ffmpeg program does) and
// may pass the per-frame hook before they are encoded.

#include "FramePainter.h"
#include "TranscodeStream.h"
#include "VideoSync.h"

#include <functional>
#include <memory>
#include <optional>

namespace tessaly::engine::convert {

class VideoTranscodeStream final : public TranscodeStream {
public:
    // Called with every video frame about to be encoded; writes the picture
    // to encode into `painted`, whose buffers are allocated to the same
    // format and size. False (with a text) fails the task.
    // It runs on a thread of its own, one picture at a time, in order.
    using FrameHook = FramePainter::Hook;

    // What the video side needs beyond the options.
    struct VideoTiming {
        // The input's (guessed) frame rate.
        AVRational sourceRate { 0, 1 };
        VideoSyncMethod sync = VideoSyncMethod::Cfr;
        // Turn the pictures upright as the display matrix asks (-noautorotate
        // leaves them as stored).
        bool upright = true;
    };

    VideoTranscodeStream(
        const AVStream& input, OutputFile& output, const StreamTiming& timing, const VideoTiming& videoTiming);
    void setFrameHook(FrameHook hook) { painter_ = std::make_unique<FramePainter>(std::move(hook)); }

private:
    void takeSourceFormat(const AVCodecContext& decoder) override;
    AVRational sourceTimeBase() const override { return source_.timeBase; }
    std::string settingsChain() const override;
    std::string toEncoderFormat() const override;
    bool configureGraph(const AVFrame* frame, const std::string& chain, std::string& errorText) override;
    bool matchesFilterInput(const AVFrame& frame) const override;
    bool openEncoder(const AVCodec& encoder, bool globalHeader, std::string& errorText) override;
    void describeOutput(AVStream& stream) const override;
    bool deliver(AVFrame& frame, std::string& errorText) override { return deliverPicture(&frame, errorText); }
    bool flushDelivered(std::string& errorText) override
    {
        return deliverPicture(nullptr, errorText) && encodeLastPainted(errorText);
    }

    // A filtered picture, or nullptr at the end.
    bool deliverPicture(AVFrame* frame, std::string& errorText);
    double tickDuration(const AVFrame* frame) const;
    // Starts painting picture and encodes the picture painted before it.
    bool encodePainted(AVFrame& picture, std::string& errorText);
    bool encodeLastPainted(std::string& errorText);
    bool preparePainted(const AVFrame& picture, AVFrame& painted, std::string& errorText);

    VideoSourceFormat source_;
    VideoSync sync_;
    bool upright_ = true;
    // The picture last handed on, for repeats.
    av::FramePtr previous_ = av::makeFrame();
    // What the hook paints into: two frames kept from picture to picture,
    // one painted while the other is encoded.
    av::FramePtr spareCanvas_ = av::makeFrame();
    // Declared last: it is ended, and its picture finished, before the
    // frames it paints go.
    std::unique_ptr<FramePainter> painter_;
    std::optional<std::int64_t> endPts_;
};

} // namespace tessaly::engine::convert
