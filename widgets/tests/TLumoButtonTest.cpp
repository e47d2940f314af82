/*
 * Drives real widgets with a strip whose greys identify the frame shown: 0, 60, 120 and 180. Fades
 * are advanced by calling FadeStep directly, so these tests do not wait for the timer. They cover
 * sizes, fading, the disabled state, the order of signals, clicks and the keyboard focus; a last
 * test covers TLumoImage's signals.
 */
#include "TLumoButton.h"
#include "TLumoImage.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A strip whose frames are filled with one grey each (frame index * 60), and
// whose extra columns past four whole frames are bright red.
QImage Strip(int frameWidth, int height, int extraColumns = 0)
{
    QImage strip(frameWidth * 4 + extraColumns, height, QImage::Format_ARGB32);
    // Filled first, so that only the columns beyond the fourth frame are still red after the
    // loops.
    strip.fill(qRgb(255, 0, 0));
    for (int frame = 0; frame < 4; ++frame)
        for (int x = 0; x < frameWidth; ++x)
            for (int y = 0; y < height; ++y)
                strip.setPixel(frame * frameWidth + x, y, qRgb(frame * 60, frame * 60, frame * 60));
    return strip;
}

// One channel of one pixel is enough, as a frame has a single grey throughout and a blend of two
// such frames does too.
int GreyOf(const QImage& image)
{
    return qRed(image.pixel(0, 0));
}

TEST(TLumoButton, NewButtonAndPictureAssignedInCode)
{
    TLumoButton button;
    EXPECT_EQ(button.size(), QSize(105, 105));
    EXPECT_FALSE(button.Ani());
    button.SetPicture(Strip(33, 31));
    EXPECT_EQ(button.size(), QSize(33, 31));
    EXPECT_TRUE(button.Ani());
    EXPECT_EQ(button.ShownFrame(), 0);

    TLumoButton designed;
    designed.resize(40, 20);
    designed.SetDesignPicture(Strip(33, 31));
    // The size set beforehand survives, unlike that of the first button, which shrinks to one
    // frame of 33 x 31.
    EXPECT_EQ(designed.size(), QSize(40, 20));
    EXPECT_FALSE(designed.Ani());
}

TEST(TLumoButton, StripWidthNotDivisibleByFourNeverShowsTheLeftoverColumns)
{
    TLumoButton button;
    button.SetPicture(Strip(10, 6, 3));
    // The strip is 43 wide, and 43 / 4 gives 10.
    EXPECT_EQ(button.FrameSize(), QSize(10, 6));
    EXPECT_EQ(button.size(), QSize(10, 6));
    // A wider design size still draws one frame wide, from the frame's own
    // columns.
    button.resize(30, 6);
    button.MouseEnter();
    // 26 steps of 10 take the level from 0 past 255, so the fade has ended on the hover frame.
    for (int i = 0; i < 26; ++i)
        button.FadeStep();
    ASSERT_EQ(button.ShownFrame(), 1);
    EXPECT_EQ(button.Shown().width(), 10);
    EXPECT_EQ(GreyOf(button.Shown()), 60);
    for (int x = 0; x < button.Shown().width(); ++x)
        EXPECT_NE(button.Shown().pixel(x, 0), qRgb(255, 0, 0));
}

TEST(TLumoButton, FadeStepsThroughBlendsToTheHoverFrameAndBack)
{
    TLumoButton button;
    button.SetPicture(Strip(8, 8));
    button.MouseEnter();
    for (int tick = 0; tick < 25; ++tick) {
        button.FadeStep();
        ASSERT_EQ(button.ShownFrame(), -1);
        // The normal frame is 0 and the hover frame 60, so the grey is the table entry for
        // difference 60: at tick 24, 240 * 60 >> 8 = 56.
        EXPECT_EQ(GreyOf(button.Shown()), (tick * 10 * 60) >> 8);
    }
    button.FadeStep();
    EXPECT_EQ(button.ShownFrame(), 1);
    EXPECT_FALSE(button.Fade().TimerRunning());

    button.MouseLeave();
    button.FadeStep();
    // This is 59, one short of the hover frame's 60, because the table rounds down.
    EXPECT_EQ(GreyOf(button.Shown()), (255 * 60) >> 8);
    // The level is 245 here, so the way back takes two steps: 245 and 255 are drawn, and 265 ends
    // the fade.
    button.MouseEnter(); // reversal mid-way
    while (button.Fade().TimerRunning())
        button.FadeStep();
    EXPECT_EQ(button.ShownFrame(), 1);
}

TEST(TLumoButton, DisabledButtonKeepsFrameThreeButRaisesItsEvents)
{
    TLumoButton button;
    button.SetPicture(Strip(8, 8));
    button.setEnabled(false);
    EXPECT_EQ(button.ShownFrame(), 3);
    QSignalSpy entered(&button, &TLumoButton::OnMouseEnter);
    QSignalSpy left(&button, &TLumoButton::OnMouseLeave);
    button.MouseEnter();
    button.MouseLeave();
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(button.ShownFrame(), 3);
    EXPECT_FALSE(button.Fade().TimerRunning());
    button.setEnabled(true);
    // Enabling draws the normal frame at once, without a fade.
    EXPECT_EQ(button.ShownFrame(), 0);
}

TEST(TLumoButton, EnterAndLeaveEventsComeAfterTheNewFrameIsDrawn)
{
    TLumoButton button;
    // A design picture leaves Ani off, so the frame changes within MouseEnter itself. With a fade,
    // the handler would still see the old frame, since the first blend waits for a tick.
    button.SetDesignPicture(Strip(8, 8));
    std::vector<int> framesSeen;
    QObject::connect(&button, &TLumoButton::OnMouseEnter, [&] { framesSeen.push_back(button.ShownFrame()); });
    QObject::connect(&button, &TLumoButton::OnMouseLeave, [&] { framesSeen.push_back(button.ShownFrame()); });
    button.MouseEnter();
    button.MouseLeave();
    EXPECT_EQ(framesSeen, (std::vector<int> { 1, 0 }));
}

TEST(TLumoButton, PressShowsFrameTwoAndReleaseFrameOneThenClicks)
{
    TLumoButton button;
    button.SetPicture(Strip(8, 8));
    QSignalSpy clicked(&button, &TLumoButton::OnClick);
    button.MouseEnter();
    // Puts a blend on show, so the press has a running fade to interrupt.
    button.FadeStep();
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(button.ShownFrame(), 2);
    EXPECT_FALSE(button.Fade().TimerRunning());
    EXPECT_EQ(clicked.count(), 0);
    // The point lies inside the 8 x 8 button, which the release needs in order to click.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(button.ShownFrame(), 1);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(TLumoButton, KeysPressOnlyAButtonThatTakesTabFocusWhichItRings)
{
    TLumoButton plain;
    plain.SetPicture(Strip(20, 20));
    EXPECT_EQ(plain.focusPolicy(), Qt::NoFocus);

    TLumoButton button;
    button.SetPicture(Strip(20, 20));
    button.TakeTabFocus(QColor(0, 255, 0), 4);
    EXPECT_EQ(button.focusPolicy(), Qt::TabFocus) << "a click leaves the focus where it was";
    button.show();
    button.activateWindow();
    button.setFocus(Qt::TabFocusReason);
    // The focus takes effect only in an active window, so the checks and key presses must wait for
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&button));
    ASSERT_TRUE(button.hasFocus());
    QSignalSpy clicked(&button, &TLumoButton::OnClick);
    for (const Qt::Key key : { Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_A })
        QTest::keyClick(&button, key);
    // Space, Return and Enter click once each; A does not.
    EXPECT_EQ(clicked.count(), 3);
    // The ring's left side is centred on x = 1 with a width of 1.5, so it covers about three
    // quarters of pixel column 1. Row 10 is halfway down, clear of the rounded corners, and the
    // frame beneath is black, so green there can only come from the ring.
    const auto ringAtLeftEdge = [&] { return button.grab().toImage().pixelColor(1, 10).green() > 128; };
    EXPECT_TRUE(ringAtLeftEdge());
    button.clearFocus();
    EXPECT_FALSE(ringAtLeftEdge());
}

TEST(TLumoImage, ReportsEnterAndLeave)
{
    TLumoImage image;
    QSignalSpy entered(&image, &TLumoImage::OnMouseEnter);
    QSignalSpy left(&image, &TLumoImage::OnMouseLeave);
    // The events are sent straight to the widget, so the test depends neither on a pointer nor on
    // a visible window.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&image, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&image, &leave);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 1);
}

} // namespace
