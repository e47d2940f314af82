// The effect window's plain decisions: its tabs and the task list's value
// rows, when a region counts as the whole frame, and that the preview shows
// exactly what the conversion's frame hook makes of the same picture.

#include "EffectPreview.h"
#include "EffectTabs.h"
#include "FrameEffects.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tessaly::effect {
namespace {

// The generator's low bytes fill the three bytes of each pixel. The standard fixes mt19937's
// output, so a seed gives the same picture on each run and a failed comparison can be repeated.
engine::Bitmap24 RandomPicture(int width, int height, unsigned seed)
{
    engine::Bitmap24 picture(width, height);
    std::mt19937 generator(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width * 3; ++x)
            picture.pictureRow(y)[x] = static_cast<std::uint8_t>(generator());
    return picture;
}

TEST(EffectTabs, TabsLabelsAndValueRowsFollowTheAmounts)
{
    std::vector<std::string> captions;
    for (const EffectTab& tab : kEffectTabs)
        captions.push_back(tab.caption);
    // This order is what the plain tab numbers count in, here and in the window test: 3 is Mosaic,
    // 4 is Blur, 7 is Noise, 8 is Old Film.
    EXPECT_EQ(captions,
        (std::vector<std::string> { "Brightness", "Contrast", "Saturation", "Mosaic", "Blur", "Sharpen", "Emboss",
            "Noise", "Old Film", "Red", "Green", "Blue" }));
    EXPECT_EQ(TabLabel(kEffectTabs[kOldFilmTab]), "Old Film\xEF\xBC\x9A");
    EXPECT_EQ(kEffectTabs[3].range.maximum, 30);
    EXPECT_EQ(kEffectTabs[4].range.maximum, 10);
    EXPECT_EQ(kEffectTabs[7].range.maximum, 255);
    EXPECT_EQ(kEffectTabs[0].range.minimum, -255);

    TTree task;
    EXPECT_TRUE(EffectRowTexts(task).empty());
    // Designated initializers have to follow the order of declaration, so Mosaic stands before
    // Contrast here although both the tabs and the value rows put Contrast first. An amount of 0,
    // like Saturation's, is expected to give no row below.
    const tools::EffectAmounts amounts { .Brightness = 100,
        .Mosaic = 4,
        .Contrast = -20,
        .Saturation = 0,
        .Blur = 3,
        .Sharpen = 0,
        .Emboss = 0,
        .Noise = 0,
        .OldFilm = 30,
        .Red = -50,
        .Green = 0,
        .Blue = 7 };
    StoreAmounts(task, amounts);
    EXPECT_EQ(AmountsOf(task), amounts);
    EXPECT_EQ(task.OldFilm, 30);
    // The order of the Part: Contrast before Mosaic, whatever the pipeline's.
    EXPECT_EQ(EffectRowTexts(task),
        (std::vector<std::string> { "Brightness = 100", "Contrast = -20", "Mosaic = 4", "Blur = 3", "Old Film = 30",
            "Red = -50", "Blue = 7" }));
}

// A region counts as the whole frame when left and top are at most 0 and right and bottom at least
// the picture's size. Reaching past an edge is allowed, but falling one pixel short on one side is
// enough to fail.
TEST(EffectPreviewRules, OnlyARegionReachingEveryEdgeIsTheWholeFrame)
{
    struct Case {
        const char* name;
        tools::PictureRect region;
        bool whole;
    };
    const Case cases[] = {
        { "exactly the picture", { 0, 0, 640, 480 }, true },
        { "past the picture", { -1, 0, 641, 481 }, true },
        { "top-left corner, smaller", { 0, 0, 639, 480 }, false },
        { "top-left corner, less high", { 0, 0, 640, 300 }, false },
        { "one pixel in", { 1, 0, 640, 480 }, false },
        { "no area", {}, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoversWholePicture(c.region, 640, 480), c.whole) << c.name;
    // The span 200.6 - 10.4 is 190.2 and has to come out as 191, and a span of 0 still as 1; a
    // truncated difference would miss both.
    EXPECT_EQ(OldFilmLineWidth({ 10.4, 0, 200.6, 5 }), 191);
    EXPECT_EQ(OldFilmLineWidth({ 50, 0, 50, 5 }), 1);
}

// The picture as the frame hook of a conversion leaves it, for a task the
// effect window has written.
engine::Bitmap24 ThroughTheHook(const engine::Bitmap24& picture, const TTree& task)
{
    run::QueueResult queued;
    queued.outputs.resize(1);
    queued.outputs[0].OwnerTag = task.TaskId;
    TTree row = task;
    // The lookup ignores the id it is given and hands out the one row. That row is declared before
    // effects, so the pointer stays valid for as long as effects can use it.
    run::BatchFrameEffects effects(queued, [&row](std::int32_t) { return &row; });
    tools::OldFilmLineList lines;
    tools::FastRandom random(3);
    tools::EffectEnvironment environment { lines, random, nullptr, {} };
    // The hook changes the frame in place through the pointer in info, so it gets a copy and the
    // caller's picture remains the reference for the comparison.
    engine::Bitmap24 frame = picture;
    engine::THookInfo info { 0, &frame, 0 };
    effects.Apply(info, environment);
    return frame;
}

// The amounts and the region are read back from the task, so both paths start from the same stored
// values. The seed differs from the one in ThroughTheHook, which means an effect drawing random
// numbers could not be compared this way.
engine::Bitmap24 InThePreview(const engine::Bitmap24& picture, const TTree& task)
{
    tools::OldFilmLineList lines;
    tools::FastRandom random(4);
    tools::EffectEnvironment environment { lines, random, nullptr, {} };
    const TRect& r = task.EffectRect;
    return RenderEffectPreview(picture, { r.Left, r.Top, r.Right, r.Bottom }, AmountsOf(task), environment);
}

TEST(EffectPreviewRules, PreviewAndConversionGiveTheSamePicture)
{
    const engine::Bitmap24 picture = RandomPicture(64, 36, 1);
    struct Region {
        const char* name;
        TRect rect;
        bool wholeFrame;
    };
    const Region regions[] = {
        { "left half", { 0, 0, 32, 36 }, false },
        { "inside", { 5, 7, 41, 30 }, false },
        { "whole frame", { 0, 0, 64, 36 }, true },
    };
    // Every effect alone at a strong setting, then all of them at once;
    // Noise and Old Film draw random numbers and are left out.
    std::vector<tools::EffectAmounts> settings;
    for (const EffectTab& tab : kEffectTabs) {
        if (tab.amount == &tools::EffectAmounts::Noise || tab.amount == &tools::EffectAmounts::OldFilm)
            continue;
        tools::EffectAmounts alone;
        // Multiplying before dividing keeps the integer result close to two thirds: Mosaic gets 30
        // * 2 / 3 = 20 and Blur 10 * 2 / 3 = 6.
        alone.*tab.amount = tab.range.maximum * 2 / 3;
        settings.push_back(alone);
    }
    settings.push_back({ .Brightness = 40,
        .Mosaic = 3,
        .Contrast = 30,
        .Saturation = -90,
        .Blur = 2,
        .Sharpen = 2,
        .Emboss = 1,
        .Red = 20,
        .Green = -10,
        .Blue = 60 });
    settings.push_back({});
    for (const Region& region : regions) {
        for (std::size_t i = 0; i < settings.size(); ++i) {
            TTree task;
            task.TaskId = 5;
            // The source size is the picture's own, so the region's coordinates are pixels of this
            // picture in both paths.
            task.SourceWidth = picture.width();
            task.SourceHeight = picture.height();
            task.EffectOn = true;
            task.EffectWholeFrame = region.wholeFrame;
            task.EffectRect = region.rect;
            StoreAmounts(task, settings[i]);
            const engine::Bitmap24 shown = InThePreview(picture, task);
            EXPECT_EQ(shown, ThroughTheHook(picture, task)) << region.name << ", setting " << i;
            // Equality alone would also hold if both paths did nothing, so each setting with an
            // amount must change the picture as well.
            if (settings[i] == tools::EffectAmounts {})
                EXPECT_EQ(shown, picture) << region.name << ": all amounts 0 pass the picture through";
            else
                EXPECT_NE(shown, picture) << region.name << ", setting " << i;
        }
    }
}

} // namespace
} // namespace tessaly::effect
