#pragma once
// How many times each filtered picture goes to the encoder so the output
// keeps its frame rate: the same decisions the ffmpeg program (5.1) makes,
// so that frame counts and durations come out as that program's.

#include "av/AvPointers.h"

#include <array>
#include <cstdint>

namespace tessaly::engine::convert {

enum class VideoSyncMethod {
    // Timestamps kept as they are.
    Passthrough,
    // Constant rate: frames repeated or dropped.
    Cfr,
    // Constant rate, but no repeats to fill a late start.
    Vscfr,
    // Variable rate: frames only dropped when two land on one tick.
    Vfr,
};

// The method for a container, as the ffmpeg program picks it; an input
// holding only the one stream gets the variant without leading repeats.
VideoSyncMethod chooseVideoSync(const AVOutputFormat& container, bool inputHasOneStream);

class VideoSync {
public:
    explicit VideoSync(VideoSyncMethod method)
        : method_(method)
    {
    }

    struct Plan {
        // Leading copies of the previous picture, then the new one, in all
        // `frames` pictures.
        int repeatPrevious = 0;
        int frames = 0;
        // Ticks left out after the copies of the previous picture (skip()),
        // so the new one keeps its time although the gap is not filled.
        std::int64_t skipBeforeNew = 0;
    };
    // The most copies of one picture in a row, 0 for no limit. A source
    // that claims a picture per hour would otherwise have each repeated for
    // an hour of output; beyond the limit the gap stays in the timestamps.
    void setHoldLimit(int frames) { holdLimit_ = frames; }
    // For a picture at presentThen (in encoder ticks, fractional) that lasts
    // duration ticks.
    Plan plan(double presentThen, double duration);
    // At the end of the stream.
    Plan planFlush() const;

    // Timestamp of the next picture written, in encoder ticks.
    std::int64_t nextPts() const { return syncPts_; }
    void written() { ++syncPts_, ++frameNumber_; }
    void skip(std::int64_t ticks) { syncPts_ += ticks; }

private:
    void remember(int repeatPrevious);

    VideoSyncMethod method_;
    std::int64_t syncPts_ = 0;
    std::int64_t frameNumber_ = 0;
    std::array<int, 3> lastRepeats_ {};
    int holdLimit_ = 0;
};

} // namespace tessaly::engine::convert
