#pragma once
// One stream of the output, fed with the demuxed packets of one input
// stream: either copied or transcoded.

#include "av/AvPointers.h"
#include "av/FailureNote.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tessaly::engine::convert {

// How an input's timestamps map onto the output, in microseconds. The
// joined time line runs from 0 across all inputs of a task; the output
// window (-ss, -t) lies on it.
struct StreamTiming {
    // Subtracted from input timestamps to reach the joined time line: the
    // input's start time plus its input-side seek, less the length of the
    // inputs before it.
    std::int64_t inputOffsetUs = 0;
    // Output-side -ss: decoded and dropped up to this point.
    std::int64_t startUs = 0;
    std::optional<std::int64_t> durationUs;
    // Nothing before this point is kept: the output -ss, or where a sought
    // input begins (decoding starts at the key frame before the point).
    std::int64_t keepFromUs = 0;
    bool sought = false;

    bool cuts() const { return sought || startUs > 0 || durationUs.has_value(); }
};

class StreamPipe {
public:
    virtual ~StreamPipe() = default;
    virtual int inputIndex() const = 0;
    // A packet of the input stream (timestamps in its time base).
    virtual bool send(const AVPacket& packet, std::string& errorText) = 0;
    // The current input has ended: what it left in the decoder is handed
    // on; the output stays open for a further input.
    virtual bool endInput(std::string& errorText) = 0;
    // Goes on with a stream of the next input of a join.
    virtual bool switchInput(const AVStream& input, const StreamTiming& timing, std::string& errorText) = 0;
    // Writes out everything still buffered; called once at the end, also
    // when the task is stopped.
    virtual bool finish(std::string& errorText) = 0;
    // True once the stream has reached the end of its window.
    virtual bool done() const = 0;
    // End of the output written so far.
    virtual std::int64_t positionUs() const = 0;
    // Packets the decoder rejected as damaged.
    virtual int damagedPackets() const { return 0; }
    // Why the stream failed, where its failure has a kind of its own.
    virtual const av::FailureNote* failure() const { return nullptr; }
};

} // namespace tessaly::engine::convert
