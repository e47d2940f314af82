// A press on a seek bar's groove takes the handle there and holds it until
// the button is let go; a press on the handle is the slider's own.

#include "GrooveSeek.h"

#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tessaly::widgets {
namespace {

// The style is declared before the slider because setStyle does not take ownership: members are
// destroyed in reverse order, so the style outlives the slider that uses it. The spies come last
// and go first.
class GrooveSeekTest : public ::testing::Test {
protected:
    GrooveSeekTest()
    {
        slider.setStyle(style.get());
        slider.setRange(0, 400);
        slider.setGeometry(0, 0, 420, 21);
        GrooveSeek::Install(slider);
        slider.show();
    }

    // A point at half height, the given share of the width along: At(0.75) is x = 315 on the 420
    // wide slider.
    QPoint At(double fraction) const { return { static_cast<int>(slider.width() * fraction), slider.height() / 2 }; }

    std::unique_ptr<QStyle> style { QStyleFactory::create(QStringLiteral("Fusion")) };
    QSlider slider { Qt::Horizontal };
    QSignalSpy pressed { &slider, &QSlider::sliderPressed };
    QSignalSpy released { &slider, &QSlider::sliderReleased };
    QSignalSpy changed { &slider, &QSlider::valueChanged };
};

TEST_F(GrooveSeekTest, PressOnTheGrooveTakesTheHandleThereAndHoldsItUntilRelease)
{
    QTest::mousePress(&slider, Qt::LeftButton, {}, At(0.75));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_TRUE(slider.isSliderDown());
    // The handle's length makes pixels and values differ slightly, hence the tolerance of 6.
    EXPECT_NEAR(slider.value(), 300, 6);
    // The handle jumps in a single step, without passing through values in between.
    ASSERT_EQ(changed.count(), 1);

    QTest::mouseMove(&slider, At(0.25));
    EXPECT_NEAR(slider.value(), 100, 6);
    EXPECT_TRUE(slider.isSliderDown());

    QTest::mouseRelease(&slider, Qt::LeftButton, {}, At(0.25));
    EXPECT_EQ(released.count(), 1);
    EXPECT_FALSE(slider.isSliderDown());
    EXPECT_NEAR(slider.value(), 100, 6);

    // The ends of the groove reach the ends of the range.
    QTest::mouseClick(&slider, Qt::LeftButton, {}, At(0.999));
    // x = 419 is less than half a handle from the end, so the computed position passes the span
    // and gives the maximum.
    EXPECT_EQ(slider.value(), 400);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, At(0.001));
    EXPECT_EQ(slider.value(), 0);
}

TEST_F(GrooveSeekTest, PressOnTheHandleOrWithAnotherButtonKeepsTheSlidersOwnWay)
{
    slider.setValue(200);
    // Drops the signal raised by setValue(200), which put the handle in the middle, under At(0.5).
    changed.clear();
    QTest::mouseClick(&slider, Qt::LeftButton, {}, At(0.5));
    EXPECT_EQ(slider.value(), 200);
    EXPECT_EQ(changed.count(), 0);

    QTest::mouseClick(&slider, Qt::RightButton, {}, At(0.9));
    EXPECT_FALSE(slider.isSliderDown());
    // The count of 1 comes from the slider's own handling of the first click, which the filter let
    // through.
    EXPECT_EQ(pressed.count(), 1) << "only the left press on the handle";
}

TEST_F(GrooveSeekTest, DisablingWhileHeldLetsGo)
{
    QTest::mousePress(&slider, Qt::LeftButton, {}, At(0.8));
    ASSERT_TRUE(slider.isSliderDown());
    slider.setEnabled(false);
    EXPECT_FALSE(slider.isSliderDown());
    // sliderReleased arrives although no mouse button was released.
    EXPECT_EQ(released.count(), 1);
    slider.setEnabled(true);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, At(0.2));
    // The second count shows that a groove press works again after enabling, with no hold left
    // over.
    EXPECT_EQ(released.count(), 2);
}

} // namespace
} // namespace tessaly::widgets
