/*
 * Steps ButtonFade by hand, without a timer or a window, and compares the exact series of blend
 * levels and the closing frame. Further tests check the blend table's rounding and its effect on
 * real pixels.
 */
#include "ButtonFade.h"
#include "FadeBlend.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tessaly::widgets::BlendTable;
using tessaly::widgets::ButtonFade;
using tessaly::widgets::ButtonFrame;
using tessaly::widgets::FadeDrawing;

constexpr int kNormal = static_cast<int>(ButtonFrame::Normal);
constexpr int kHover = static_cast<int>(ButtonFrame::Hover);

// Ticks until the timer stops; returns the blend levels drawn and the frame
// the fade ended on.
struct FadeRun {
    std::vector<int> levels;
    // Stays kNone if the timer stops, or maxTicks runs out, before a frame is drawn.
    int finalFrame = FadeDrawing::kNone;
};

// maxTicks ends the loop even if the fade never stops its timer. Each tick taken while the timer
// runs must draw a blend, the last one included.
FadeRun RunTicks(ButtonFade& fade, int maxTicks = 1000)
{
    FadeRun run;
    for (int i = 0; i < maxTicks && fade.TimerRunning(); ++i) {
        const FadeDrawing drawing = fade.Tick();
        EXPECT_TRUE(drawing.drawsBlend());
        run.levels.push_back(drawing.blendLevel);
        if (drawing.drawsFrame())
            run.finalFrame = drawing.frame;
    }
    return run;
}

// Both ends are included, and step may be negative: Levels(255, 5, -10) gives 255, 245 ... 5. A
// step of 0 must not be passed, as the loop would not advance.
std::vector<int> Levels(int from, int to, int step)
{
    std::vector<int> levels;
    for (int level = from; step > 0 ? level <= to : level >= to; level += step)
        levels.push_back(level);
    return levels;
}

TEST(ButtonFade, FadeInTakesTwentySixTicksAndEndsOnTheHoverFrame)
{
    ButtonFade fade;
    EXPECT_TRUE(fade.MouseEnter(true, true).drawsNothing());
    EXPECT_TRUE(fade.FadingIn());
    const FadeRun run = RunTicks(fade);
    // The 26th tick draws 250 and oversteps to 260, so 255 is never blended on the way in; it is
    // only the level kept afterwards.
    EXPECT_EQ(run.levels, Levels(0, 250, 10));
    EXPECT_EQ(run.levels.size(), 26u);
    EXPECT_EQ(run.finalFrame, kHover);
    EXPECT_EQ(fade.Level(), 255);
    EXPECT_FALSE(fade.FadingIn());
    EXPECT_FALSE(fade.FadingOut());

    // Leaving afterwards fades out from full hover back to the normal frame.
    fade.MouseLeave(true, true);
    const FadeRun out = RunTicks(fade);
    EXPECT_EQ(out.levels, Levels(255, 5, -10));
    EXPECT_EQ(out.finalFrame, kNormal);
    EXPECT_EQ(fade.Level(), 0);
}

TEST(ButtonFade, LeavingMidWayReversesFromTheLevelReached)
{
    ButtonFade fade;
    fade.MouseEnter(true, true);
    for (int i = 0; i < 5; ++i)
        fade.Tick(); // drew 0 ... 40
    EXPECT_EQ(fade.Level(), 50);
    fade.MouseLeave(true, true);
    EXPECT_TRUE(fade.FadingOut());
    EXPECT_FALSE(fade.FadingIn());
    const FadeRun run = RunTicks(fade);
    // Level 0 is still in range and is drawn; the step to -10 on that sixth tick ends the fade.
    EXPECT_EQ(run.levels, Levels(50, 0, -10));
    EXPECT_EQ(run.finalFrame, kNormal);
    EXPECT_FALSE(fade.TimerRunning());
}

TEST(ButtonFade, FramesSwitchAtOnceWithoutAniAndNothingIsDrawnWhileDisabled)
{
    ButtonFade fade;
    EXPECT_EQ(fade.MouseEnter(false, true).frame, kHover);
    EXPECT_EQ(fade.MouseLeave(false, true).frame, kNormal);
    EXPECT_FALSE(fade.TimerRunning());
    // Being disabled wins over either setting of animated, and no timer is started.
    for (bool animated : { false, true }) {
        EXPECT_TRUE(fade.MouseEnter(animated, false).drawsNothing());
        EXPECT_TRUE(fade.MouseLeave(animated, false).drawsNothing());
        EXPECT_FALSE(fade.TimerRunning());
    }
}

TEST(ButtonFade, PressStopsAFadeAndReleaseShowsTheHoverFrame)
{
    ButtonFade fade;
    fade.MouseEnter(true, true);
    fade.Tick();
    EXPECT_EQ(fade.LeftButtonDown().frame, static_cast<int>(ButtonFrame::Pressed));
    EXPECT_FALSE(fade.TimerRunning());
    // One tick had brought the level only to 10; the press lifts it to full hover.
    EXPECT_EQ(fade.Level(), 255);
    EXPECT_EQ(fade.LeftButtonUp().frame, kHover);
    EXPECT_FALSE(fade.TimerRunning());
}

TEST(BlendTable, EntriesAreTheFlooredShareOfTheDifference)
{
    const BlendTable table;
    struct Case {
        int level, difference, expected;
    };
    // The shift rounds towards minus infinity: 128 * 255 / 256 = 127.5 becomes 127, but 10 * -255
    // / 256 = -9.96 becomes -10. Even level 255 moves a difference of 255 by only 254.
    for (const Case& c : std::vector<Case> { { 0, 255, 0 }, { 0, -255, 0 }, { 128, 255, 127 }, { 10, -255, -10 },
             { 255, -255, -255 }, { 255, 255, 254 }, { 1, -1, -1 }, { 100, 0, 0 } })
        EXPECT_EQ(table.At(c.level, c.difference), c.expected) << c.level << " " << c.difference;
}

TEST(BlendTable, BlendedFramesMoveEachChannelTowardsTheHoverFrame)
{
    const BlendTable table;
    QImage normal(2, 1, QImage::Format_ARGB32);
    QImage hover(2, 1, QImage::Format_ARGB32);
    normal.setPixel(0, 0, qRgb(0, 255, 100));
    hover.setPixel(0, 0, qRgb(255, 0, 100));
    normal.setPixel(1, 0, qRgb(10, 10, 10));
    hover.setPixel(1, 0, qRgb(20, 20, 20));
    const QImage half = tessaly::widgets::BlendFrames(normal, hover, 128, table);
    // Rounding goes down on both sides: 0 + 127.5 and 255 - 127.5.
    EXPECT_EQ(half.pixel(0, 0), qRgb(127, 127, 100));
    // 10 + (128 * 10 >> 8) = 10 + 5.
    EXPECT_EQ(half.pixel(1, 0), qRgb(15, 15, 15));
    EXPECT_EQ(tessaly::widgets::BlendFrames(normal, hover, 0, table).pixel(0, 0), qRgb(0, 255, 100));
}

} // namespace
