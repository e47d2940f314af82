#pragma once
// The clip window's decisions as plain values: the track's time scale and
// where a time stands on it, the handles' drag rules, typed times, the
// range's texts and the estimated size of the clipped output.
//
// The track: both handles move between left positions kTrackLeft and
// kTrackRight, 399 pixels for the whole duration D. The scale is
// round(D / 399) microseconds per pixel, so a handle's time is a whole
// number of scale steps and the untouched end (399 steps) may lie a little
// past D.

#include "TTree.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly::clip {

constexpr int kTrackLeft = 22;
constexpr int kTrackRight = 421;
constexpr int kTrackSpan = kTrackRight - kTrackLeft;
// The handles never come closer than this, left edge to left edge.
constexpr int kHandleGap = 7;

// round(D / 399) microseconds per pixel, halves to even; 0 when D is not
// positive (a source without a known duration has no track).
std::int64_t ScaleUsPerPixel(std::int64_t durationUs);

// The left position that shows a time: round(t / (D / 399)) + 22, halves to
// even. kTrackLeft when D is not positive.
int HandleLeftAt(std::int64_t timeUs, std::int64_t durationUs);

// The time a handle at a left position stands for: (left - 22) × scale.
std::int64_t TimeAtHandle(int left, std::int64_t scaleUsPerPixel);

// The untouched range: from 0 to 399 × scale.
struct ClipRange {
    std::int64_t startUs = 0;
    std::int64_t endUs = 0;
    std::int64_t LengthUs() const { return endUs - startUs; }
    bool operator==(const ClipRange&) const = default;
};
ClipRange WholeRange(std::int64_t durationUs);

struct HandleLefts {
    int start = kTrackLeft;
    int end = kTrackRight;
    bool operator==(const HandleLefts&) const = default;
};

// Where a stored range puts the handles when the window opens; an end that
// would stand less than 6 pixels right of the start is put 6 pixels
// further right, so the two stay apart.
HandleLefts HandlesForRange(const ClipRange& range, std::int64_t durationUs);

// One drag step of the mouse by deltaX pixels over the start or the end
// handle: the moved handle's new left. The start stays right of
// kTrackLeft - 1 and the end left of kTrackRight + 1, and neither comes
// closer than kHandleGap to the other.
int DragStartHandle(const HandleLefts& handles, int deltaX);
int DragEndHandle(const HandleLefts& handles, int deltaX);

// The range bar between the handles.
struct RangeBar {
    int left = 0;
    int width = 0;
    bool operator==(const RangeBar&) const = default;
};
RangeBar RangeBarBetween(const HandleLefts& handles);

enum class MovedHandle { Start, End };
// Whether play-range is offered after a handle moved: enabled once the
// range is narrower than the track on the moved side, disabled when both
// handles are at the track's ends, otherwise left as it is (nullopt).
std::optional<bool> PlayRangeAfterMove(MovedHandle moved, const HandleLefts& handles);

// A typed time "h:m:s": the three parts split at ":" or blanks, each a
// decimal number with "." as the decimal point, every term rounded to whole
// microseconds (halves to even). nullopt for fewer or more parts, or a part
// that is not a number ("1:5", "00:0a:05").
std::optional<std::int64_t> ParseClipTime(std::string_view text);

// A typed start is taken when it lies before the range's end, a typed end
// when it lies after the start; typed times are not limited to D.
std::optional<ClipRange> WithTypedStart(const ClipRange& range, std::string_view text);
std::optional<ClipRange> WithTypedEnd(const ClipRange& range, std::string_view text);

// Width of the played bar inside the clip window's position slider:
// value - value × 0.075, rounded to the nearest integer, halves to even.
int ClipPlayBarWidth(int sliderValue);

// The three rows under a task's "Clip" row.
std::array<std::string, 3> ClipRowTexts(const ClipRange& range);

// The estimated size of the clipped output, "4.23 MB": the range's length
// at the task's video and audio bit rates (the source's where a rate is -1).
std::string ClipSizeText(const TTree& task);

} // namespace tessaly::clip
