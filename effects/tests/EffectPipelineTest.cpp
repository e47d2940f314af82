// The pipeline's order and switches, and the per-frame hook's region rules.

#include "EffectPipeline.h"
#include "EffectTestSupport.h"
#include "FakeOverlayDecoder.h"
#include "PointOperations.h"
#include "ReferenceEffects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace tessaly::tools {
namespace {

using testing::FakeOverlayDecoder;
using testing::RandomPicture;
using testing::ScriptedRandom;

// Runs the pipeline with no overlay decoder and no lines.
Bitmap24 Processed(Bitmap24 picture, const EffectAmounts& amounts)
{
    // The generator starts from seed 1 on every call, so results of two calls can be compared byte
    // for byte even with noise on. Old Film without a decoder still desaturates, but adds no
    // overlay.
    OldFilmLineList lines;
    FastRandom random(1);
    EffectEnvironment environment { .OldFilmLines = lines, .random = random };
    RunEffectPipeline(picture, amounts, environment);
    return picture;
}

TEST(EffectPipelineTest, AllAmountsZeroLeaveThePictureAndEverythingElseAlone)
{
    Bitmap24 picture = RandomPicture(17, 9, 1);
    const Bitmap24 before = picture;
    OldFilmLineList lines;
    lines.Append(TOLDLine { .X = 2, .Drift = 1, .Life = 5, .Color = 0, .Dead = false });
    // An empty script turns any draw into a test failure, so the generator is covered too.
    ScriptedRandom random {};
    FakeOverlayDecoder decoder({ RandomPicture(4, 4, 2) });
    EffectEnvironment environment { .OldFilmLines = lines, .random = random, .overlayDecoder = &decoder };
    RunEffectPipeline(picture, EffectAmounts {}, environment);
    EXPECT_EQ(picture, before);
    EXPECT_EQ(decoder.decodes, 0);
    EXPECT_EQ(lines[0].Life, 5);
}

TEST(EffectPipelineTest, MatchesThePlainStepsInTheirOrder)
{
    // Between them the cases cover positive and negative amounts, values at the ends of their
    // ranges, Old Film on and off, and pipelines where most steps are skipped.
    const EffectAmounts cases[] = {
        { .Brightness = 40,
            .Mosaic = 2,
            .Contrast = 30,
            .Saturation = -100,
            .Blur = 2,
            .Sharpen = 1,
            .Emboss = 2,
            .Noise = 9,
            .OldFilm = 0,
            .Red = 100,
            .Green = -50,
            .Blue = 20 },
        { .Brightness = -60,
            .Mosaic = 3,
            .Contrast = -140,
            .Saturation = 120,
            .Blur = 10,
            .Sharpen = 10,
            .Emboss = 10,
            .Noise = 255,
            .OldFilm = 30,
            .Red = -255,
            .Green = 255,
            .Blue = 1 },
        { .Saturation = 80, .Noise = 4, .OldFilm = 7, .Blue = -30 },
        { .Contrast = 200, .Sharpen = 3 },
        { .Green = 70 },
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const EffectAmounts& amounts = cases[i];
        const Bitmap24 overlayFrame = RandomPicture(32, 24, 77);
        const Bitmap24 original = RandomPicture(45, 26, static_cast<std::uint32_t>(i));
        OldFilmLineList startLines;
        FastRandom lineRandom(5);
        RebuildOldFilmLines(startLines, amounts.OldFilm, 45, lineRandom);

        Bitmap24 expected = original;
        OldFilmLineList expectedLines = startLines;
        // Both runs start from copies of the same lines and from seed 31. Noise and Old Film share
        // one generator, so a step that draws more numbers, or runs at another point, shifts what
        // the later one gets.
        FastRandom expectedRandom(31);
        reference::Pipeline(expected, amounts, expectedLines, overlayFrame, expectedRandom);

        Bitmap24 picture = original;
        OldFilmLineList lines = startLines;
        FastRandom random(31);
        // The first frame is a decoy: the overlay step skips one picture and uses the next, so
        // overlayFrame is the one that may reach the result.
        FakeOverlayDecoder decoder({ RandomPicture(32, 24, 1), overlayFrame });
        EffectEnvironment environment { .OldFilmLines = lines, .random = random, .overlayDecoder = &decoder };
        RunEffectPipeline(picture, amounts, environment);
        EXPECT_EQ(picture, expected) << "case " << i;
    }
}

TEST(EffectPipelineTest, OldFilmDesaturatesByItsOwnFactor)
{
    // The factor is 128 less 4 for each step of Old Film: 128 - 4 * 30 = 8, 128 - 4 * 1 = 124 and
    // 128 - 4 * 10 = 88. With no decoder the desaturation is the sole change, so it can be
    // compared with Saturation directly.
    const std::pair<int, int> cases[] = { { 30, 8 }, { 1, 124 }, { 10, 88 } };
    const Bitmap24 original = RandomPicture(20, 10, 3);
    for (const auto& [oldFilm, factor] : cases) {
        Bitmap24 expected = original;
        Saturation(expected, factor);
        EXPECT_EQ(Processed(original, { .OldFilm = oldFilm }), expected) << oldFilm;
    }
}

TEST(EffectPipelineTest, SaturationIsIgnoredWithOldFilm)
{
    const Bitmap24 original = RandomPicture(20, 10, 4);
    EXPECT_EQ(Processed(original, { .Saturation = 200, .OldFilm = 5 }), Processed(original, { .OldFilm = 5 }));
    // Without this, the equality above could also hold because Saturation 200 had no effect on
    // this picture.
    EXPECT_NE(Processed(original, { .Saturation = 200 }), original);
}

TEST(EffectPipelineTest, AmountsOutsideTheirRangesAreHeldToThem)
{
    const Bitmap24 original = RandomPicture(23, 14, 5);
    EXPECT_EQ(Processed(original, { .Blur = 1000 }), Processed(original, { .Blur = 10 }));
    EXPECT_EQ(Processed(original, { .Brightness = 999 }), Processed(original, { .Brightness = 255 }));
    // Negative values of these amounts are held to 0, which switches the step off.
    EXPECT_EQ(Processed(original, { .Mosaic = -3, .Sharpen = -1, .Noise = -8 }), original);
}

// The frame with its picture rectangle run through the pipeline by hand.
Bitmap24 WithRegionProcessed(Bitmap24 frame, PixelRect rect, const EffectAmounts& amounts)
{
    // The rectangle must already lie inside the frame, as nothing is clipped here. For { 2, 1, 7,
    // 4 } the region is 5 x 3, and its first row is 15 bytes from frame row 1, starting at byte 6.
    // Copying width * 3 bytes leaves the row padding out.
    Bitmap24 region(rect.Right - rect.Left, rect.Bottom - rect.Top);
    for (int y = 0; y < region.height(); ++y)
        std::memcpy(region.pictureRow(y), frame.pictureRow(rect.Top + y) + rect.Left * 3,
            static_cast<std::size_t>(region.width()) * 3);
    region = Processed(region, amounts);
    for (int y = 0; y < region.height(); ++y)
        std::memcpy(frame.pictureRow(rect.Top + y) + rect.Left * 3, region.pictureRow(y),
            static_cast<std::size_t>(region.width()) * 3);
    return frame;
}

// The task is not const because the hook writes EffectRect back for whole frames. Seed 1 matches
// the one in Processed, so both can be compared.
void ApplyTo(Bitmap24& frame, EffectSettings& task)
{
    OldFilmLineList lines;
    FastRandom random(1);
    EffectEnvironment environment { .OldFilmLines = lines, .random = random };
    ApplyFrameEffects(frame, task, environment);
}

EffectSettings Task(PixelRect rect, bool wholeFrame)
{
    // Blur and Emboss read neighbouring pixels, so a hook that let pixels from outside the region
    // leak in would differ from the region processed alone.
    EffectSettings task;
    task.Blur = 2;
    task.Emboss = 1;
    task.Red = 90;
    task.EffectOn = true;
    task.EffectWholeFrame = wholeFrame;
    task.EffectRect = rect;
    return task;
}

TEST(ApplyFrameEffectsTest, WholeFrameCoversFramesOfAnySize)
{
    for (const auto& [width, height] : { std::pair { 16, 9 }, std::pair { 33, 20 } }) {
        Bitmap24 frame = RandomPicture(width, height, 6);
        // The small rectangle has to be ignored and then overwritten with the full frame. The
        // expected picture is made first because ApplyTo changes the frame in place.
        EffectSettings task = Task({ 2, 2, 5, 5 }, true);
        const Bitmap24 expected = Processed(frame, task);
        ApplyTo(frame, task);
        EXPECT_EQ(frame, expected);
        EXPECT_EQ(task.EffectRect, (PixelRect { 0, 0, width, height }));
    }
}

TEST(ApplyFrameEffectsTest, RegionIsProcessedAloneAndTheRestKept)
{
    struct Case {
        std::string name;
        PixelRect rect;
        PixelRect processed;
    };
    // The last rectangle is cut to the 10 x 6 frame for processing, yet task.EffectRect keeps the
    // values asked for, in contrast to a whole frame.
    const std::vector<Case> cases = {
        { "inside", { 2, 1, 7, 4 }, { 2, 1, 7, 4 } },
        { "top left corner", { 0, 0, 3, 2 }, { 0, 0, 3, 2 } },
        { "one pixel", { 9, 5, 10, 6 }, { 9, 5, 10, 6 } },
        { "reaching out of the frame", { -2, 4, 3, 100 }, { 0, 4, 3, 6 } },
    };
    for (const Case& c : cases) {
        Bitmap24 frame = RandomPicture(10, 6, 7);
        EffectSettings task = Task(c.rect, false);
        const Bitmap24 expected = WithRegionProcessed(frame, c.processed, task);
        ApplyTo(frame, task);
        EXPECT_EQ(frame, expected) << c.name;
        EXPECT_EQ(task.EffectRect, c.rect) << c.name;
    }
}

TEST(ApplyFrameEffectsTest, RegionWithoutAreaInTheFrameChangesNothing)
{
    // In turn: no width, left beyond right, starting at the right edge, ending at the top left
    // corner, starting below the last row, and all zero. Right and bottom are exclusive, so a
    // rectangle that just touches the frame holds none of its pixels.
    const PixelRect rects[]
        = { { 3, 3, 3, 5 }, { 5, 2, 1, 4 }, { 10, 0, 20, 6 }, { -5, -5, 0, 0 }, { 0, 6, 10, 9 }, {} };
    for (const PixelRect& rect : rects) {
        Bitmap24 frame = RandomPicture(10, 6, 8);
        const Bitmap24 before = frame;
        EffectSettings task = Task(rect, false);
        ApplyTo(frame, task);
        EXPECT_EQ(frame, before) << rect.Left << "," << rect.Top << "," << rect.Right << "," << rect.Bottom;
    }
}

TEST(ApplyFrameEffectsTest, RegionInSourcePixelsIsTakenToTheFrameSize)
{
    struct Case {
        std::string name;
        PixelRect region;
        PixelRect sourceArea;
        int frameWidth;
        int frameHeight;
        PixelRect inFrame;
    };
    // Left and top round down, right and bottom round up: 1 * 4 / 10 = 0.4 gives 0 and 3 * 4 / 10
    // = 1.2 gives 2. The crop's corner is subtracted before scaling, so 300 becomes (300 - 100) *
    // 200 / 400 = 100. A region reaching outside the crop is cut to it.
    const std::vector<Case> cases = {
        { "left half, smaller frame", { 0, 0, 960, 1080 }, { 0, 0, 1920, 1080 }, 1280, 720, { 0, 0, 640, 720 } },
        { "rounded outward", { 1, 1, 3, 3 }, { 0, 0, 10, 10 }, 4, 4, { 0, 0, 2, 2 } },
        { "larger frame", { 5, 2, 7, 9 }, { 0, 0, 10, 10 }, 20, 30, { 10, 6, 14, 27 } },
        { "inside a crop", { 100, 50, 300, 150 }, { 100, 50, 500, 250 }, 200, 100, { 0, 0, 100, 50 } },
        { "cut to the crop", { 0, 0, 200, 100 }, { 100, 50, 500, 250 }, 400, 200, { 0, 0, 100, 50 } },
        { "outside the crop", { 0, 0, 90, 40 }, { 100, 50, 500, 250 }, 400, 200, {} },
        { "no source area: frame pixels", { -2, 4, 3, 100 }, {}, 10, 6, { 0, 4, 3, 6 } },
        { "no area", { 3, 3, 3, 5 }, { 0, 0, 10, 10 }, 20, 20, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegionInFrame(c.region, c.sourceArea, c.frameWidth, c.frameHeight), c.inFrame) << c.name;

    // The hook processes the region where RegionInFrame puts it; a whole
    // frame stays whole whatever the source's size.
    Bitmap24 frame = RandomPicture(8, 6, 10);
    // The source is twice the frame in both directions, so { 0, 0, 8, 12 } halves to { 0, 0, 4, 6
    // }.
    EffectSettings task = Task({ 0, 0, 8, 12 }, false);
    task.SourceArea = { 0, 0, 16, 12 };
    const Bitmap24 expected = WithRegionProcessed(frame, { 0, 0, 4, 6 }, task);
    ApplyTo(frame, task);
    EXPECT_EQ(frame, expected);

    Bitmap24 whole = RandomPicture(8, 6, 11);
    EffectSettings wholeTask = Task({ 0, 0, 2, 2 }, true);
    wholeTask.SourceArea = { 0, 0, 16, 12 };
    const Bitmap24 wholeExpected = Processed(whole, wholeTask);
    ApplyTo(whole, wholeTask);
    EXPECT_EQ(whole, wholeExpected);
}

TEST(ApplyFrameEffectsTest, AllAmountsZeroPassTheFrameThrough)
{
    Bitmap24 frame = RandomPicture(11, 7, 9);
    const Bitmap24 before = frame;
    EffectSettings task;
    task.EffectOn = true;
    task.EffectRect = { 1, 1, 8, 5 };
    ApplyTo(frame, task);
    EXPECT_EQ(frame, before);
}

} // namespace
} // namespace tessaly::tools
