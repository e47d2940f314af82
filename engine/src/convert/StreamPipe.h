#pragma once
// One stream of the output, fed with the demuxed packets of one input
// stream: either copied or transcoded.

#include "av/AvPointers.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tessaly::engine::convert {

// Where the output window lies on the input's time line, in microseconds.
struct StreamTiming {
    // Subtracted from input timestamps: the input's start time plus the
    // input-side seek, so that 0 is the first instant the input offers.
    std::int64_t inputOffsetUs = 0;
    // Output-side -ss: decoded and dropped up to this point.
    std::int64_t startUs = 0;
    std::optional<std::int64_t> durationUs;
    // The input was sought: decoding starts at the key frame before the
    // point, and the frames up to it are dropped.
    bool sought = false;

    bool cuts() const { return sought || startUs > 0 || durationUs.has_value(); }
};

class StreamPipe {
public:
    virtual ~StreamPipe() = default;
    virtual int inputIndex() const = 0;
    // A packet of the input stream (timestamps in its time base).
    virtual bool send(const AVPacket& packet, std::string& errorText) = 0;
    // Writes out everything still buffered; called once at the end, also
    // when the task is stopped.
    virtual bool finish(std::string& errorText) = 0;
    // True once the stream has reached the end of its window.
    virtual bool done() const = 0;
    // End of the output written so far.
    virtual std::int64_t positionUs() const = 0;
    // Packets the decoder rejected as damaged.
    virtual int damagedPackets() const { return 0; }
};

} // namespace tessaly::engine::convert
