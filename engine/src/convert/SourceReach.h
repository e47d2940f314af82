#pragma once
// Whether a source ran out before the length its own header states. A
// partial download or a copy broken off reads to its end like a whole file,
// only sooner, and converts to a short output that would pass for whole.

extern "C" {
#include <libavformat/avformat.h>
}

#include <cstdint>
#include <optional>

namespace tessaly::engine::convert {

// The length the file's header states, from its start; none where the
// demuxer only estimated one: from the bit rate (an MP3 without a frame
// count), or from the last timestamps it found (MPEG transport and program
// streams), which says nothing of what is missing.
std::optional<std::int64_t> statedLengthUs(const AVFormatContext& format);

// How far one input was read: the furthest packet end over its picture and
// sound streams (over all its streams when it has neither), in microseconds
// from the input's start, and whether the reading met the end of its data
// (rather than the end of the task's window or a stop). A subtitle's packet
// lies in the file at its start but reaches to the end of its display, so
// one near the break would hide the cut, or name the wrong place.
class SourceReach {
public:
    explicit SourceReach(const AVFormatContext& format);

    void note(const AVPacket& packet);
    void noteEndOfData() { endOfData_ = true; }
    bool metEndOfData() const { return endOfData_; }
    std::int64_t reachedUs() const { return reachedUs_; }

private:
    const AVFormatContext& format_;
    std::int64_t startUs_ = 0;
    bool hasPictureOrSound_ = false;
    std::int64_t reachedUs_ = 0;
    bool endOfData_ = false;
};

// The data ended short of where the task would have ended in the source
// (the stated length, or the end of the task's window when that comes
// sooner): by more than 5 % of the span from fromUs and by more than half a
// second, so that the rounding of a header or a last frame's length is
// never taken for a cut.
bool endedShort(std::int64_t fromUs, std::int64_t reachedUs, std::int64_t expectedEndUs);

} // namespace tessaly::engine::convert
