#pragma once
// One libavfilter graph between a decoder and an encoder: a buffer source
// fed with decoded frames, the chain, and a sink the encoder pulls from.

#include "av/AvPointers.h"

#include <string>

namespace tessaly::engine::convert {

// What the frames entering the graph look like.
struct VideoSourceFormat {
    int width = 0;
    int height = 0;
    AVPixelFormat pixelFormat = AV_PIX_FMT_NONE;
    AVRational sampleAspect { 0, 1 };
    AVRational timeBase { 1, 25 };
    AVRational frameRate { 0, 1 };
};

struct AudioSourceFormat {
    int sampleRate = 0;
    AVSampleFormat sampleFormat = AV_SAMPLE_FMT_NONE;
    AVChannelLayout layout {};
    AVRational timeBase { 1, 44100 };
};

class FilterPipe {
public:
    // chain: filters joined by ","; empty passes frames through. threads 0
    // lets libavfilter choose.
    bool configureVideo(const VideoSourceFormat& source, const std::string& chain, int threads, std::string& errorText);
    bool configureAudio(const AudioSourceFormat& source, const std::string& chain, int threads, std::string& errorText);
    bool configured() const { return graph_ != nullptr; }

    // Hands the frame's reference to the graph; nullptr marks the end.
    int push(AVFrame* frame);
    // 0 with a frame, AVERROR(EAGAIN) when more input is needed, AVERROR_EOF
    // at the end.
    int pull(AVFrame* frame);

    AVFilterContext* sink() const { return sink_; }

private:
    bool build(const char* sourceName, const std::string& sourceArgs, const char* sinkName, const std::string& chain,
        int threads, std::string& errorText);

    av::FilterGraphPtr graph_;
    AVFilterContext* source_ = nullptr;
    AVFilterContext* sink_ = nullptr;
};

} // namespace tessaly::engine::convert
