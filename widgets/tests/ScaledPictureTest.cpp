// Pictures for scaled screens: the 2x twin is found beside the picture and
// carries its ratio, and a button cut from a twin's strip keeps its size.

#include "ScaledPicture.h"
#include "TLumoButton.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage Filled(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

TEST(ScaledPicture, TheTwinServesScreensScaledAboveOneOnly)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("button.png"));
    ASSERT_TRUE(Filled(40, 10, Qt::red).save(picture));
    // Only the picture: every screen gets it.
    EXPECT_EQ(tessaly::widgets::LoadScaledPicture(picture, 2.0).size(), QSize(40, 10));

    ASSERT_TRUE(Filled(80, 20, Qt::blue).save(folder.filePath(QStringLiteral("button@2x.png"))));
    const QImage one = tessaly::widgets::LoadScaledPicture(picture, 1.0);
    EXPECT_EQ(one.size(), QSize(40, 10));
    EXPECT_EQ(one.devicePixelRatio(), 1.0);
    for (qreal ratio : { 1.5, 2.0, 3.0 }) {
        const QImage twin = tessaly::widgets::LoadScaledPicture(picture, ratio);
        EXPECT_EQ(twin.size(), QSize(80, 20)) << ratio;
        EXPECT_EQ(twin.devicePixelRatio(), 2.0) << ratio;
        EXPECT_EQ(twin.pixelColor(0, 0), QColor(Qt::blue)) << ratio;
    }
    // A twin of the wrong size is not taken for one.
    ASSERT_TRUE(Filled(60, 20, Qt::blue).save(folder.filePath(QStringLiteral("button@2x.png"))));
    EXPECT_EQ(tessaly::widgets::LoadScaledPicture(picture, 2.0).size(), QSize(40, 10));
    EXPECT_TRUE(tessaly::widgets::LoadScaledPicture(folder.filePath(QStringLiteral("none.png")), 2.0).isNull());
}

TEST(ScaledPicture, ButtonFromATwinStripHasTheStripsSizeAndEveryPixel)
{
    QImage strip(4 * 20, 12, QImage::Format_ARGB32);
    for (int frame = 0; frame < 4; ++frame)
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 12; ++y)
                strip.setPixel(frame * 20 + x, y, qRgb(frame * 60, x * 10, y * 20));
    strip.setDevicePixelRatio(2.0);
    TLumoButton button;
    button.SetPicture(strip);
    EXPECT_EQ(button.FrameSize(), QSize(10, 6));
    EXPECT_EQ(button.size(), QSize(10, 6));
    EXPECT_EQ(button.Shown().size(), QSize(20, 12));
    EXPECT_EQ(button.Shown().devicePixelRatio(), 2.0);
    // Every column of the frame, not every other one.
    EXPECT_EQ(qGreen(button.Shown().pixel(1, 0)), 10);
    // A fade step keeps the ratio.
    button.MouseEnter();
    button.FadeStep();
    EXPECT_EQ(button.Shown().devicePixelRatio(), 2.0);
    EXPECT_EQ(button.Shown().size(), QSize(20, 12));
}

} // namespace
