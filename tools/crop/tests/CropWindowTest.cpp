// The crop window on real sources, offscreen, opened as the main window
// opens it: what an untouched OK keeps, the rubber band under the mouse,
// typed edges, Cancel, a second opening, sources it refuses, merge groups
// and the "Crop" rows.

#include "CropTool.h"
#include "TForm_crop.h"

#include "ListedSource.h"
#include "MediaFixtures.h"
#include "ToolWindowDriving.h"
#include "tessaly/engine/EngineApi.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace tessaly::crop {
namespace {

namespace fs = std::filesystem;

// The tests share one clip on disk, while each gets its own list and window. Within a test the
// window is reused, so a second Open also checks what the first one left behind.
class CropWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The engine is bound before the first fixture object exists, because the window member
        // already asks for it in its constructor.
        engine::EngineLibrary::instance().bindLinked(TessalyEngineApi());
        folder = new fs::path(testing::freshTestFolder("crop_window"));
        source = new fs::path(*folder / "pattern.avi");
        std::string error;
        ASSERT_TRUE(testing::writeFixture({ "pattern", "avi", ".avi", "mpeg4", 640, 480, 25, {}, 0.5 }, *source, error))
            << error;
    }
    static void TearDownTestSuite()
    {
        // The folder goes first, while the path that names it is still alive.
        fs::remove_all(*folder);
        delete source;
        delete folder;
    }

    QModelIndex AddTask(const fs::path& file)
    {
        TTree record = testing::ListedSourceRecord({ file.string() }, list.Model().TopLevelCount() + 1);
        // The size is set even for files without pictures, so a refusal in those tests comes from
        // opening the file and not from an empty size in the record.
        record.SourceWidth = 640;
        record.SourceHeight = 480;
        return list.Model().AddTask(record);
    }
    TTree& Record(const QModelIndex& row) { return list.Model().Record(row); }

    // Opens the tool as the main window does; once the window shows its
    // picture, script acts on it, then the button named closes it (unless
    // the script closed it already).
    void Open(
        const std::function<void(TForm_crop&)>& script, QPushButton TForm_crop::*closeWith = &TForm_crop::Button_OK)
    {
        // Button_CropClick does not return until the dialog closes, so the script has to run from
        // inside the modal loop. HasPicture is the signal to start, since FormActivate sets the
        // picture only after the window is shown.
        opened = tools::testing::DriveModalWindow<TForm_crop>(
            window, [this] { return window.Image32.HasPicture(); }, script, closeWith,
            [this] { Button_CropClick(list, window, [this] { ++previewStops; }); }, 10000);
    }

    static QPoint ViewPoint(double x, double y) { return { static_cast<int>(x), static_cast<int>(y) }; }

    static fs::path* folder;
    static fs::path* source;
    tasklist::TaskList list;
    TForm_crop window { fs::path() };
    bool opened = false;
    int previewStops = 0;
};

fs::path* CropWindow::folder = nullptr;
fs::path* CropWindow::source = nullptr;

using tools::testing::ChildCaptions;

// A new record has no crop, so FormActivate selects the whole view and snaps it to the picture. OK
// then has to store the full 640 x 480, although the view is only 280 x 209.
TEST_F(CropWindow, UntouchedOkKeepsTheWholePictureAndAddsTheCropRows)
{
    const QModelIndex task = AddTask(*source);
    list.SelectOnly(task);
    Open([](TForm_crop& crop) {
        EXPECT_EQ(crop.windowTitle(), QStringLiteral("Crop"));
        EXPECT_EQ(crop.size(), QSize(615, 365));
        EXPECT_TRUE(crop.Timer1.isActive());
        EXPECT_EQ(crop.Timer1.interval(), 50);
        EXPECT_EQ(crop.edit2.maximum(), 640);
        EXPECT_EQ(crop.edit4.maximum(), 480);
    });
    ASSERT_TRUE(opened);
    EXPECT_EQ(previewStops, 1);
    const TTree& record = Record(task);
    EXPECT_TRUE(record.CropOn);
    EXPECT_EQ(record.CropEdge, (TCropEdges { 0, 640, 0, 480 }));
    EXPECT_EQ(record.CropRect, record.CropEdge);
    // The right edge is 279 and not the view's 280: at 209 high, a 4:3 picture is about 279 wide.
    EXPECT_EQ(record.CropViewRect, (TCropEdges { 0, 279, 0, 209 }));
    EXPECT_DOUBLE_EQ(record.CropScaleX, 640.0 / 279);

    auto& model = list.Model();
    ASSERT_EQ(ChildCaptions(model, task), std::vector<std::string> { "Crop" });
    const QModelIndex marker = model.index(0, 0, task);
    EXPECT_TRUE(model.HasCheckBox(marker));
    EXPECT_TRUE(model.IsChecked(marker));
    // The new marker is selected in place of the task, so the next click on Crop starts from a
    // child row and still has to find the task.
    EXPECT_EQ(list.FirstSelected(), marker);
    EXPECT_EQ(ChildCaptions(model, marker),
        (std::vector<std::string> {
            "Left = 0", "Right   = 640", "Top = 0", "Bottom = 480", "Cropped area size = 640 X 480" }));
}

TEST_F(CropWindow, DrawnRectangleIsKeptAndPutBackOnTheNextOpening)
{
    const QModelIndex task = AddTask(*source);
    list.SelectOnly(task);
    Open([](TForm_crop& crop) {
        QWidget& view = crop.Image32;
        // Mouse points are view pixels. The picture starts at the view's top-left corner here, so
        // no bar has to be subtracted.
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));
        QTest::mouseMove(&view, QPoint(110, 80));
        QTest::mouseMove(&view, QPoint(160, 120));
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(160, 120));
        // A press inside the selection on the whole picture draws a new one;
        // the edits follow on the next tick of the preview.
        EXPECT_TRUE(QTest::qWaitFor([&] { return crop.edit1.value() == 138; }));
        // With scales 640 / 279 and 480 / 209, view pixel 160 is 367.03, so 367; 40 is 91.9, so
        // 92; and 120 is 275.6, so 276.
        EXPECT_EQ(crop.edit2.value(), 367);
        EXPECT_EQ(crop.edit3.value(), 92);
        EXPECT_EQ(crop.edit4.value(), 276);
        EXPECT_EQ(crop.edit_x.value(), 229);
        EXPECT_EQ(crop.edit_y.value(), 184);
        // The right view holds the region in source pixels, 367 - 138 by 276 - 92, and not the 100
        // x 80 drawn in the view.
        EXPECT_EQ(crop.Image.Picture().size(), QSize(229, 184));
    });
    EXPECT_EQ(Record(task).CropEdge, (TCropEdges { 138, 367, 92, 276 }));
    EXPECT_EQ(Record(task).CropViewRect, (TCropEdges { 60, 160, 40, 120 }));

    // Opened again, the window shows the kept rectangle; this OK replaces
    // the "Crop" row rather than adding a second one.
    Open([](TForm_crop& crop) {
        // This is the rectangle stored above as 60, 160, 40, 120; ViewArea puts Top before Right.
        EXPECT_EQ(crop.Image32.Selection(), (tools::ViewArea { 60, 40, 160, 120 }));
        EXPECT_EQ(crop.edit1.value(), 138);
    });
    EXPECT_EQ(ChildCaptions(list.Model(), task), std::vector<std::string> { "Crop" });
    // The selection comes back from whole view pixels, so opening and accepting again does not
    // shift the edges.
    EXPECT_EQ(Record(task).CropEdge, (TCropEdges { 138, 367, 92, 276 }));
}

TEST_F(CropWindow, TypedEdgesKeepTheMinimumSizeAndMoveTheSelection)
{
    const QModelIndex task = AddTask(*source);
    list.SelectOnly(task);
    Open([](TForm_crop& crop) {
        // With the timer stopped each change is rendered inside its own handler, so the checks can
        // follow directly without waiting for a tick.
        crop.PREVIEW_CHECK.click();
        EXPECT_FALSE(crop.Timer1.isActive());
        // 304 is 132.5 in the view, pixel 133, which reads back as 305. Left at 300 is then 5 away
        // and is set to 285; that is view pixel 124, which reads back as 284. Hence the tolerance
        // of 2.
        crop.edit2.setValue(304);
        crop.edit1.setValue(300);
        // 300 comes within 10 of 304: Left goes to 284, and the view's whole
        // pixels give back what they can.
        EXPECT_NEAR(crop.edit1.value(), 284, 2);
        EXPECT_NEAR(crop.edit2.value(), 304, 2);
        EXPECT_NEAR(crop.Image32.Selection().Left, 284 * 279.0 / 640, 0.5);
        crop.edit4.setValue(200);
        EXPECT_NEAR(crop.edit4.value(), 200, 2);
        EXPECT_EQ(crop.edit_y.value(), crop.edit4.value() - crop.edit3.value());
        // Default must also work with the preview off, when no tick would bring the edits up to
        // date.
        crop.Button_Default.click();
        EXPECT_EQ(crop.edit1.value(), 0);
        EXPECT_EQ(crop.edit2.value(), 640);
        EXPECT_EQ(crop.edit4.value(), 480);
    });
    EXPECT_EQ(Record(task).CropEdge, (TCropEdges { 0, 640, 0, 480 }));
}

TEST_F(CropWindow, TypingSurvivesThePreviewTicksAndEnterStaysInTheWindow)
{
    const QModelIndex task = AddTask(*source);
    list.SelectOnly(task);
    Open([](TForm_crop& crop) {
        ASSERT_TRUE(crop.Timer1.isActive());
        crop.edit1.setFocus();
        crop.edit1.selectAll();
        // Each tick renders and offers the edits the region's values. The typed text is not yet a
        // value, so Left still counts as 0 and ShowValue has no reason to rewrite it.
        QSignalSpy ticks(&crop.Timer1, &QTimer::timeout);
        QTest::keyClicks(&crop.edit1, QStringLiteral("12"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 4; }));
        EXPECT_EQ(crop.edit1.text(), QStringLiteral("12"));
        QTest::keyClick(&crop.edit1, Qt::Key_Return);
        // OK is the default button, so a Return passed on by the edit would accept the dialog and
        // close it.
        EXPECT_TRUE(crop.isVisible());
        // 12 source pixels are 5.2 view pixels. The next render rounds that to 5, which reads back
        // as 11, so the checks on Left allow a difference of 2.
        EXPECT_TRUE(QTest::qWaitFor([&] { return crop.Image32.Selection().Left > 4; }));
        EXPECT_NEAR(crop.edit1.value(), 12, 2);
    });
    EXPECT_NEAR(Record(task).CropEdge.Left, 12, 2);
}

TEST_F(CropWindow, CancelLeavesTheTaskAsItWas)
{
    const QModelIndex task = AddTask(*source);
    list.SelectOnly(task);
    const TTree before = Record(task);
    // The typed edge moves the selection in the window; the record is written by the OK handler
    // alone, which Cancel does not run.
    Open([](TForm_crop& crop) { crop.edit1.setValue(100); }, &TForm_crop::Button_Cancel);
    ASSERT_TRUE(opened);
    EXPECT_EQ(Record(task), before);
    EXPECT_EQ(list.Model().rowCount(task), 0);
    // Cancel ends in done, which stops the timer that was running while the window was open.
    EXPECT_FALSE(window.Timer1.isActive());
}

TEST_F(CropWindow, SourcesWithoutPicturesCloseTheWindowAndChangeNothing)
{
    const fs::path sound = *folder / "sound.wav";
    std::string error;
    ASSERT_TRUE(testing::writeFixture(testing::standardFixture("wav"), sound, error)) << error;
    for (const fs::path& file : { sound, *folder / "missing.avi" }) {
        const QModelIndex task = AddTask(file);
        list.SelectOnly(task);
        const TTree before = Record(task);
        // The window closes itself through reject before it has a picture, so a script that runs
        // at all is a failure.
        Open([](TForm_crop&) { ADD_FAILURE() << "the window showed a picture"; });
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(Record(task), before) << file;
    }
}

TEST_F(CropWindow, MergeGroupsAndAnEmptySelectionOpenNoWindow)
{
    const QModelIndex group = AddTask(*source);
    Record(group).IsMerge = true;
    const QModelIndex part = list.Model().AddChild(group, Record(group), false);
    // The part is tried as well as the group, since a selected child row can also lead to its
    // task.
    for (const QModelIndex& selected : { group, part }) {
        list.SelectOnly(selected);
        Open([](TForm_crop&) { ADD_FAILURE() << "a merge group opened the window"; });
        EXPECT_FALSE(opened);
    }
    list.Selection().clearSelection();
    Open([](TForm_crop&) { ADD_FAILURE() << "no row opened the window"; });
    EXPECT_FALSE(opened);
    // The task is looked up before stopPreview is called, so a refused click leaves the main
    // window's preview playing.
    EXPECT_EQ(previewStops, 0);
}

} // namespace
} // namespace tessaly::crop
