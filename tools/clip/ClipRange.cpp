/*
 * Converts between times and handle positions, limits drag steps, reads typed times and builds the
 * range's texts. The functions keep no state: each takes plain values and returns new ones, and an
 * empty optional tells the caller to leave things as they are. Positions come from the exact pixel
 * length but times from the rounded scale, so a trip there and back moves a time onto a scale
 * step: with a duration of 185,000,000, time 60,000,000 stands at left 151, which reads back as
 * 59,812,011.
 */
#include "ClipRange.h"

#include "PanelRules.h"
#include "tessaly/common/TimeText.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace tessaly::clip {

namespace {

// Rounds to the nearest whole number, halves to even (the default rounding
// mode, which nothing in the program changes).
std::int64_t RoundHalfEven(double value)
{
    return static_cast<std::int64_t>(std::nearbyint(value));
}

// The parts are views into text, so they are valid only as long as the caller's characters are.
std::vector<std::string_view> SplitTimeParts(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    // The loop runs one step past the last character, so the end of the text closes the last part
    // like a separator.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ':' && text[i] != ' ')
            continue;
        // Separators side by side make no empty part.
        if (i > begin)
            parts.push_back(text.substr(begin, i - begin));
        begin = i + 1;
    }
    return parts;
}

// Digits with at most one decimal point; no sign, exponent or words such as
// "inf", which a number reader would otherwise take.
std::optional<double> ReadTimePart(std::string_view part)
{
    bool digit = false;
    int points = 0;
    for (const char c : part) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
    }
    // ".5" and "5." pass, while "." alone has no digit and is refused here.
    if (!digit || points > 1)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc() || end != part.data() + part.size())
        return std::nullopt;
    return value;
}

} // namespace

std::int64_t ScaleUsPerPixel(std::int64_t durationUs)
{
    if (durationUs <= 0)
        return 0;
    // 399 is odd, so a remainder is never exactly half way.
    const std::int64_t whole = durationUs / kTrackSpan;
    // Integer arithmetic keeps this exact: a duration of 1000 gives 2 with remainder 202, and 404
    // > 399 rounds it up to 3, so the untouched end lies at 1197.
    return 2 * (durationUs % kTrackSpan) > kTrackSpan ? whole + 1 : whole;
}

int HandleLeftAt(std::int64_t timeUs, std::int64_t durationUs)
{
    if (durationUs <= 0)
        return kTrackLeft;
    const double pixels = static_cast<double>(timeUs) / (static_cast<double>(durationUs) / kTrackSpan);
    // The result is not limited to the track: a time past the duration gives a left beyond
    // kTrackRight, and the caller has to clamp it before showing it.
    return static_cast<int>(RoundHalfEven(pixels)) + kTrackLeft;
}

std::int64_t TimeAtHandle(int left, std::int64_t scaleUsPerPixel)
{
    return static_cast<std::int64_t>(left - kTrackLeft) * scaleUsPerPixel;
}

ClipRange WholeRange(std::int64_t durationUs)
{
    return { 0, kTrackSpan * ScaleUsPerPixel(durationUs) };
}

HandleLefts HandlesForRange(const ClipRange& range, std::int64_t durationUs)
{
    HandleLefts handles { HandleLeftAt(range.startUs, durationUs), HandleLeftAt(range.endUs, durationUs) };
    if (handles.end - handles.start < 6)
        handles.end += 6;
    return handles;
}

int DragStartHandle(const HandleLefts& handles, int deltaX)
{
    const int wanted = handles.start + deltaX;
    int left = handles.start;
    // A step that would leave the track is dropped whole, not cut short: from 100, a delta of -90
    // leaves the handle at 100.
    if (wanted >= kTrackLeft && handles.start < handles.end - 6)
        left = wanted;
    // A step too close to the end lands exactly kHandleGap before it: with start 100, end 120 and
    // a delta of 30, the wanted 130 becomes 113.
    if (left >= handles.end - 6)
        left = handles.end - kHandleGap;
    return left;
}

int DragEndHandle(const HandleLefts& handles, int deltaX)
{
    const int wanted = handles.end + deltaX;
    int left = handles.end;
    if (wanted <= kTrackRight && handles.start + 6 < handles.end)
        left = wanted;
    if (handles.start + 6 >= left)
        left = handles.start + kHandleGap;
    return left;
}

RangeBar RangeBarBetween(const HandleLefts& handles)
{
    // The bar starts 6 pixels into the start handle and runs through the end handle's left column:
    // 22 and 421 give left 28 and width 394. The width is negative when the handles are less than
    // 5 pixels apart.
    return { handles.start + 6, handles.end - handles.start - 5 };
}

std::optional<bool> PlayRangeAfterMove(MovedHandle moved, const HandleLefts& handles)
{
    if (moved == MovedHandle::Start ? handles.start > kTrackLeft : handles.end < kTrackRight)
        return true;
    if (handles.start == kTrackLeft && handles.end == kTrackRight)
        return false;
    return std::nullopt;
}

std::optional<std::int64_t> ParseClipTime(std::string_view text)
{
    const std::vector<std::string_view> parts = SplitTimeParts(text);
    if (parts.size() != 3)
        return std::nullopt;
    constexpr double kMicrosecondsPer[] = { 3'600'000'000.0, 60'000'000.0, 1'000'000.0 };
    std::int64_t timeUs = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::optional<double> value = ReadTimePart(parts[i]);
        if (!value)
            return std::nullopt;
        // Parts have no upper limit of 59, so "0:90:0" is an hour and a half; "0:1:30.5" adds
        // 60,000,000 and 30,500,000 to give 90,500,000.
        timeUs += RoundHalfEven(*value * kMicrosecondsPer[i]);
    }
    return timeUs;
}

std::optional<ClipRange> WithTypedStart(const ClipRange& range, std::string_view text)
{
    const std::optional<std::int64_t> start = ParseClipTime(text);
    // Equal times are refused too, so an accepted range is never empty. While the range is still 0
    // to 0, no start can be accepted until an end has been typed.
    if (!start || *start >= range.endUs)
        return std::nullopt;
    return ClipRange { *start, range.endUs };
}

std::optional<ClipRange> WithTypedEnd(const ClipRange& range, std::string_view text)
{
    const std::optional<std::int64_t> end = ParseClipTime(text);
    if (!end || *end <= range.startUs)
        return std::nullopt;
    return ClipRange { range.startUs, *end };
}

int ClipPlayBarWidth(int sliderValue)
{
    return static_cast<int>(RoundHalfEven(sliderValue - sliderValue * 0.075));
}

std::array<std::string, 3> ClipRowTexts(const ClipRange& range)
{
    // The extra blanks after "EndTime" line up the equals signs.
    return { "StartTime = " + FormatTimeText(range.startUs), "EndTime   = " + FormatTimeText(range.endUs),
        "TotalTime = " + FormatTimeText(range.LengthUs()) };
}

std::string ClipSizeText(const TTree& task)
{
    // The panel's estimate over the range's length instead of the whole
    // source.
    TTree clipped = task;
    // Both clip times must already be in the record; only the copy gets the shorter duration.
    clipped.Duration = task.ClipEnd - task.ClipStart;
    return panel::EstimatedSizeText(clipped, task.VideoBitRate, task.AudioBitRate);
}

} // namespace tessaly::clip
