// The sprite engine on an off-screen image: the grow animation, the hover
// rule on the home rectangle, hit tests, removal and drawing.

#include "TSpriteEngine.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// With half the width at 41, growing 2 pixels a side takes 21 ticks: 20 ticks reach only 80 of the
// 82 pixels.
constexpr int kWidth = 82;
constexpr int kHeight = 107;

QImage Picture(QColor colour = Qt::red)
{
    QImage picture(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

// Sixteen sprites in the chooser's two rows of eight.
class SixteenSprites : public ::testing::Test {
protected:
    SixteenSprites()
        : target(780, 296, QImage::Format_ARGB32_Premultiplied)
        , engine(&target)
    {
        // Profile indexes start at 100, so a returned hit cannot be mistaken for a list position.
        // Sprite 9 stands at 16 + 95 * 1 = 111 and 40 + 120 * 1 = 160.
        for (int i = 0; i < 16; ++i)
            engine.Add(std::make_unique<TPlayer>(
                Picture(), 16 + 95 * (i % 8), 40 + 120 * (i / 8), 100 + i, QStringLiteral("Profile %1").arg(i)));
    }

    void Step(int ticks)
    {
        for (int tick = 0; tick < ticks; ++tick)
            engine.Step();
    }

    TPlayer& Sprite(int i) const { return engine.List()[i]; }

    QImage target;
    TSpriteEngine engine;
};

TEST_F(SixteenSprites, RestartStaggersTheGrowthAndEveryPictureIsFullAfter51Ticks)
{
    // Sixty ticks finish the first growth, so Restart has to bring every picture back from its
    // full size.
    Step(60);
    engine.Restart();
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(Sprite(i).Delay, -2 * i);
        EXPECT_EQ(Sprite(i).Dest, Sprite(i).CentreLine());
        EXPECT_TRUE(Sprite(i).Growing);
    }
    EXPECT_EQ(Sprite(15).Delay, -30);

    // Sprite 15 waits 30 ticks and grows for 21, which makes 51. Sprite 14 waits 28 and is done at
    // tick 49.
    Step(50);
    EXPECT_TRUE(Sprite(15).Growing) << "the last picture still has one tick to go";
    EXPECT_LT(Sprite(15).Dest.Width(), kWidth);
    EXPECT_FALSE(Sprite(14).Growing);

    Step(1);
    for (int i = 0; i < 16; ++i) {
        EXPECT_FALSE(Sprite(i).Growing) << i;
        EXPECT_EQ(Sprite(i).Dest, Sprite(i).Home()) << i;
    }
}

TEST_F(SixteenSprites, APictureUnfoldsSidewaysTwoPixelsASidePerTick)
{
    TPlayer& first = Sprite(0);
    const SpriteRect line = first.CentreLine();
    EXPECT_EQ(first.Dest, line);
    Step(1);
    EXPECT_EQ(first.Dest, (SpriteRect { line.Left - 2, first.Y, line.Right + 2, first.Y + kHeight }));
    // The 21st tick would carry each side 42 pixels from the centre, one past the edge; the
    // comparison with Home shows that the growth is held there.
    Step(19);
    EXPECT_TRUE(first.Growing);
    Step(1);
    EXPECT_FALSE(first.Growing);
    EXPECT_EQ(first.Dest, first.Home());
}

// No tick runs here, so Dest is still the centre line, and a hover at 17,41 shows that Home
// decides. The edge values 16, 98, 40 and 147 themselves do not count.
TEST_F(SixteenSprites, HoverNeedsThePointerStrictlyInsideTheHomeRectangle)
{
    const TPlayer& sprite = Sprite(0); // home 16,40 - 98,147
    const struct {
        int x, y;
        bool hovered;
    } cases[] = {
        { 17, 41, true }, { 97, 146, true }, { 16, 90, false }, { 98, 90, false }, { 50, 40, false },
        { 50, 147, false }, { 12, 90, false }, // on the enlarged margin only
    };
    for (const auto& c : cases) {
        engine.HitTest(c.x, c.y, false);
        EXPECT_EQ(sprite.Hovered, c.hovered) << c.x << "," << c.y;
    }
}

TEST_F(SixteenSprites, AHoveredPictureIsEnlargedButHitOnItsHomeRectangle)
{
    Step(51);
    // Without a click the result is -1, yet Hovered is set. The next tick turns it into a larger
    // Dest, five pixels out on each side: 16 - 5 = 11, 98 + 5 = 103.
    EXPECT_EQ(engine.HitTest(50, 90, false), -1);
    Step(1);
    const TPlayer& sprite = Sprite(0);
    EXPECT_EQ(sprite.Dest, (SpriteRect { 11, 35, 103, 152 }));
    EXPECT_EQ(engine.HitTest(13, 90, true), -1) << "the enlarged edge is not part of the picture";
    EXPECT_FALSE(sprite.Hovered);
    Step(1);
    EXPECT_EQ(sprite.Dest, sprite.Home());
    EXPECT_EQ(engine.HitTest(17, 90, true), 100);
}

TEST_F(SixteenSprites, HitTestWithoutAClickUpdatesEverySpriteAndReturnsNothing)
{
    // Column 1 spans 111 to 193 and row 1 spans 160 to 267, so 120,200 lies in sprite 8 + 1 = 9,
    // profile 109.
    EXPECT_EQ(engine.HitTest(120, 200, false), -1);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Sprite(i).Hovered, i == 9) << i;
    EXPECT_EQ(engine.HitTest(120, 200, true), 109);
    // A click on empty ground has no hit to stop at, so it passes every sprite and clears the
    // hover of sprite 9.
    EXPECT_EQ(engine.HitTest(5, 5, true), -1);
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE(Sprite(i).Hovered) << i;
}

TEST_F(SixteenSprites, AClickStopsAtTheFirstHitAndLaterSpritesKeepTheirHover)
{
    // Overlapping sprites can only come from a hand-built page; the first in
    // list order wins.
    engine.Add(std::make_unique<TPlayer>(Picture(), 16, 40, 500, QStringLiteral("Overlap")));
    // Sprite 16 has the same home rectangle as sprite 0. The move without a click marks both,
    // while the click returns 100 and not 500.
    engine.HitTest(17, 41, false);
    EXPECT_TRUE(Sprite(16).Hovered);
    EXPECT_EQ(engine.HitTest(30, 60, true), 100);
    EXPECT_TRUE(Sprite(16).Hovered);
}

TEST_F(SixteenSprites, KilledSpritesLeaveAtTheNextStepAndTheWalkGoesOn)
{
    // Kill only marks, so Sprite(4) still means the fifth picture after the first Kill. Two
    // neighbours are used because a walk that moved on after a removal would skip the second.
    Sprite(3).Kill();
    Sprite(4).Kill();
    const SpriteRect fifthBefore = Sprite(5).Dest;
    engine.Step();
    ASSERT_EQ(engine.List().Count(), 14);
    EXPECT_EQ(Sprite(3).ProfileIndex, 105);
    EXPECT_NE(Sprite(3).Dest, fifthBefore) << "the sprite that took the place was moved in the same step";
    engine.Clear();
    EXPECT_EQ(engine.List().Count(), 0);
}

TEST_F(SixteenSprites, SetTargetMovesTheEngineAndEverySprite)
{
    QImage other(10, 10, QImage::Format_ARGB32_Premultiplied);
    engine.SetTarget(&other);
    EXPECT_EQ(engine.Target(), &other);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Sprite(i).Target(), &other);
}

TEST(SpriteDrawing, GrowingPicturesAreSqueezedAndTheHoveredOneIsEnlargedWithItsName)
{
    QImage target(300, 300, QImage::Format_ARGB32_Premultiplied);
    TSpriteEngine engine(&target);
    engine.Add(std::make_unique<TPlayer>(Picture(Qt::red), 20, 40, 1, QStringLiteral("Red")));
    engine.Add(std::make_unique<TPlayer>(Picture(Qt::blue), 120, 40, 2, QStringLiteral("Blue")));

    // Each call starts from white so that nothing of an earlier frame remains, and the painter
    // ends with the call, before the pixels are read.
    const auto draw = [&] {
        target.fill(Qt::white);
        QPainter painter(&target);
        painter.setPen(Qt::black);
        engine.DrawAll(painter);
    };
    for (int tick = 0; tick < 5; ++tick)
        engine.Step();
    draw();
    // Five ticks: the first picture spans 10 pixels each side of its centre.
    EXPECT_EQ(target.pixelColor(61 - 10, 90), QColor(Qt::red));
    EXPECT_EQ(target.pixelColor(61 - 11, 90), QColor(Qt::white));
    EXPECT_EQ(target.pixelColor(161, 90), QColor(Qt::blue));
    EXPECT_EQ(target.pixelColor(161 - 11, 90), QColor(Qt::white));

    for (int tick = 0; tick < 30; ++tick)
        engine.Step();
    // Growth is over by now, 35 ticks against the 21 it takes. The hover set here reaches Dest
    // only with the next tick.
    engine.HitTest(150, 90, false);
    engine.Step();
    draw();
    EXPECT_EQ(target.pixelColor(116, 90), QColor(Qt::blue)) << "enlarged by five pixels a side";
    EXPECT_EQ(target.pixelColor(114, 90), QColor(Qt::white));
    EXPECT_EQ(target.pixelColor(16, 90), QColor(Qt::white)) << "the other picture stays at home size";
    bool nameWritten = false;
    // Neither picture reaches below y = 152, so a pixel in this band that is not white comes from
    // the name. Searching an area keeps the check independent of the font's letter shapes.
    for (int x = 5; x < 60 && !nameWritten; ++x)
        for (int y = 280; y < 296 && !nameWritten; ++y)
            nameWritten = target.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(nameWritten);
}

} // namespace

namespace {

// The hovered name stays whole inside the canvas whatever the font.
TEST(SpriteEngineNameLine, MovesUpToFitTheCanvas)
{
    // The expected top is the smaller of 400 and 416 minus the line height, but at least 0: a
    // height of 24 gives 392.
    const struct {
        int lineHeight;
        int top;
    } cases[] = { { 12, 400 }, { 16, 400 }, { 17, 399 }, { 24, 392 }, { 500, 0 } };
    for (const auto& c : cases) {
        const QRect line = HoveredNameLine(QPoint(5, 400), QSize(780, 416), c.lineHeight);
        EXPECT_EQ(line.top(), c.top) << c.lineHeight;
        EXPECT_EQ(line.left(), 5);
        // QRect::right() and bottom() name the last pixel inside, hence 779 for a width of 780.
        EXPECT_EQ(line.right(), 779);
        if (c.lineHeight <= 416) {
            EXPECT_LE(line.bottom(), 415) << c.lineHeight;
        }
    }
}

} // namespace
