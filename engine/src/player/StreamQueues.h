#pragma once
// What passes between the player's threads: packets from the demuxer to a
// decoder, decoded pictures to the presenter, converted samples to the
// audio device. Times are microseconds from the start of the media.

#include "SerialQueue.h"
#include "av/AvPointers.h"

#include <cstdint>
#include <vector>

namespace tessaly::engine::player {

// A null packet marks the end of the stream: the decoder drains.
using PacketQueue = SerialQueue<av::PacketPtr>;

struct VideoFrame {
    av::FramePtr frame;
    std::int64_t ptsUs = 0;
    std::int64_t durationUs = 0;
};
using FrameQueue = SerialQueue<VideoFrame>;

// Interleaved signed 16-bit samples in the audio device's format.
struct AudioChunk {
    std::vector<std::int16_t> samples;
    std::int64_t ptsUs = 0;
};
using AudioQueue = SerialQueue<AudioChunk>;

// A stream timestamp in microseconds from the media's start; startUs is
// the container's start time.
inline std::int64_t streamTimeUs(std::int64_t timestamp, AVRational timeBase, std::int64_t startUs)
{
    return av_rescale_q(timestamp, timeBase, AVRational { 1, 1'000'000 }) - startUs;
}

} // namespace tessaly::engine::player
