#pragma once
// A stream that is decoded, filtered and encoded again.

#include "ConvertOptions.h"
#include "FilterPipe.h"
#include "OutputFile.h"
#include "StreamPipe.h"

#include <functional>

namespace tessaly::engine::convert {

class TranscodeStream final : public StreamPipe {
public:
    // Called with every filtered video frame before it is encoded; may
    // change the picture in place. False (with a text) fails the task.
    using FrameHook = std::function<bool(AVFrame& frame, std::int64_t timeUs, std::string& errorText)>;

    TranscodeStream(const AVStream& input, OutputFile& output, const StreamTiming& timing);
    // Opens decoder, filters and encoder and adds the output stream.
    // sourceFrameRate is the input's (guessed) rate; outputFrameRate 0/1
    // leaves the frame timing as it comes.
    bool setUp(const AVCodec& encoder, const OutputSettings& settings, AVRational sourceFrameRate,
        AVRational outputFrameRate, std::string& errorText);
    void setFrameHook(FrameHook hook) { hook_ = std::move(hook); }

    int inputIndex() const override { return input_.index; }
    bool send(const AVPacket& packet, std::string& errorText) override;
    bool finish(std::string& errorText) override;
    bool done() const override { return done_; }
    std::int64_t positionUs() const override { return positionUs_; }
    int damagedPackets() const override { return damagedPackets_; }

private:
    bool video() const { return input_.codecpar->codec_type == AVMEDIA_TYPE_VIDEO; }
    bool configureFilters(const AVFrame* frame, const std::string& chain, std::string& errorText);
    bool matchesFilterInput(const AVFrame& frame) const;
    bool receiveDecoded(std::string& errorText);
    bool filterFrame(AVFrame& frame, std::string& errorText);
    bool drainFilters(std::string& errorText);
    bool encode(AVFrame* frame, std::string& errorText);

    const AVStream& input_;
    OutputFile& output_;
    StreamTiming timing_;
    AVRational sourceTimeBase_ { 1, 1 };
    av::CodecContextPtr decoder_;
    av::CodecContextPtr encoder_;
    FilterPipe filters_;
    std::string chain_;
    int filterThreads_ = 0;
    int audioFrameSize_ = 0;
    VideoSourceFormat videoSource_;
    AudioSourceFormat audioSource_;
    AVStream* stream_ = nullptr;
    FrameHook hook_;
    av::FramePtr decoded_ = av::makeFrame();
    av::FramePtr filtered_ = av::makeFrame();
    av::PacketPtr packet_ = av::makePacket();
    std::int64_t lastVideoPts_ = AV_NOPTS_VALUE;
    std::int64_t positionUs_ = 0;
    int damagedPackets_ = 0;
    bool filtersEnded_ = false;
    bool done_ = false;
};

} // namespace tessaly::engine::convert
