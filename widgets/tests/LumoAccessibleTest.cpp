// What assistive technology finds of the picture widgets: a named push
// button with its states, which its press action clicks.

#include "TLumoButton.h"
#include "TLumoImage.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Four equal grey frames of 20 x 10 are enough, as these tests look at states and names, not at
// pixels.
QImage Strip()
{
    QImage strip(4 * 20, 10, QImage::Format_RGB32);
    strip.fill(Qt::gray);
    return strip;
}

TEST(LumoAccessible, ButtonIsANamedPushButtonWithItsStates)
{
    TLumoButton button;
    button.SetDesignPicture(Strip());
    // The interface is fetched once and asked again after each change below, so its answers must
    // follow the widget rather than be remembered. Qt owns it, and the test does not delete it.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    // Named by its tool tip until it is given a name of its own.
    EXPECT_EQ(face->text(QAccessible::Name), QString());
    button.setToolTip(QStringLiteral("Play"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Play"));
    button.setAccessibleName(QStringLiteral("Play the preview"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Play the preview"));

    EXPECT_FALSE(face->state().disabled);
    EXPECT_FALSE(face->state().focusable);
    // A plain QWidget has no focus policy; TakeTabFocus sets Qt::TabFocus, which is what turns the
    // state over.
    button.TakeTabFocus(Qt::green, 3);
    EXPECT_TRUE(face->state().focusable);

    // The press reaches SetPressed through mousePressEvent, and the release below clears it again.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(face->state().pressed);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(face->state().pressed);

    button.setEnabled(false);
    EXPECT_TRUE(face->state().disabled);
}

TEST(LumoAccessible, PressActionClicksAnEnabledButtonOnly)
{
    TLumoButton button;
    QSignalSpy clicks(&button, &TLumoButton::OnClick);
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(&button)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);
    button.setEnabled(false);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Still 1: the second action, on the disabled button, raised no OnClick.
    EXPECT_EQ(clicks.count(), 1);
}

// The names are set from the weakest source to the strongest, text, then tool tip, then accessible
// name, and the earlier ones stay set. Each check therefore shows that the newer source wins over
// those before it.
TEST(LumoAccessible, PictureIsAPushButtonNamedByNameTipOrText)
{
    TLumoImage image;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&image);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    image.setText(QStringLiteral("www.example.test"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("www.example.test"));
    image.setToolTip(QStringLiteral("Open the web site"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Open the web site"));
    image.setAccessibleName(QStringLiteral("Mute"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Mute"));

    QSignalSpy clicks(&image, &TLumoImage::OnClick);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);
    // Keys press it only when it was made to take the focus.
    QTest::keyClick(&image, Qt::Key_Space);
    // QTest sends the key straight to the widget, focus or not, so it is the focus policy check in
    // keyPressEvent that keeps the count at 1. With Qt::TabFocus set, the same key raises it to 2.
    EXPECT_EQ(clicks.count(), 1);
    image.setFocusPolicy(Qt::TabFocus);
    QTest::keyClick(&image, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 2);
}

} // namespace
