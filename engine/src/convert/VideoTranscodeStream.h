#pragma once
// The video side of a transcoded stream: pictures are timed onto the
// output's frame rate (repeated or dropped as the ffmpeg program does) and
// may pass the per-frame hook before they are encoded.

#include "TranscodeStream.h"
#include "VideoSync.h"

#include <functional>
#include <optional>

namespace tessaly::engine::convert {

class VideoTranscodeStream final : public TranscodeStream {
public:
    // Called with every video frame about to be encoded; writes the picture
    // to encode into `painted`, whose buffers are allocated to the same
    // format and size. False (with a text) fails the task.
    using FrameHook
        = std::function<bool(const AVFrame& frame, AVFrame& painted, std::int64_t timeUs, std::string& errorText)>;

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
    void setFrameHook(FrameHook hook) { hook_ = std::move(hook); }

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
    bool flushDelivered(std::string& errorText) override { return deliverPicture(nullptr, errorText); }

    // A filtered picture, or nullptr at the end.
    bool deliverPicture(AVFrame* frame, std::string& errorText);
    double tickDuration(const AVFrame* frame) const;
    bool encodePainted(AVFrame& picture, std::string& errorText);
    bool preparePainted(const AVFrame& picture, std::string& errorText);

    VideoSourceFormat source_;
    VideoSync sync_;
    bool upright_ = true;
    FrameHook hook_;
    // The picture last handed on, for repeats.
    av::FramePtr previous_ = av::makeFrame();
    // What the hook paints into, kept from picture to picture.
    av::FramePtr painted_ = av::makeFrame();
    std::optional<std::int64_t> endPts_;
};

} // namespace tessaly::engine::convert
