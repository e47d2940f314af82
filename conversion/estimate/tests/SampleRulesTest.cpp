// Where the sample's pieces lie, how their bytes stand for the whole range,
// and which tasks take a sampled estimate.

#include "SampleRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tessaly::estimate {
namespace {

// Stretches and kept times count in microseconds.
constexpr std::int64_t kSecond = 1'000'000;

// Calls SamplePieces with its default count and lengths: four pieces of 2 s and a lead of 0.5 s.
TEST(SampleRules, PiecesAreSpreadOverTheConvertedRange)
{
    struct Case {
        const char* what;
        Stretch range;
        std::vector<Stretch> pieces;
    };
    // In the clip from 100 s to 140 s each share is 10 s, so the first centre lies at 105 s and
    // its piece starts at 104 s. The range of 8 s and 4 us tests the rounding: the first centre,
    // 1,000,000.5, rounds up to 1,000,001 and the piece starts at 1, while the last ends exactly
    // at the range's end. At exactly 8 s the range is still encoded whole and keeps its start of 3
    // s.
    const Case cases[] = {
        { "ten minutes: each piece in the middle of its quarter, then the lead", { 0, 600 * kSecond },
            { { 74 * kSecond, 2 * kSecond }, { 224 * kSecond, 2 * kSecond }, { 374 * kSecond, 2 * kSecond },
                { 524 * kSecond, 2 * kSecond }, { 74 * kSecond, kSecond / 2 } } },
        { "a clip: the pieces lie inside it", { 100 * kSecond, 40 * kSecond },
            { { 104 * kSecond, 2 * kSecond }, { 114 * kSecond, 2 * kSecond }, { 124 * kSecond, 2 * kSecond },
                { 134 * kSecond, 2 * kSecond }, { 104 * kSecond, kSecond / 2 } } },
        { "just longer than the pieces together", { 0, 8 * kSecond + 4 },
            { { 1, 2 * kSecond }, { 2 * kSecond + 2, 2 * kSecond }, { 4 * kSecond + 3, 2 * kSecond },
                { 6 * kSecond + 4, 2 * kSecond }, { 1, kSecond / 2 } } },
        { "no longer than the pieces together: encoded whole", { 3 * kSecond, 8 * kSecond },
            { { 3 * kSecond, 8 * kSecond } } },
        { "a short source", { 0, kSecond / 2 }, { { 0, kSecond / 2 } } },
        { "unknown length: nothing to sample", { 0, 0 }, {} },
    };
    // The case's description is printed on failure, as the loop hides which one it was.
    for (const Case& c : cases)
        EXPECT_EQ(SamplePieces(c.range), c.pieces) << c.what;
}

// One task is changed step by step, so each expectation builds on the values set before it.
TEST(SampleRules, ConvertedRangeIsTheClipCutAtTheSourcesEnd)
{
    TTree task;
    task.Duration = 60 * kSecond;
    EXPECT_EQ(ConvertedStretch(task), (Stretch { 0, 60 * kSecond }));
    task.ClipOn = true;
    task.ClipStart = 10 * kSecond;
    task.ClipEnd = 20 * kSecond;
    EXPECT_EQ(ConvertedStretch(task), (Stretch { 10 * kSecond, 10 * kSecond }));
    // The clip window's untouched end lies a little past the source's.
    task.ClipEnd = 61 * kSecond;
    // 61 s is cut to 60 s, which leaves 50 s after the start at 10 s.
    EXPECT_EQ(ConvertedStretch(task), (Stretch { 10 * kSecond, 50 * kSecond }));
}

TEST(SampleRules, BytesOfThePiecesStandForTheRange)
{
    const Stretch tenMinutes { 0, 600 * kSecond };
    // Five entries, the four pieces and the lead, so each full case needs five results.
    const std::vector<Stretch> four = SamplePieces(tenMinutes);
    struct Case {
        const char* what;
        Stretch range;
        std::vector<Stretch> pieces;
        std::vector<SampledPiece> encoded;
        std::optional<std::uint64_t> bytes;
    };
    // Costs 50,000 bytes per second, the same as 100,000 bytes for 2 s, so nothing is left over as
    // paid once.
    const SampledPiece lead { kSecond / 2, 25'000 };
    // The uneven pieces hold 800,000 bytes in 8 s, or 100,000 a second, which makes 60,000,000 for
    // 600 s. With one piece that kept just 1 s, 350,000 bytes are spread over 7 s, and the rate
    // stays at 50,000. The cheap lead gives a negative result for the bytes paid once, (20,000 -
    // 50,000) / 1.5, which is clamped to 0. The range encoded whole returns its bytes unscaled,
    // although it kept a little less than 5 s.
    const Case cases[] = {
        { "even pieces: bytes per second times the length", tenMinutes, four,
            { { 2 * kSecond, 100'000 }, { 2 * kSecond, 100'000 }, { 2 * kSecond, 100'000 }, { 2 * kSecond, 100'000 },
                lead },
            30'000'000 },
        { "what every output pays once is paid once", tenMinutes, four,
            { { 2 * kSecond, 110'000 }, { 2 * kSecond, 110'000 }, { 2 * kSecond, 110'000 }, { 2 * kSecond, 110'000 },
                { kSecond / 2, 35'000 } },
            30'010'000 },
        { "uneven pieces count by what they hold together", tenMinutes, four,
            { { 2 * kSecond, 50'000 }, { 2 * kSecond, 150'000 }, { 2 * kSecond, 300'000 }, { 2 * kSecond, 300'000 },
                { kSecond / 2, 12'500 } },
            60'000'000 },
        { "a piece that kept less output counts for less time", tenMinutes, four,
            { { 2 * kSecond, 100'000 }, { 2 * kSecond, 100'000 }, { 2 * kSecond, 100'000 }, { kSecond, 50'000 }, lead },
            30'000'000 },
        { "a lead cheaper per second than its piece: nothing paid once", tenMinutes, four,
            { { 2 * kSecond, 100'000 }, { 2 * kSecond, 100'000 }, { 2 * kSecond, 100'000 }, { 2 * kSecond, 100'000 },
                { kSecond / 2, 10'000 } },
            30'000'000 },
        { "a range encoded whole is its own size", { 0, 5 * kSecond }, { { 0, 5 * kSecond } },
            { { 4'960'000, 123'456 } }, 123'456 },
        { "no output at all: no estimate", tenMinutes, four, { { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 } },
            std::nullopt },
        { "a piece missing: no estimate", tenMinutes, four, { { 2 * kSecond, 100'000 } }, std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtrapolatedBytes(c.range, c.pieces, c.encoded), c.bytes) << c.what;
}

// Pins the units to powers of 1024 and the number of decimals to the size.
TEST(SampleRules, SizeTextCountsAsTheSizeColumn)
{
    struct Case {
        std::uint64_t bytes;
        const char* text;
    };
    // 1,048,576 bytes are exactly 1 MB and already take the form with one decimal; 440,402 lie
    // below it and keep two. 1,342,177,280 are 1.25 times 1024 MB.
    const Case cases[] = {
        { 12'897'485, "\u2248 12.3 MB" },
        { 1'048'576, "\u2248 1.0 MB" },
        { 440'402, "\u2248 0.42 MB" },
        { 1'342'177'280, "\u2248 1.25 GB" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SampledSizeText(c.bytes), c.text) << c.bytes;
}

TEST(SampleRules, OnlyConstantQualityVideoIsSampled)
{
    // A task that meets every condition, so that each case below can break just one of them.
    TTree quality;
    quality.ProfileName = "MP4 Video (H.264)";
    quality.HasVideo = true;
    quality.TargetWidth = 1280;
    quality.TargetHeight = 720;
    quality.Duration = 60 * kSecond;
    quality.VideoQuality = 22;
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas capture nothing.
        void (*change)(TTree&, BuilderSettings&);
        bool sampled;
    };
    // The first case changes nothing and shows that the base task is accepted; without it, the
    // refusals could all come from a mistake in the base. The audio profile clears both target
    // sizes, because one of them alone would still count as writing video.
    const Case cases[] = {
        { "a quality level", [](TTree&, BuilderSettings&) {}, true },
        { "a bit rate", [](TTree& t, BuilderSettings&) { t.VideoQuality = -1; }, false },
        { "the VBR box ticked", [](TTree&, BuilderSettings& s) { s.VbrChecked = true; }, false },
        { "an audio profile", [](TTree& t, BuilderSettings&) { t.TargetWidth = t.TargetHeight = 0; }, false },
        { "a source without picture", [](TTree& t, BuilderSettings&) { t.HasVideo = false; }, false },
        { "unknown length", [](TTree& t, BuilderSettings&) { t.Duration = 0; }, false },
        { "a merge group", [](TTree& t, BuilderSettings&) { t.IsMerge = true; }, false },
        { "no fitting profile", [](TTree& t, BuilderSettings&) { t.ProfileName = "---"; }, false },
        { "a tool's row", [](TTree& t, BuilderSettings&) { t.Kind = RowKind::ClipMarker; }, false },
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy and default settings, so no change carries over to
        // the next.
        TTree task = quality;
        BuilderSettings settings;
        c.change(task, settings);
        EXPECT_EQ(TakesSampledEstimate(task, settings), c.sampled) << c.what;
    }
}

} // namespace
} // namespace tessaly::estimate
