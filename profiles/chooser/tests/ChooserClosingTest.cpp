// The ways out of the open chooser without a choice: Esc, a press outside
// the panel, a second press on the profile bar, another program taking the
// focus, the panel's margin and the start of a conversion.

#include "ChooserFixture.h"

#include <QKeyEvent>
#include <QPushButton>

#include <functional>

namespace {

using namespace chooser_test;

void SendKey(QWidget& widget, int key)
{
    // sendEvent() delivers before it returns, so the checks after the call see the result without
    // an event loop.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

class ChooserClosingTest : public ChooserTest {
protected:
    ChooserClosingTest()
    {
        // Clear of both the panel and the bar: the open panel ends at y 441 and the bar at x 581,
        // while this button starts at (700, 480).
        other.setGeometry(700, 480, 80, 30);
        otherWindow.resize(200, 100);
        other.connect(&other, &QPushButton::clicked, [this] { ++otherClicks; });
    }

    void ExpectClosedWithoutAChoice(const std::string& way)
    {
        // applied and finished add up over the whole test, and Default() gives -99 only while
        // Setup.ini has no such key. A test that uses this check must therefore not have chosen a
        // profile or written a default beforehand.
        EXPECT_FALSE(IsOpen()) << way;
        EXPECT_FALSE(chooser->Ani.isActive()) << way;
        EXPECT_FALSE(chooser->PointerInChooser) << way;
        EXPECT_TRUE(applied.empty()) << way;
        EXPECT_EQ(finished, 0) << way;
        EXPECT_EQ(Default(), -99) << way << ": nothing written";
    }

    // A control of the main window beside the chooser, and a second window.
    QPushButton other { QStringLiteral("Other"), &host };
    QWidget otherWindow;
    int otherClicks = 0;
};

TEST_F(ChooserClosingTest, EscAPressOutsideTheBarAgainOrAnotherProgramCloseItWithoutAChoice)
{
    const struct {
        const char* way;
        std::function<void()> act;
    } ways[] = {
        { "Esc", [this] { SendKey(other, Qt::Key_Escape); } },
        { "a press on another control", [this] { SendMouse(other, QEvent::MouseButtonPress, QPoint(5, 5)); } },
        { "a press on the window beside the panel",
            [this] { SendMouse(host, QEvent::MouseButtonPress, QPoint(8, 300)); } },
        { "a press in another window", [this] { SendMouse(otherWindow, QEvent::MouseButtonPress, QPoint(5, 5)); } },
        { "a second press on the bar", [this] { Open(); } },
        { "another program taking the focus",
            [this] {
                // Stands for the main window losing activation; no second program is needed.
                QEvent deactivate(QEvent::WindowDeactivate);
                QApplication::sendEvent(&host, &deactivate);
            } },
    };
    Build();
    // One chooser goes through all twelve rounds, so a way out must also leave it able to open
    // again.
    for (const auto& way : ways) {
        // Whether or not the pointer has been over the pictures.
        for (const bool pointerIn : { false, true }) {
            // Open() is just a left press on the bar: it opens a closed panel here, and as one of
            // the ways above it is the second press that closes it.
            Open();
            ASSERT_TRUE(IsOpen()) << way.way << ": the opening press went on to the window behind the bar";
            // The move over the canvas sets PointerInChooser. These ways out must work with the
            // flag in either state, unlike CloseWithoutChoice(), which depends on it.
            if (pointerIn)
                SendMouse(chooser->Menu_Canvas, QEvent::MouseMove, QPoint(50, 90));
            way.act();
            ExpectClosedWithoutAChoice(way.way);
        }
    }
}

TEST_F(ChooserClosingTest, PressesOnThePanelAndOtherKeysKeepItOpen)
{
    Build();
    Open();
    // On the canvas off the pictures, and on the margin before the pointer
    // reached the canvas.
    SendMouse(chooser->Menu_Canvas, QEvent::MouseButtonPress, QPoint(770, 36));
    // The canvas starts 8 pixels inside the panel, so x = 3 hits the margin.
    SendMouse(chooser->PRO_MENU, QEvent::MouseButtonPress, QPoint(3, 200));
    SendKey(other, Qt::Key_Space);
    SendMouse(bar, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton);
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(applied.empty());
}

TEST_F(ChooserClosingTest, APressOutsideStillReachesWhatItWasAimedAt)
{
    Build();
    Open();
    // The press closes the panel and the release completes the click. The button counts a click
    // only if it received both, so a press swallowed while closing would leave otherClicks at 0.
    SendMouse(other, QEvent::MouseButtonPress, QPoint(5, 5));
    SendMouse(other, QEvent::MouseButtonRelease, QPoint(5, 5));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(ChooserClosingTest, MovingFromAPictureOntoTheMarginClosesWithoutAChoice)
{
    Build();
    Open();
    SendMouse(chooser->Menu_Canvas, QEvent::MouseMove, QPoint(50, 90));
    ASSERT_TRUE(Sprite(kVideoPage, 0).Hovered);
    SendMouse(chooser->PRO_MENU, QEvent::MouseMove, QPoint(3, 100));
    ExpectClosedWithoutAChoice("onto the margin");
}

TEST_F(ChooserClosingTest, StartingAConversionClosesTheChooserOnlyWhenThePointerWasInIt)
{
    Build();
    Open();
    // Opening through the bar leaves PointerInChooser false, so this call has to do nothing.
    chooser->CloseWithoutChoice();
    EXPECT_TRUE(IsOpen()) << "the pointer never reached the canvas";
    SendMouse(chooser->Menu_Canvas, QEvent::MouseMove, QPoint(400, 250));
    // Neither opening the panel nor the ignored call may run the closed hook; it belongs to the
    // real hiding below.
    EXPECT_EQ(closings, 0);
    chooser->CloseWithoutChoice();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(chooser->Ani.isActive());
    EXPECT_EQ(closings, 1) << "what the panel covered is painted afresh";
}

} // namespace
