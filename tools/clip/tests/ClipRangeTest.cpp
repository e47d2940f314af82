// The clip window's arithmetic: scale and positions on the track, the drag
// rules at the handles' limits, typed times, the rows and the size.

#include "ClipRange.h"

#include <gtest/gtest.h>

#include <locale>

namespace tessaly::clip {
namespace {

// The track is 399 pixels long (421 - 22), and the scale is the duration over 399, rounded to
// whole microseconds. The untouched end is 399 times that scale, so it may lie past the duration,
// as 60,000,024 does, or short of it, as 399,000 does for 399,199.
TEST(ClipRange, ScaleAndUntouchedEnd)
{
    struct Case {
        std::int64_t durationUs;
        std::int64_t scaleUs;
        std::int64_t untouchedEndUs;
    };
    const Case cases[] = {
        { 60'000'000, 150'376, 60'000'024 }, // 150,375.94 rounds up, past D
        { 10'000'000, 25'063, 10'000'137 },
        { 399 * 1000 + 199, 1000, 399'000 }, // below half a pixel: down
        { 399 * 1000 + 200, 1001, 399'399 }, // above: up
        { 100, 0, 0 }, // shorter than the track: every handle at 0
        { 0, 0, 0 }, // unknown duration
        { -5, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.durationUs);
        EXPECT_EQ(ScaleUsPerPixel(c.durationUs), c.scaleUs);
        EXPECT_EQ(WholeRange(c.durationUs), (ClipRange { 0, c.untouchedEndUs }));
    }
}

TEST(ClipRange, PositionsAndTimesOnTheTrack)
{
    constexpr std::int64_t kD = 60'000'000;
    EXPECT_EQ(HandleLeftAt(0, kD), 22);
    EXPECT_EQ(HandleLeftAt(kD, kD), 421);
    EXPECT_EQ(HandleLeftAt(60'000'024, kD), 421);
    // The position comes from the duration itself: dividing by the rounded scale 150,376 would
    // give 199.49992 and a left of 221.
    EXPECT_EQ(HandleLeftAt(30'000'000, kD), 222); // 199.5 goes to the even 200
    EXPECT_EQ(HandleLeftAt(2 * kD, kD), 820); // typed times are not limited to D
    EXPECT_EQ(HandleLeftAt(5'000'000, 0), 22);
    EXPECT_EQ(TimeAtHandle(22, 150'376), 0);
    EXPECT_EQ(TimeAtHandle(421, 150'376), 60'000'024);
    EXPECT_EQ(TimeAtHandle(122, 150'376), 15'037'600);
}

TEST(ClipRange, HandlesOfAStoredRangeStayApart)
{
    constexpr std::int64_t kD = 60'000'000;
    EXPECT_EQ(HandlesForRange({ 0, 60'000'024 }, kD), (HandleLefts { 22, 421 }));
    EXPECT_EQ(HandlesForRange({ 15'037'600, 30'075'200 }, kD), (HandleLefts { 122, 222 }));
    // Half a second apart is 4 pixels: the end is put 6 further right.
    EXPECT_EQ(HandlesForRange({ 10'000'000, 10'500'000 }, kD), (HandleLefts { 88, 98 }));
}

// The two limits act differently. A move past the track's own end is refused whole: from 30, -9
// would reach 21, so the handle stays at 30 and does not go to 22. A move into the other handle is
// cut at the 7 pixel gap: 100 + 96 = 196 becomes 200 - 7 = 193.
TEST(ClipRange, DragKeepsTheHandlesOnTheTrackAndSevenPixelsApart)
{
    struct Case {
        const char* what;
        MovedHandle moved;
        HandleLefts before;
        int deltaX;
        int left;
    };
    const Case cases[] = {
        { "start right", MovedHandle::Start, { 22, 421 }, 50, 72 },
        { "start left of the track", MovedHandle::Start, { 30, 421 }, -9, 30 },
        { "start to the track's left end", MovedHandle::Start, { 30, 421 }, -8, 22 },
        { "start into the end", MovedHandle::Start, { 100, 200 }, 96, 193 },
        { "start past the end", MovedHandle::Start, { 100, 200 }, 300, 193 },
        { "start held at the gap", MovedHandle::Start, { 193, 200 }, 5, 193 },
        { "start back from the gap", MovedHandle::Start, { 193, 200 }, -20, 173 },
        { "end left", MovedHandle::End, { 22, 421 }, -50, 371 },
        { "end right of the track", MovedHandle::End, { 22, 400 }, 22, 400 },
        { "end to the track's right end", MovedHandle::End, { 22, 400 }, 21, 421 },
        { "end into the start", MovedHandle::End, { 100, 200 }, -96, 107 },
        { "end past the start", MovedHandle::End, { 100, 200 }, -300, 107 },
        { "end held at the gap", MovedHandle::End, { 100, 107 }, -5, 107 },
        { "end back from the gap", MovedHandle::End, { 100, 107 }, 20, 127 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int left
            = c.moved == MovedHandle::Start ? DragStartHandle(c.before, c.deltaX) : DragEndHandle(c.before, c.deltaX);
        EXPECT_EQ(left, c.left);
    }
}

TEST(ClipRange, RangeBarPlayBarAndPlayRange)
{
    EXPECT_EQ(ClipPlayBarWidth(0), 0);
    // The bar grows by 0.925 per slider step, rounded half to even.
    EXPECT_EQ(ClipPlayBarWidth(406), 376); // 375.55
    EXPECT_EQ(ClipPlayBarWidth(10), 9); // 9.25
    EXPECT_EQ(ClipPlayBarWidth(20), 18); // 18.5 goes to the even 18

    // The bar starts 6 right of the start handle's left and is 5 narrower than the distance
    // between the lefts, so 2 pixels remain even at the smallest gap.
    EXPECT_EQ(RangeBarBetween({ 22, 421 }), (RangeBar { 28, 394 }));
    EXPECT_EQ(RangeBarBetween({ 100, 107 }), (RangeBar { 106, 2 }));

    // True once the moved handle is off its own end of the track, false when both are at their
    // ends, and nullopt when the moved one is at its end but the other is not: then the move
    // decides nothing.
    EXPECT_EQ(PlayRangeAfterMove(MovedHandle::Start, { 23, 421 }), true);
    EXPECT_EQ(PlayRangeAfterMove(MovedHandle::Start, { 22, 421 }), false);
    EXPECT_EQ(PlayRangeAfterMove(MovedHandle::Start, { 22, 300 }), std::nullopt);
    EXPECT_EQ(PlayRangeAfterMove(MovedHandle::End, { 22, 420 }), true);
    EXPECT_EQ(PlayRangeAfterMove(MovedHandle::End, { 22, 421 }), false);
    EXPECT_EQ(PlayRangeAfterMove(MovedHandle::End, { 30, 421 }), std::nullopt);
}

// A time is three fields: hours, minutes and seconds. The hours may have a fraction too, so 0.5 is
// 1800 s, and a colon followed by a blank separates once. Bad text gives nullopt, which is
// distinct from a valid 0.
TEST(ClipRange, TypedTimes)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> timeUs;
    };
    const Case cases[] = {
        { "00:01:05.5", 65'500'000 },
        { "00:00:00.000", 0 },
        { "1:2:3", 3'723'000'000 },
        { "0.5:0:0", 1'800'000'000 },
        { "00 01 05.5", 65'500'000 }, // blanks separate too
        { "00:01: 05.5", 65'500'000 },
        { "00:00:00.0000005", 0 }, // half a microsecond: to the even 0
        { "00:00:00.0000015", 2 },
        { "1:5", std::nullopt },
        { "1:2:3:4", std::nullopt },
        { "", std::nullopt },
        { "00:0a:05", std::nullopt },
        { "00:01:05,5", std::nullopt },
        { "00:01:-5", std::nullopt },
        { "00:01:inf", std::nullopt },
        { "00:01:5.5.5", std::nullopt },
        { "00:01:.", std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseClipTime(c.text), c.timeUs);
    }
}

// A locale with a decimal comma (built here, as none need be installed):
// the typed time keeps its point.
struct CommaNumpunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(ClipRange, TypedTimesUnderADecimalCommaLocale)
{
    // The locale owns the new facet and deletes it. The old global locale is kept and put back
    // before the checks, so neither they nor a later test runs under the comma.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct));
    const std::optional<std::int64_t> point = ParseClipTime("00:01:05.5");
    const std::optional<std::int64_t> comma = ParseClipTime("00:01:05,5");
    std::locale::global(previous);
    EXPECT_EQ(point, 65'500'000);
    EXPECT_EQ(comma, std::nullopt);
}

// Equal times are refused, as the range would be empty. The result is a whole new range, with the
// other end kept. The end has no upper limit here, since no duration is passed in.
TEST(ClipRange, TypedStartBeforeTheEndAndEndAfterTheStart)
{
    const ClipRange range { 2'000'000, 5'500'000 };
    EXPECT_EQ(WithTypedStart(range, "00:00:01"), (ClipRange { 1'000'000, 5'500'000 }));
    EXPECT_EQ(WithTypedStart(range, "00:00:05.5"), std::nullopt);
    EXPECT_EQ(WithTypedStart(range, "00:00"), std::nullopt);
    EXPECT_EQ(WithTypedEnd(range, "00:00:09"), (ClipRange { 2'000'000, 9'000'000 }));
    EXPECT_EQ(WithTypedEnd(range, "00:10:00"), (ClipRange { 2'000'000, 600'000'000 }));
    EXPECT_EQ(WithTypedEnd(range, "00:00:02"), std::nullopt);
    EXPECT_EQ(WithTypedEnd(range, "x"), std::nullopt);
}

TEST(ClipRange, RowsAndSize)
{
    const auto rows = ClipRowTexts({ 2'000'000, 65'500'000 });
    EXPECT_EQ(rows[0], "StartTime = 00:00:02.000");
    EXPECT_EQ(rows[1], "EndTime   = 00:01:05.500");
    EXPECT_EQ(rows[2], "TotalTime = 00:01:03.500");

    TTree task;
    task.Duration = 600'000'000;
    task.ClipStart = 5'000'000;
    task.ClipEnd = 35'000'000;
    task.VideoBitRate = 1'000'000;
    task.AudioBitRate = 128'000;
    // 30 s at 1,128,000 bits per second is 4,230,000 bytes, with 1 MB as 1,000,000. The clip's
    // length counts, not the 600 s Duration.
    EXPECT_EQ(ClipSizeText(task), "4.23 MB");
    // -1: the source's rates.
    task.VideoBitRate = -1;
    task.AudioBitRate = -1;
    task.SourceBitRate = 2'000'000;
    task.SourceAudioBitRate = 0;
    // 30 s at 2,000,000 bits per second is 7,500,000 bytes; a source audio rate of 0 adds nothing.
    EXPECT_EQ(ClipSizeText(task), "7.50 MB");
}

} // namespace
} // namespace tessaly::clip
