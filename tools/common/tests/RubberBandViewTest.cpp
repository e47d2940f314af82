// The rubber band under the mouse: a drag draws, a drag inside moves, a
// drag at a handle resizes; each step is told to the window. And the
// track-bar edit follows its slider and keeps Enter to itself.

#include "RubberBandView.h"
#include "TrackBarEdit.h"

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaly::tools {
namespace {

void Drag(QWidget& view, QPoint from, QPoint to)
{
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(&view, (from + to) / 2);
    QTest::mouseMove(&view, to);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, to);
}

TEST(RubberBandView, MouseDrawsMovesAndResizesTheSelection)
{
    RubberBandView view;
    view.resize(280, 209);
    engine::Bitmap24 picture(64, 48);
    view.SetPicture(picture);
    EXPECT_EQ(view.DisplayRect(), (ViewRect { 0, 0, 279, 209 }));
    view.show();
    QSignalSpy moved(&view, &RubberBandView::SelectionMoved);

    view.SetSelection({ 0, 0, 279, 209 });
    Drag(view, { 30, 20 }, { 130, 100 });
    EXPECT_EQ(view.Selection(), (ViewArea { 30, 20, 130, 100 }));
    Drag(view, { 80, 60 }, { 100, 70 });
    EXPECT_EQ(view.Selection(), (ViewArea { 50, 30, 150, 110 }));
    Drag(view, { 150, 110 }, { 200, 300 });
    EXPECT_EQ(view.Selection(), (ViewArea { 50, 30, 200, 209 }));
    EXPECT_GE(moved.count(), 3);

    // Placing it from the program is not the user's move.
    const int told = moved.count();
    view.SetSelection({ 1, 2, 3, 4 });
    EXPECT_EQ(moved.count(), told);
}

TEST(TrackBarEdit, SliderMovesTheValueWithinTheRange)
{
    TrackBarEdit edit;
    edit.setRange(0, 640);
    edit.setValue(100);
    edit.DropDown();
    EXPECT_EQ(edit.TrackBar().maximum(), 640);
    EXPECT_EQ(edit.TrackBar().value(), 100);
    edit.TrackBar().setValue(320);
    EXPECT_EQ(edit.value(), 320);
    edit.setValue(999);
    EXPECT_EQ(edit.value(), 640);
    EXPECT_EQ(edit.TrackBar().value(), 640);
}

TEST(TrackBarEdit, EnterTakesTheNumberWithoutPressingTheDefaultButton)
{
    QDialog dialog;
    TrackBarEdit edit(&dialog);
    edit.setRange(0, 640);
    edit.setKeyboardTracking(false);
    QPushButton ok(QStringLiteral("OK"), &dialog);
    ok.setDefault(true);
    QSignalSpy pressed(&ok, &QPushButton::clicked);
    QSignalSpy changed(&edit, &QSpinBox::valueChanged);
    dialog.show();
    edit.setFocus();
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("42"));
    EXPECT_EQ(changed.count(), 0);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.value(), 42);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
} // namespace tessaly::tools
