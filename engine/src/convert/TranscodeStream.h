#pragma once
// A stream that is decoded, filtered and encoded again.

#include "AudioChunker.h"
#include "ConvertOptions.h"
#include "FilterPipe.h"
#include "OutputFile.h"
#include "StreamPipe.h"
#include "VideoSync.h"

#include <functional>
#include <optional>

namespace tessaly::engine::convert {

class TranscodeStream final : public StreamPipe {
public:
    // Called with every video frame about to be encoded; writes the picture
    // to encode into `painted`, whose buffers are allocated to the same
    // format and size. False (with a text) fails the task.
    using FrameHook
        = std::function<bool(const AVFrame& frame, AVFrame& painted, std::int64_t timeUs, std::string& errorText)>;

    TranscodeStream(const AVStream& input, OutputFile& output, const StreamTiming& timing);
    // What the video side needs beyond the options.
    struct VideoTiming {
        // The input's (guessed) frame rate.
        AVRational sourceRate { 0, 1 };
        VideoSyncMethod sync = VideoSyncMethod::Cfr;
    };

    // Opens decoder, filters and encoder and adds the output stream.
    bool setUp(
        const AVCodec& encoder, const OutputSettings& settings, const VideoTiming& videoTiming, std::string& errorText);
    void setFrameHook(FrameHook hook) { hook_ = std::move(hook); }

    int inputIndex() const override { return input_->index; }
    bool send(const AVPacket& packet, std::string& errorText) override;
    bool endInput(std::string& errorText) override;
    bool switchInput(const AVStream& input, const StreamTiming& timing, std::string& errorText) override;
    bool finish(std::string& errorText) override;
    bool done() const override { return done_; }
    std::int64_t positionUs() const override { return positionUs_; }
    int damagedPackets() const override { return damagedPackets_; }

private:
    bool video() const { return input_->codecpar->codec_type == AVMEDIA_TYPE_VIDEO; }
    bool openDecoder(std::string& errorText);
    // Filters that bring any picture or sound to what the encoder was
    // opened with, for an input that differs from the first.
    std::string toEncoderFormat() const;
    bool endFilters(std::string& errorText);
    bool configureFilters(const AVFrame* frame, const std::string& chain, std::string& errorText);
    bool matchesFilterInput(const AVFrame& frame) const;
    bool receiveDecoded(std::string& errorText);
    bool filterFrame(AVFrame& frame, std::string& errorText);
    bool drainFilters(std::string& errorText);
    // A filtered frame (nullptr at the end) on its way to the encoder.
    bool deliver(AVFrame* frame, std::string& errorText);
    bool deliverVideo(AVFrame* frame, std::string& errorText);
    bool encodeChunks(bool last, std::string& errorText);
    double tickDuration(const AVFrame* frame) const;
    bool encode(AVFrame* frame, std::string& errorText);

    const AVStream* input_;
    OutputFile& output_;
    StreamTiming timing_;
    AVRational sourceTimeBase_ { 1, 1 };
    av::CodecContextPtr decoder_;
    av::CodecContextPtr encoder_;
    FilterPipe filters_;
    std::string chain_;
    int filterThreads_ = 0;
    const OutputSettings* settings_ = nullptr;
    const AVCodec* codec_ = nullptr;
    AudioChunker chunker_;
    av::FramePtr chunk_ = av::makeFrame();
    VideoSourceFormat videoSource_;
    AudioSourceFormat audioSource_;
    AVStream* stream_ = nullptr;
    FrameHook hook_;
    av::FramePtr decoded_ = av::makeFrame();
    av::FramePtr filtered_ = av::makeFrame();
    VideoSync sync_ { VideoSyncMethod::Cfr };
    // The picture last handed on, for repeats.
    av::FramePtr previous_ = av::makeFrame();
    bool userFilters_ = false;
    std::optional<std::int64_t> endPts_;
    av::PacketPtr packet_ = av::makePacket();
    std::int64_t positionUs_ = 0;
    int damagedPackets_ = 0;
    bool filtersEnded_ = false;
    // The end of the graph was asked for (input ended), not reached by
    // the output window closing.
    bool endPushed_ = false;
    bool inputEnded_ = false;
    bool done_ = false;
};

} // namespace tessaly::engine::convert
