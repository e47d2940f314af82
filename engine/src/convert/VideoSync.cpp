/*
 * Decides how many times each picture is written, by comparing its time with syncPts_, the tick
 * the output has reached. plan() works out the counts and may itself move syncPts_; the caller
 * then writes the pictures, advancing the tick with written() and skip(). Each plan must be
 * carried out before the next is asked for. plan() also records its repeat count, from which
 * planFlush() judges the end of the stream.
 */
#include "VideoSync.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tessaly::engine::convert {

VideoSyncMethod chooseVideoSync(const AVOutputFormat& container, bool inputHasOneStream)
{
    if (std::strcmp(container.name, "avi") == 0)
        return VideoSyncMethod::Vfr;
    if (container.flags & AVFMT_VARIABLE_FPS)
        return (container.flags & AVFMT_NOTIMESTAMPS) ? VideoSyncMethod::Passthrough : VideoSyncMethod::Vfr;
    return inputHasOneStream ? VideoSyncMethod::Vscfr : VideoSyncMethod::Cfr;
}

VideoSync::Plan VideoSync::plan(double presentThen, double duration)
{
    double delta0 = presentThen - static_cast<double>(syncPts_);
    // Distance from the next tick to the picture's end. It is taken before the clipping below, so
    // a clipped picture counts only for the part still ahead.
    const double delta = delta0 + duration;
    Plan result { 0, 1 };

    // A picture that starts a little before its slot is clipped to it.
    if (delta0 < 0 && delta > 0 && method_ != VideoSyncMethod::Passthrough) {
        presentThen = static_cast<double>(syncPts_);
        delta0 = 0;
    }
    switch (method_) {
    case VideoSyncMethod::Vscfr:
    case VideoSyncMethod::Cfr: {
        double cfrDelta = delta;
        if (method_ == VideoSyncMethod::Vscfr && frameNumber_ == 0 && delta0 >= 0.5) {
            // Start where the first picture is instead of repeating it.
            cfrDelta = duration;
            delta0 = 0;
            syncPts_ = std::llrint(presentThen);
        }
        if (cfrDelta < -1.1) {
            result.frames = 0;
        } else if (cfrDelta > 1.1) {
            // With the next tick at 10, a picture at 12 lasting 1 gives delta0 2 and cfrDelta 3:
            // three frames, of which llrint(1.4) = 1 repeats the previous picture.
            result.frames = static_cast<int>(std::llrint(cfrDelta));
            if (delta0 > 1.1)
                result.repeatPrevious = static_cast<int>(std::llrint(delta0 - 0.6));
        }
        break;
    }
    case VideoSyncMethod::Vfr:
        // Between the two thresholds the picture simply takes the next tick.
        if (delta <= -0.6)
            result.frames = 0;
        else if (delta > 0.6)
            syncPts_ = std::llrint(presentThen);
        break;
    case VideoSyncMethod::Passthrough:
        syncPts_ = std::llrint(presentThen);
        break;
    }
    result.repeatPrevious = std::min(result.repeatPrevious, result.frames);
    if (holdLimit_ > 0) {
        if (result.repeatPrevious > holdLimit_) {
            // With a limit of 5, 21 frames with 19 repeats become 5 repeats, 14 ticks skipped and
            // the new picture twice, still starting at tick 19.
            result.skipBeforeNew = result.repeatPrevious - holdLimit_;
            result.frames -= static_cast<int>(result.skipBeforeNew);
            result.repeatPrevious = holdLimit_;
        }
        result.frames = std::min(result.frames, result.repeatPrevious + holdLimit_);
    }
    remember(result.repeatPrevious);
    return result;
}

VideoSync::Plan VideoSync::planFlush() const
{
    // The median of the last three repeat counts, all of the previous
    // picture.
    std::array<int, 3> last = lastRepeats_;
    std::sort(last.begin(), last.end());
    const int repeats = holdLimit_ > 0 ? std::min(last[1], holdLimit_) : last[1];
    return Plan { repeats, repeats };
}

void VideoSync::remember(int repeatPrevious)
{
    lastRepeats_[2] = lastRepeats_[1];
    lastRepeats_[1] = lastRepeats_[0];
    lastRepeats_[0] = repeatPrevious;
}

} // namespace tessaly::engine::convert
