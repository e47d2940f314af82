// The open chooser's animation: the pictures grow into place and follow the
// pointer as they always did, and the timer rests while nothing moves.

#include "ChooserFixture.h"
#include "PageAnimation.h"

namespace {

using namespace chooser_test;

TEST_F(ChooserTest, PicturesGrowIntoPlaceThenTheTimerRestsUntilTheNextMove)
{
    Build();
    Open();
    // Twenty pictures: the last waits 38 ticks and unfolds in 21; the tick
    // after that finds the page at rest.
    EXPECT_EQ(Settle(), 60);
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(Sprite(kVideoPage, i).Growing) << i;
        EXPECT_EQ(Sprite(kVideoPage, i).Dest, Sprite(kVideoPage, i).Home()) << i;
    }
    const qint64 painted = chooser->ChooserBitmap.cacheKey();
    chooser->AniTimer();
    EXPECT_EQ(chooser->ChooserBitmap.cacheKey(), painted) << "a tick at rest paints nothing";

    // Onto the first picture and off again: a step that enlarges or shrinks
    // it, then a tick at rest.
    const TPlayer& first = Sprite(kVideoPage, 0);
    const struct {
        QPoint at;
        SpriteRect dest;
    } moves[] = {
        { QPoint(50, 90), { first.X - 5, first.Y - 5, first.X + first.W + 5, first.Y + first.H + 5 } },
        { QPoint(770, 36), first.Home() },
    };
    for (const auto& move : moves) {
        SendMouse(chooser->Menu_Canvas, QEvent::MouseMove, move.at);
        EXPECT_TRUE(chooser->Ani.isActive()) << move.at.x();
        EXPECT_EQ(Settle(), 2) << move.at.x();
        EXPECT_EQ(first.Dest, move.dest) << move.at.x();
    }

    // Another page grows anew: four pictures, the last waiting 6 ticks.
    ClickTab(kApplePage);
    EXPECT_TRUE(chooser->Ani.isActive());
    EXPECT_EQ(Settle(), 28);
    EXPECT_EQ(Sprite(kApplePage, 3).Dest, Sprite(kApplePage, 3).Home());
}

TEST(PageAnimation, APictureWaitingItsTurnIsNotAtRest)
{
    QImage target;
    TSpriteEngine engine(&target);
    QImage picture(82, 107, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    TPlayer& sprite = engine.Add(std::make_unique<TPlayer>(picture, 16, 40, 0, QStringLiteral("Red")));
    sprite.StartGrowing(30);
    int moving = 0;
    while (moving < 1000 && StepPage(engine))
        ++moving;
    EXPECT_EQ(moving, 30 + 21);
    EXPECT_EQ(sprite.Dest, sprite.Home());
}

} // namespace
