// The effect window on real sources, offscreen, opened as the main window
// opens it: what an untouched OK keeps, the sliders, edits and their value
// rows, the region and EffectWholeFrame, the Old Film lines, Cancel, a
// second opening, a missing old-film clip, and a picture of the window.

#include "EffectTool.h"
#include "TForm_effect.h"

#include "ListedSource.h"
#include "MediaFixtures.h"
#include "ToolWindowDriving.h"
#include "tessaly/engine/EngineApi.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace tessaly::effect {
namespace {

namespace fs = std::filesystem;

// The source and the clip are written once for the suite, while the list, decoder, lines and
// window are new for each test. Within a test the same window serves each Open, so a second
// opening also checks what FormActivate resets.
class EffectWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The engine is bound before a window is constructed, so the fixture's window gets no
        // engine folder.
        engine::EngineLibrary::instance().bindLinked(TessalyEngineApi());
        folder = new fs::path(testing::freshTestFolder("effect_window"));
        source = new fs::path(*folder / "pattern.avi");
        clip = new fs::path(*folder / "oldfilm.dat");
        std::string error;
        ASSERT_TRUE(testing::writeFixture({ "pattern", "avi", ".avi", "mpeg4", 640, 480, 25, {}, 0.5 }, *source, error))
            << error;
        const fs::path clipAvi = *folder / "clip.avi";
        ASSERT_TRUE(testing::writeFixture({ "clip", "avi", ".avi", "mpeg4", 160, 120, 25, {}, 0.4 }, clipAvi, error))
            << error;
        // The clip is written under an .avi name and renamed afterwards, so the tests open it
        // under the same kind of name as a data file.
        fs::rename(clipAvi, *clip);
    }
    static void TearDownTestSuite()
    {
        // The folder is removed while its path object still exists; the three paths are deleted
        // after that.
        fs::remove_all(*folder);
        delete clip;
        delete source;
        delete folder;
    }

    QModelIndex AddTask(const fs::path& file)
    {
        TTree record = testing::ListedSourceRecord({ file.string() }, list.Model().TopLevelCount() + 1);
        // The size is set by hand, so a task for a file that does not exist gets one too.
        record.SourceWidth = 640;
        record.SourceHeight = 480;
        return list.Model().AddTask(record);
    }
    TTree& Record(const QModelIndex& row) { return list.Model().Record(row); }

    // Opens the tool as the main window does; once the window shows its
    // picture, script acts on it, then the button named closes it (unless
    // the script closed it already).
    void Open(const std::function<void(TForm_effect&)>& script,
        QPushButton TForm_effect::*closeWith = &TForm_effect::Button_OK, const fs::path& clipFile = *clip)
    {
        // The script waits until the right view has a picture, because FormActivate runs from the
        // event loop after the window is shown. opened stays false where the window did not get
        // that far.
        opened = tools::testing::DriveModalWindow<TForm_effect>(
            window, [this] { return window.Image.HasPicture(); }, script, closeWith,
            [&] {
                // Goes through button_effectClick rather than EditTask, so the clip, the selection
                // and the resulting rows are covered as well. The two lambdas record the calls to
                // stopPreview and warn.
                button_effectClick({ list, window, overlayProbe, clipFile, [this] { ++previewStops; },
                    [this](const QString& text) { warnings << text; } });
            },
            10000);
    }

    // Sets the number box as typing would: EditChange passes the value to the slider, which holds
    // it to its range.
    static void SetEdit(TForm_effect& effect, std::size_t tab, int value) { effect.Tabs[tab].edit->setValue(value); }

    static fs::path* folder;
    static fs::path* source;
    static fs::path* clip;
    tasklist::TaskList list;
    engine::TFFDecoder overlayProbe;
    tools::OldFilmLineList oldFilmLines;
    // Holds references to overlayProbe and oldFilmLines, so it is declared after them and
    // destroyed first.
    TForm_effect window { fs::path(), oldFilmLines, overlayProbe };
    bool opened = false;
    int previewStops = 0;
    QStringList warnings;
};

fs::path* EffectWindow::folder = nullptr;
fs::path* EffectWindow::source = nullptr;
fs::path* EffectWindow::clip = nullptr;

using tools::testing::ChildCaptions;

TEST_F(EffectWindow, UntouchedOkPassesFramesUnchangedOverTheWholePicture)
{
    const QModelIndex task = AddTask(*source);
    list.SelectOnly(task);
    Open([](TForm_effect& effect) {
        EXPECT_EQ(effect.windowTitle(), QStringLiteral("Effect"));
        EXPECT_EQ(effect.size(), QSize(615, 375));
        // The Preview box starts checked, so FormActivate has started the timer.
        EXPECT_TRUE(effect.Timer1.isActive());
        EXPECT_EQ(effect.Timer1.interval(), 50);
        ASSERT_EQ(effect.PageControl1.count(), 12);
        EXPECT_EQ(effect.PageControl1.tabText(8), QStringLiteral("Old Film"));
        // Every tab shows in full: two rows of six, each caption fitting.
        ASSERT_EQ(effect.TabButtons.buttons().size(), 12);
        for (int i = 0; i < 12; ++i) {
            QAbstractButton* button = effect.TabButtons.button(i);
            EXPECT_EQ(button->text(), effect.PageControl1.tabText(i));
            EXPECT_TRUE(button->isVisible()) << i;
            EXPECT_TRUE(effect.TabRows.rect().contains(button->geometry())) << i;
            EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
        }
        // Checks both directions: a click on a button turns the page, and turning the page by code
        // checks its button.
        effect.TabButtons.button(10)->click();
        EXPECT_EQ(effect.PageControl1.currentIndex(), 10);
        effect.PageControl1.setCurrentIndex(2);
        EXPECT_TRUE(effect.TabButtons.button(2)->isChecked());
        EXPECT_EQ(effect.Tabs[8].label->text(), QString::fromUtf8("Old Film\xEF\xBC\x9A"));
        // The slider has the effect's own range, while the number box accepts -255 to 255 on each
        // tab.
        EXPECT_EQ(effect.Tabs[3].slider->maximum(), 30);
        EXPECT_EQ(effect.Tabs[0].edit->minimum(), -255);
        // All amounts 0: the right view shows the left view's picture.
        EXPECT_TRUE(QTest::qWaitFor([&] { return effect.Image.Picture() == effect.Image32.Picture(); }));
    });
    ASSERT_TRUE(opened);
    EXPECT_EQ(previewStops, 1);
    const TTree& record = Record(task);
    EXPECT_TRUE(record.EffectOn);
    EXPECT_TRUE(record.EffectWholeFrame);
    // State and EffectOn are set by button_effectClick after the window returns, not by the
    // window.
    EXPECT_EQ(record.State, TaskState::Ready);
    // The selection is the whole 280 pixel wide view, but the picture fills only 279 of them. 280
    // * 640 / 279 would be about 642, so the region has to end at the source's edge, 640.
    EXPECT_EQ(record.EffectRect, (TRect { 0, 0, 640, 480 }));
    EXPECT_EQ(record.EffectViewRect, (TRect { 0, 0, 280, 209 }));
    // A 640 x 480 picture fitted to the view's height of 209 is 278.7 wide, shown as 279.
    EXPECT_DOUBLE_EQ(record.EffectScaleX, 640.0 / 279);

    auto& model = list.Model();
    ASSERT_EQ(ChildCaptions(model, task), std::vector<std::string> { "Effect" });
    const QModelIndex marker = model.index(0, 0, task);
    EXPECT_TRUE(model.HasCheckBox(marker));
    EXPECT_TRUE(model.IsChecked(marker));
    // The selection has moved from the task to its new "Effect" row, so the next opening starts
    // from a child row.
    EXPECT_EQ(list.FirstSelected(), marker);
    EXPECT_TRUE(ChildCaptions(model, marker).empty());
    EXPECT_FALSE(overlayProbe.ProbeVideoCount() > 0) << "closing the window closes the clip";
}

TEST_F(EffectWindow, ThreeEffectsBecomeValueRowsAndComeBackOnTheNextOpening)
{
    const QModelIndex task = AddTask(*source);
    list.SelectOnly(task);
    Open([](TForm_effect& effect) {
        SetEdit(effect, 0, 100); // Brightness
        SetEdit(effect, 4, 3); // Blur
        // Turns to the Red page for the picture saved below; the boxes can be set whichever page
        // is in front.
        effect.PageControl1.setCurrentIndex(9);
        SetEdit(effect, 9, -50); // Red
        // An edit past the slider's range is held to it.
        SetEdit(effect, 3, 200); // Mosaic
        EXPECT_EQ(effect.Tabs[3].slider->value(), 30);
        // Restore sets the slider to 0, and SliderChange carries that into the number box.
        effect.Tabs[3].restore->click();
        EXPECT_EQ(effect.Tabs[3].edit->value(), 0);
        effect.Tabs[5].slider->setValue(7); // Sharpen, by the slider
        EXPECT_EQ(effect.Tabs[5].edit->value(), 7);
        // Back to 0, so that Sharpen adds no value row below.
        effect.Tabs[5].slider->setValue(0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return effect.Image.Picture() != effect.Image32.Picture(); }));
        // The picture the tool's documentation shows, a few preview frames on.
        QSignalSpy frames(&effect.Timer1, &QTimer::timeout);
        // Three ticks are about 150 ms at the timer's interval; waiting runs the event loop, which
        // lets the preview play on.
        EXPECT_TRUE(QTest::qWaitFor([&] { return frames.count() >= 3; }));
        EXPECT_TRUE(effect.grab().save(QStringLiteral(TESSALY_SCREENSHOT_DIR "/effects-window.png")));
    });
    const TTree& record = Record(task);
    EXPECT_EQ(record.Brightness, 100);
    EXPECT_EQ(record.Blur, 3);
    EXPECT_EQ(record.Red, -50);
    EXPECT_EQ(record.Mosaic, 0);
    const QModelIndex marker = list.Model().index(0, 0, task);
    // Only amounts other than 0 have a row: Mosaic and Sharpen were changed and set back, so they
    // are missing here.
    EXPECT_EQ(ChildCaptions(list.Model(), marker),
        (std::vector<std::string> { "Brightness = 100", "Blur = 3", "Red = -50" }));

    // Opened again, the sliders hold the kept amounts; Default and OK clear
    // them and replace the "Effect" row rather than adding a second one.
    Open([](TForm_effect& effect) {
        // The sliders were loaded from the record by FormActivate, and the number box follows its
        // slider even when the user has touched neither.
        EXPECT_EQ(effect.Tabs[0].slider->value(), 100);
        EXPECT_EQ(effect.Tabs[9].edit->value(), -50);
        effect.Button_Default.click();
        EXPECT_EQ(effect.Amounts(), tools::EffectAmounts {});
    });
    EXPECT_EQ(ChildCaptions(list.Model(), task), std::vector<std::string> { "Effect" });
    EXPECT_TRUE(ChildCaptions(list.Model(), list.Model().index(0, 0, task)).empty());
    EXPECT_EQ(Record(task).Brightness, 0);
}

TEST_F(EffectWindow, RegionAtTheTopLeftSmallerThanThePictureIsNotTheWholeFrame)
{
    const QModelIndex task = AddTask(*source);
    list.SelectOnly(task);
    Open([](TForm_effect& effect) {
        const tools::ViewRect display = effect.Image32.DisplayRect();
        QWidget& view = effect.Image32;
        // A press inside the whole-picture selection draws a new one: from
        // the picture's middle up past its top-left corner.
        const QPoint middle(display.Left + display.Width() / 2, display.Top + display.Height() / 2);
        // The middle lies near x = 139 and y = 104 in the view. Scaled by 640 / 279 and 480 / 209
        // that is about 319 and 239, hence the tolerance of 3 around 320 and 240 below.
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, middle);
        QTest::mouseMove(&view, QPoint(middle.x() / 2, middle.y() / 2));
        // Ends outside the widget, so the region's left and top have to be held at 0.
        QTest::mouseMove(&view, QPoint(-5, -5));
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
        // Besides giving the task an effect, this slider change renders at once, so region_
        // follows the drawn selection even if no tick comes before OK.
        SetEdit(effect, 0, 100);
    });
    const TTree& record = Record(task);
    // A region that starts at 0, 0 must not count as the whole picture by its corner alone; the
    // right and bottom edges matter too.
    EXPECT_FALSE(record.EffectWholeFrame);
    EXPECT_EQ(record.EffectRect.Left, 0);
    EXPECT_EQ(record.EffectRect.Top, 0);
    EXPECT_NEAR(record.EffectRect.Right, 320, 3);
    EXPECT_NEAR(record.EffectRect.Bottom, 240, 3);

    // "Restore" under the left view gives the whole picture back.
    Open([](TForm_effect& effect) {
        // The kept EffectRect has a size, so the opening places the stored view rectangle instead
        // of the whole view.
        EXPECT_NE(effect.Image32.Selection(), (tools::ViewArea { 0, 0, 280, 209 }));
        effect.Button_Restore.click();
    });
    EXPECT_TRUE(Record(task).EffectWholeFrame);
    EXPECT_EQ(Record(task).EffectRect, (TRect { 0, 0, 640, 480 }));
}

TEST_F(EffectWindow, OldFilmSliderRefillsTheLines)
{
    const QModelIndex task = AddTask(*source);
    list.SelectOnly(task);
    Open(
        [this](TForm_effect& effect) {
            QSlider& slider = *effect.Tabs[8].slider;
            // The expected count is amount / 5 + 1 in whole numbers: 4 gives 1, 5 gives 2, 9 gives
            // 2 and 30 gives 7. The step from 30 down to 9 shows that the list is refilled and not
            // just added to. Neighbouring amounts differ, since the slider reports only a change.
            const std::pair<int, std::size_t> cases[] = { { 4, 1 }, { 5, 2 }, { 30, 7 }, { 9, 2 }, { 1, 1 } };
            for (const auto& [amount, lines] : cases) {
                // The slider's handler runs inside setValue, so the new lines can be counted on
                // the next line.
                slider.setValue(amount);
                EXPECT_EQ(oldFilmLines.size(), lines) << amount;
            }
            // The preview goes on with the clip's frames for a while.
            QSignalSpy frames(&effect.Timer1, &QTimer::timeout);
            // The slider was left at 1, so these ticks render with Old Film on and keep taking
            // pictures from the clip.
            EXPECT_TRUE(QTest::qWaitFor([&] { return frames.count() >= 6; }));
            EXPECT_TRUE(effect.isVisible());
        },
        &TForm_effect::Button_Cancel);
    // Cancel keeps no amount, but the lines are the program's.
    EXPECT_EQ(Record(task).OldFilm, 0);
    EXPECT_FALSE(Record(task).EffectOn);
    EXPECT_TRUE(list.Model().rowCount(task) == 0);
    EXPECT_FALSE(oldFilmLines.empty());
}

TEST_F(EffectWindow, CancelAndAMissingClipLeaveTheTaskAlone)
{
    const QModelIndex task = AddTask(*source);
    list.SelectOnly(task);
    Open([](TForm_effect& effect) { SetEdit(effect, 1, 80); }, &TForm_effect::Button_Cancel);
    ASSERT_TRUE(opened);
    // The sliders reach the record only through Button_OKClick, so the 80 set before Cancel is
    // gone.
    EXPECT_EQ(Record(task).Contrast, 0);
    EXPECT_EQ(list.Model().rowCount(task), 0);

    // The clip cannot be opened, so button_effectClick warns and returns before the window is
    // shown; the script does not run.
    Open([](TForm_effect&) {}, &TForm_effect::Button_OK, *folder / "missing.dat");
    EXPECT_FALSE(opened);
    // The list covers the whole test so far, so it also shows that the cancelled opening gave no
    // warning.
    EXPECT_EQ(warnings, QStringList { QStringLiteral("Can not find required files, please reinstall!") });
    EXPECT_EQ(list.Model().rowCount(task), 0);

    // A source without pictures closes the window as Cancel.
    const QModelIndex silent = AddTask(*folder / "nothing-here.avi");
    list.SelectOnly(silent);
    // FormActivate rejects the window itself when the source does not open, so no button is needed
    // to close it.
    Open([](TForm_effect&) {});
    EXPECT_FALSE(opened);
    EXPECT_FALSE(Record(silent).EffectOn);
}

TEST_F(EffectWindow, MergeGroupIsEditedAsOneTaskOnItsFirstSource)
{
    TTree group;
    group.TaskId = 40;
    group.IsMerge = true;
    // Not a path to a file: the window can get a picture only if the first part's source is
    // played.
    group.SourcePath = "Merge 1";
    group.Caption = "Merge 1";
    const QModelIndex task = list.Model().AddTask(group);
    for (int part = 1; part <= 2; ++part) {
        // The local record hides the fixture's source path, which is why the path is named through
        // the class.
        TTree source = testing::ListedSourceRecord({ EffectWindow::source->string() }, 40 + part);
        source.IsMerge = true;
        source.MergeIndex = part;
        list.Model().AddChild(task, source, false);
    }
    // Selects the second part, so the edit has to find its way up to the group.
    list.SelectOnly(list.Model().index(1, 0, task));
    Open([](TForm_effect& effect) { SetEdit(effect, 11, 90); });
    ASSERT_TRUE(opened);
    EXPECT_TRUE(Record(task).EffectOn);
    // The amount is kept in the group's own record.
    EXPECT_EQ(Record(task).Blue, 90);
    // The "Effect" row comes after the two parts, which makes three rows and leaves the first part
    // at row 0, where PlayedSource looks for it.
    EXPECT_EQ(ChildCaptions(list.Model(), task).back(), "Effect");
    EXPECT_EQ(list.Model().rowCount(task), 3);
}

} // namespace
} // namespace tessaly::effect
