// The clip window, offscreen, opened as the main window opens it, with the
// main window's player borrowed: on a generated 10 s clip through the
// engine's player (SDL's dummy sound driver), and on a scripted player for
// a source of unknown length and one the player refuses.

#include "ClipRange.h"
#include "ClipTool.h"
#include "TForm_clip.h"

#include "ListedSource.h"
#include "MediaFixtures.h"
#include "ScriptedPlayer.h"
#include "ToolWindowDriving.h"
#include "tessaly/common/TimeText.h"
#include "tessaly/engine/EngineApi.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>

namespace tessaly::clip {
namespace {

namespace fs = std::filesystem;
using engine::TPlayState;

// The main window's side of the player's events: they must not arrive here
// while the clip window shows.
struct MainView : preview::PlayerEventTarget {
    void FFPlayerFileOpen(std::int64_t, int, int, int&, int&) override { ++events; }
    void FFPlayerPosition(std::int64_t) override { ++events; }
    void FFPlayerState(TPlayState) override { ++events; }
    int events = 0;
};

// Holds what the main window would own and lend: the player, the route of its events, the task
// list and the clip window. The derived fixtures choose which kind of player is made.
class ClipWindowBase : public ::testing::Test {
protected:
    ClipWindowBase()
    {
        // Callbacks are queued to the event loop rather than run where the player raises them. A
        // test therefore sees their effect only after the loop has run, which is why so many
        // checks wait.
        player.SetEventDispatcher([this](engine::EngineCallback callback) {
            QMetaObject::invokeMethod(&mainWindow, std::move(callback), Qt::QueuedConnection);
        });
    }
    // The player stops before the members are destroyed, so it is not still playing while the
    // window and the route go away.
    ~ClipWindowBase() override { player.Stop(true); }

    QModelIndex AddTask(const fs::path& file, std::int64_t durationUs)
    {
        TTree record = testing::ListedSourceRecord({ file.string() }, list.Model().TopLevelCount() + 1);
        record.Duration = durationUs;
        // As listed, the task spans its whole length, but ClipOn is not set here.
        record.ClipEnd = durationUs;
        // Fixed bit rates make the size estimate predictable: together they are 1,128,000 bits a
        // second.
        record.VideoBitRate = 1'000'000;
        record.AudioBitRate = 128'000;
        const QModelIndex row = list.Model().AddTask(record);
        // The tool works on the selected row, so a new task is ready to be opened.
        list.SelectOnly(row);
        return row;
    }
    // This is the model's own record, so writing to it changes the task; a test that compares with
    // an earlier state has to copy it.
    TTree& Record(const QModelIndex& row) { return list.Model().Record(row); }
    std::vector<std::string> ChildCaptions(const QModelIndex& row)
    {
        return tools::testing::ChildCaptions(list.Model(), row);
    }

    // Opens the tool as the main window does; once the window has the
    // source open, script acts on it, then the button named closes it
    // (unless the script closed it already). False when it never opened.
    bool Open(
        const std::function<void(TForm_clip&)>& script, QPushButton TForm_clip::*closeWith = &TForm_clip::Button_OK)
    {
        // ShowStartState turns the play button off, so finding it on means that the source has
        // been opened.
        const bool opened = tools::testing::DriveModalWindow<TForm_clip>(
            window, [this] { return window.LumoButton_play.isEnabled(); },
            [&](TForm_clip& clip) {
                EXPECT_FALSE(mainWindow.isEnabled());
                script(clip);
            },
            closeWith, [this] { button_clipClick(list, window, [this] { ++previewStops; }); });
        // This is checked whether or not the window opened, so a refused source is covered too.
        EXPECT_TRUE(mainWindow.isEnabled());
        return opened;
    }

    // Runs the event loop until done holds, for at most 10 s.
    static bool WaitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, 10000); }

    // The order of these members matters: the route and the window hold references to those above
    // them, and members are destroyed from the last to the first.
    QWidget mainWindow;
    engine::TFFPlayer player;
    MainView mainView;
    preview::PlayerEventRoute route { player, mainView };
    tasklist::TaskList list;
    TForm_clip window { player, route, mainWindow, PROGRAM_FOLDER };
    int previewStops = 0;
};

class ClipWindow : public ClipWindowBase {
protected:
    // The source is encoded once for the whole suite. The 0 given to setenv keeps a sound driver
    // that the environment has already chosen.
    static void SetUpTestSuite()
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The engine linked into the test program is used, so no library has to be loaded.
        engine::EngineLibrary::instance().bindLinked(TessalyEngineApi());
        folder = new fs::path(testing::freshTestFolder("clip_window"));
        source = new fs::path(*folder / "pattern.avi");
        std::string error;
        // At 25 pictures a second, 10 s make 250 pictures, one every 40 ms.
        ASSERT_TRUE(testing::writeFixture(
            { "pattern", "avi", ".avi", "mpeg4", 320, 240, 25, { { "libmp3lame" } }, 10.0 }, *source, error))
            << error;
    }
    static void TearDownTestSuite()
    {
        // The folder is removed from disk while its path still exists; the deletes below free only
        // the two path objects.
        fs::remove_all(*folder);
        delete source;
        delete folder;
    }
    // Every test has its own player, so each one is told to make the engine's.
    ClipWindow() { player.UsePlayerFactory(TessalyEngineApi()->createPlayer); }

    // Plays until the player's position passes positionUs, then pauses and
    // waits for the pause to show.
    bool PlayPast(TForm_clip& clip, std::int64_t positionUs)
    {
        clip.LumoButton_playClick();
        const bool reached = WaitFor([&] { return player.Position() > positionUs; });
        // The pause is asked for even when the wait ran out, so that a failed test does not play
        // on. Playback may run a little past positionUs before it holds, so callers read the
        // position afterwards.
        clip.LumoButton_pauseClick();
        return reached && WaitFor([&] { return clip.LumoButton_play.isEnabled(); });
    }

    // Plain pointers, because the paths are made and freed with the suite and not with a single
    // test.
    static inline fs::path* folder = nullptr;
    static inline fs::path* source = nullptr;
};

TEST_F(ClipWindow, UntouchedOkKeepsTheWholeTrackAndAddsTheRows)
{
    const QModelIndex task = AddTask(*source, 10'000'000);
    ASSERT_TRUE(Open([&](TForm_clip& clip) {
        EXPECT_EQ(clip.Edit1.text(), "00:00:00.000");
        EXPECT_TRUE(clip.Image_clip.isVisible());
        // The first picture is held: the range can be played and the start
        // marked at it, the end not (the range starts there). The buttons
        // before it comes are checked on the scripted player, whose events
        // come only when a test raises them.
        EXPECT_TRUE(WaitFor([&] { return clip.display.Latest() != nullptr; }));
        // The buttons follow queued events, which may come after the picture, so this check waits
        // as well.
        QTRY_VERIFY_WITH_TIMEOUT(clip.LumoButton_play1.isEnabled() && clip.LumoButton1.isEnabled(), 10000);
        EXPECT_FALSE(clip.LumoButton2.isEnabled());
        EXPECT_TRUE(clip.LumoButton_play.isEnabled());
    }));
    // The preview is stopped once for one opening.
    EXPECT_EQ(previewStops, 1);
    // While the player was on loan, none of its events reached the main window.
    EXPECT_EQ(mainView.events, 0);
    const std::int64_t durationUs = window.DurationUs();
    // The length comes from the encoded file, which need not be 10 s to the microsecond, so 0.1 s
    // either way is accepted.
    EXPECT_NEAR(static_cast<double>(durationUs), 10'000'000, 100'000);
    const TTree& record = Record(task);
    EXPECT_TRUE(record.ClipOn);
    EXPECT_EQ(record.ClipStart, 0);
    // The whole range ends after 399 pixels' worth of time, not at the duration itself.
    EXPECT_EQ(record.ClipEnd, 399 * ScaleUsPerPixel(durationUs));
    EXPECT_EQ(record.EstimatedSizeText, ClipSizeText(record));
    // The rows form two levels: one Clip row under the task, and the three value rows under that.
    EXPECT_EQ(ChildCaptions(task), std::vector<std::string> { "Clip" });
    const QModelIndex clipRow = list.Model().index(0, 0, task);
    const auto rows = ClipRowTexts({ record.ClipStart, record.ClipEnd });
    EXPECT_EQ(ChildCaptions(clipRow), std::vector<std::string>(rows.begin(), rows.end()));
    // The selection now stands on the Clip row, so the second opening starts from a child row and
    // still has to find its task.
    EXPECT_EQ(list.FirstSelected(), clipRow);
    // A second OK replaces the rows.
    ASSERT_TRUE(Open([](TForm_clip&) {}));
    EXPECT_EQ(ChildCaptions(task), std::vector<std::string> { "Clip" });
}

TEST_F(ClipWindow, DraggedHandlesSetTheRangeAndKeepSevenPixelsApart)
{
    const QModelIndex task = AddTask(*source, 10'000'000);
    std::int64_t scaleUs = 0;
    ASSERT_TRUE(Open([&](TForm_clip& clip) {
        // The scale is taken from the reported duration, since the file's length is only about 10
        // s.
        scaleUs = ScaleUsPerPixel(clip.DurationUs());
        const auto drag = [](TLumoButton& handle, int deltaX) {
            // Near the middle of the 9 by 13 handle.
            const QPoint grip(4, 6);
            QTest::mousePress(&handle, Qt::LeftButton, Qt::NoModifier, grip);
            QTest::mouseMove(&handle, grip + QPoint(deltaX, 0));
            QTest::mouseRelease(&handle, Qt::LeftButton, Qt::NoModifier, grip);
        };
        drag(clip.LumoButton_start, 100);
        // The track starts at 22, so a drag by 100 ends at 122, and the start is 100 pixels' worth
        // of time.
        EXPECT_EQ(clip.LumoButton_start.x(), 122);
        EXPECT_EQ(clip.Range().startUs, 100 * scaleUs);
        EXPECT_EQ(clip.Edit1.text().toStdString(), FormatTimeText(100 * scaleUs));
        EXPECT_TRUE(clip.LumoButton_play1.isEnabled());
        // The bar begins 6 pixels right of the handle's left, 122 + 6 = 128, and reaches to 128 +
        // 294 = 422.
        EXPECT_EQ(clip.Image_clip.geometry(), QRect(128, clip.Image_clip.y(), 294, 5));
        drag(clip.LumoButoon_end, -400);
        // The drag asks for a place far left of the start handle; the end stops at 122 + 7 = 129.
        EXPECT_EQ(clip.LumoButoon_end.x(), 129);
        // The end goes on to 229. The start is then asked to go to 422 and stops at 229 - 7 = 222.
        drag(clip.LumoButoon_end, 100);
        drag(clip.LumoButton_start, 300);
        EXPECT_EQ(clip.LumoButton_start.x(), 222);
        EXPECT_EQ(clip.Label3.text().toStdString(), FormatTimeText(7 * scaleUs));
        // A release ends the drag: moving without the button does nothing.
        QTest::mouseMove(&clip.LumoButton_start, QPoint(-50, 6));
        EXPECT_EQ(clip.LumoButton_start.x(), 222);
    }));
    // Counted from the track's left at 22, the handles stand at 222 - 22 = 200 and 229 - 22 = 207
    // pixels.
    EXPECT_EQ(Record(task).ClipStart, 200 * scaleUs);
    EXPECT_EQ(Record(task).ClipEnd, 207 * scaleUs);
}

TEST_F(ClipWindow, TypedTimesAndTheWindowsPicture)
{
    const QModelIndex task = AddTask(*source, 10'000'000);
    ASSERT_TRUE(Open([&](TForm_clip& clip) {
        // Returns what the edit shows after the click: the accepted time written out in full, or
        // the old time when the typed one was refused.
        const auto type = [](QLineEdit& edit, QPushButton& ok, const char* text) {
            edit.setText(QString::fromLatin1(text));
            ok.click();
            return edit.text().toStdString();
        };
        EXPECT_EQ(type(clip.Edit1, clip.bsSkinButton1, "00:00:02"), "00:00:02.000");
        // Short fields and a short fraction are accepted.
        EXPECT_EQ(type(clip.Edit2, clip.bsSkinButton2, "0:0:5.5"), "00:00:05.500");
        // Two fields are not enough for a time, so the old start comes back.
        EXPECT_EQ(type(clip.Edit1, clip.bsSkinButton1, "1:5"), "00:00:02.000");
        // A start equal to the end is refused, since the range would be empty.
        EXPECT_EQ(type(clip.Edit1, clip.bsSkinButton1, "00:00:05.5"), "00:00:02.000");
        // A stray letter spoils the whole time; the digits before it are not used.
        EXPECT_EQ(type(clip.Edit2, clip.bsSkinButton2, "00:00:0x"), "00:00:05.500");
        // An end of 1 s would lie before the start at 2 s.
        EXPECT_EQ(type(clip.Edit2, clip.bsSkinButton2, "00:00:01"), "00:00:05.500");
        // The refused times have left no trace: 5.5 s - 2 s = 3.5 s.
        EXPECT_EQ(clip.Label3.text(), "00:00:03.500");
        // Enter in an edit takes its time and leaves the window open.
        clip.Edit1.setFocus();
        clip.Edit1.setText(QStringLiteral("00:00:01"));
        QTest::keyClick(&clip.Edit1, Qt::Key_Return);
        EXPECT_TRUE(clip.isVisible());
        EXPECT_EQ(clip.Range().startUs, 1'000'000);
        clip.Edit1.setText(QStringLiteral("00:00:02"));
        // The keypad's Enter is a key of its own and has to behave like Return.
        QTest::keyClick(&clip.Edit1, Qt::Key_Enter);
        EXPECT_TRUE(clip.isVisible());
        EXPECT_EQ(clip.Range().startUs, 2'000'000);
        EXPECT_EQ(clip.LumoButton_start.x(), HandleLeftAt(2'000'000, clip.DurationUs()));
        EXPECT_EQ(clip.LumoButoon_end.x(), HandleLeftAt(5'500'000, clip.DurationUs()));
        EXPECT_TRUE(clip.LumoButton_play1.isEnabled());
        // The documentation's picture, once the window shows a frame.
        EXPECT_TRUE(WaitFor([&] { return clip.display.Latest() != nullptr; }));
        EXPECT_TRUE(clip.grab().save(QStringLiteral(SCREENSHOT_FOLDER "/clip-window.png")));
    }));
    EXPECT_EQ(Record(task).ClipStart, 2'000'000);
    EXPECT_EQ(Record(task).ClipEnd, 5'500'000);
    const QModelIndex clipRow = list.Model().index(0, 0, task);
    EXPECT_EQ(ChildCaptions(clipRow),
        (std::vector<std::string> {
            "StartTime = 00:00:02.000", "EndTime   = 00:00:05.500", "TotalTime = 00:00:03.500" }));
    // 1,128,000 bits a second for 3.5 s are 3,948,000 bits, or 493,500 bytes, shown as 0.49 MB.
    EXPECT_EQ(Record(task).EstimatedSizeText, "0.49 MB");

    // Reset brings back the whole track; Cancel forgets it.
    ASSERT_TRUE(Open(
        [&](TForm_clip& clip) {
            // The first OK set ClipOn, so the window starts from the stored range and not from the
            // whole track.
            EXPECT_EQ(clip.Edit1.text(), "00:00:02.000");
            clip.bsSkinButton3.click();
            EXPECT_EQ(clip.Range(), WholeRange(clip.DurationUs()));
            EXPECT_EQ(clip.LumoButton_start.x(), kTrackLeft);
            EXPECT_EQ(clip.LumoButoon_end.x(), kTrackRight);
            // With the whole track chosen, there is no separate range to play.
            EXPECT_FALSE(clip.LumoButton_play1.isEnabled());
        },
        &TForm_clip::button_cancel));
    EXPECT_EQ(Record(task).ClipStart, 2'000'000);
    EXPECT_EQ(Record(task).ClipEnd, 5'500'000);
}

TEST_F(ClipWindow, MarksTakeThePlayedPosition)
{
    const QModelIndex task = AddTask(*source, 10'000'000);
    std::int64_t marked[2] = {};
    ASSERT_TRUE(Open([&](TForm_clip& clip) {
        // A failed ASSERT leaves only this script, not the test, so the window is still closed
        // afterwards.
        ASSERT_TRUE(PlayPast(clip, 1'000'000));
        EXPECT_TRUE(clip.LumoButton1.isEnabled());
        // Read after the pause, so the position holds still between this line and the click.
        marked[0] = player.Position();
        EXPECT_EQ(clip.Label8.text().toStdString(), FormatTimeText(marked[0]));
        QTest::mouseClick(&clip.LumoButton1, Qt::LeftButton);
        EXPECT_EQ(clip.Range().startUs, marked[0]);
        // The position is the start now, so an end here would make an empty range.
        EXPECT_FALSE(clip.LumoButton2.isEnabled());
        EXPECT_EQ(clip.LumoButton_start.x(), HandleLeftAt(marked[0], clip.DurationUs()));

        // Playing on moves the position past the start, which makes an end possible again.
        ASSERT_TRUE(PlayPast(clip, 3'000'000));
        EXPECT_TRUE(clip.LumoButton2.isEnabled());
        marked[1] = player.Position();
        QTest::mouseClick(&clip.LumoButton2, Qt::LeftButton);
        EXPECT_EQ(clip.Range().endUs, marked[1]);
        EXPECT_FALSE(clip.LumoButton1.isEnabled());

        // Stop leaves nothing to mark.
        QTest::mouseClick(&clip.LumoButton_stop, Qt::LeftButton);
        EXPECT_FALSE(clip.LumoButton1.isEnabled());
        EXPECT_FALSE(clip.LumoButton2.isEnabled());
        EXPECT_EQ(clip.Label8.text(), "00:00:00.000");
    }));
    // The marks reach the task exactly as played, not rounded to the track's pixels.
    EXPECT_EQ(Record(task).ClipStart, marked[0]);
    EXPECT_EQ(Record(task).ClipEnd, marked[1]);
}

TEST_F(ClipWindow, PlayRangePausesAtTheRangeEnd)
{
    AddTask(*source, 10'000'000);
    ASSERT_TRUE(Open(
        [&](TForm_clip& clip) {
            clip.Edit1.setText(QStringLiteral("00:00:01"));
            clip.bsSkinButton1.click();
            clip.Edit2.setText(QStringLiteral("00:00:02"));
            clip.bsSkinButton2.click();
            QTest::mouseClick(&clip.LumoButton_play1, Qt::LeftButton);
            // The click turns the play button off at once, so the wait below cannot succeed on the
            // state before playing.
            EXPECT_FALSE(clip.LumoButton_play.isEnabled());
            ASSERT_TRUE(WaitFor([&] { return player.Paused() && clip.LumoButton_play.isEnabled(); }));
            // The pause lands at or just after the end of the range. Half a second is allowed for
            // it, far short of the source's 10 s.
            EXPECT_GE(player.Position(), 2'000'000);
            EXPECT_LT(player.Position(), 2'500'000);
        },
        &TForm_clip::button_cancel));
}

TEST_F(ClipWindow, CancelLeavesTheTaskAsItWas)
{
    const QModelIndex task = AddTask(*source, 10'000'000);
    Record(task).ClipOn = true;
    Record(task).ClipStart = 1'000'000;
    Record(task).ClipEnd = 4'000'000;
    Record(task).EstimatedSizeText = "0.42 MB";
    // A copy, because Record gives a reference that would change along with the task.
    const TTree before = Record(task);
    ASSERT_TRUE(Open(
        [&](TForm_clip& clip) {
            EXPECT_EQ(clip.Edit1.text(), "00:00:01.000");
            EXPECT_EQ(clip.Edit2.text(), "00:00:04.000");
            // Both an accepted time and a reset are tried, so the window's range has really
            // changed before Cancel.
            clip.Edit2.setText(QStringLiteral("00:00:09"));
            clip.bsSkinButton2.click();
            clip.bsSkinButton3.click();
        },
        &TForm_clip::button_cancel));
    EXPECT_EQ(Record(task).ClipOn, before.ClipOn);
    EXPECT_EQ(Record(task).ClipStart, before.ClipStart);
    EXPECT_EQ(Record(task).ClipEnd, before.ClipEnd);
    EXPECT_EQ(Record(task).EstimatedSizeText, before.EstimatedSizeText);
    // The clip was written straight into the record, so there were no rows before, and Cancel must
    // add none.
    EXPECT_TRUE(ChildCaptions(task).empty());
    // The player's events go back to the main window.
    mainView.events = 0;
    // Opened directly, without the window. The count is checked without running the event loop, so
    // the opening has to be reported within Open.
    player.Open(source->string(), { 40, 30, {} }, true);
    EXPECT_GT(mainView.events, 0);
}

TEST_F(ClipWindow, MergeGroupsAndEmptySelectionsOpenNoWindow)
{
    const QModelIndex task = AddTask(*source, 10'000'000);
    // The merge group is still the selected row here; the second case clears the selection.
    Record(task).IsMerge = true;
    EXPECT_FALSE(Open([](TForm_clip&) {}));
    list.Selection().clearSelection();
    EXPECT_FALSE(Open([](TForm_clip&) {}));
    // The task is checked before the preview is touched, so a click that opens nothing lets the
    // preview play on.
    EXPECT_EQ(previewStops, 0);
    EXPECT_FALSE(Record(task).ClipOn);
}

// The engine's player stands in for nothing here: a scripted one reports
// what the test needs.
class ClipWindowScripted : public ClipWindowBase {
protected:
    ClipWindowScripted()
    {
        // The factory reads the two members when a player is made and not here, so a test can set
        // them at any time before it opens the window.
        player.UsePlayerFactory([this](engine::PlayerCallbacks callbacks) {
            auto made = std::make_unique<testing::ScriptedPlayer>(std::move(callbacks));
            made->durationUs = durationUs;
            made->unplayable = unplayable;
            return made;
        });
    }
    std::int64_t durationUs = 0;
    std::set<std::string> unplayable;
};

// No event brings a picture here, so the window stays in the state between the opening and the
// first picture.
TEST_F(ClipWindowScripted, UntilTheFirstPictureNeitherTheRangeNorAMarkCanBeTaken)
{
    durationUs = 10'000'000;
    AddTask("/clips/pattern.avi", 10'000'000);
    ASSERT_TRUE(Open([](TForm_clip& clip) {
        EXPECT_TRUE(clip.Image_clip.isVisible());
        EXPECT_FALSE(clip.LumoButton_play1.isEnabled());
        EXPECT_FALSE(clip.LumoButton1.isEnabled());
        EXPECT_FALSE(clip.LumoButton2.isEnabled());
    }));
}

TEST_F(ClipWindowScripted, UnknownDurationOpensWithoutATrack)
{
    const QModelIndex task = AddTask("/clips/stream.ts", 0);
    ASSERT_TRUE(Open([](TForm_clip& clip) {
        EXPECT_FALSE(clip.Image_clip.isVisible());
        // The handles are checked for being disabled, not hidden, since only the range bar
        // disappears.
        EXPECT_FALSE(clip.LumoButton_start.isEnabled());
        EXPECT_FALSE(clip.LumoButoon_end.isEnabled());
        EXPECT_EQ(clip.Range(), (ClipRange { 0, 0 }));
        // The end is typed first: with the range still at 0 to 0, a start of 1 s would not lie
        // before the end.
        clip.Edit2.setText(QStringLiteral("00:00:03"));
        clip.bsSkinButton2.click();
        clip.Edit1.setText(QStringLiteral("00:00:01"));
        clip.bsSkinButton1.click();
        // Times can be typed without a known length: 3 s - 1 s = 2 s.
        EXPECT_EQ(clip.Label3.text(), "00:00:02.000");
    }));
    EXPECT_TRUE(Record(task).ClipOn);
    EXPECT_EQ(Record(task).ClipStart, 1'000'000);
    EXPECT_EQ(Record(task).ClipEnd, 3'000'000);
}

TEST_F(ClipWindowScripted, UntouchedOkOnUnknownDurationSetsNoClip)
{
    const QModelIndex task = AddTask("/clips/stream.ts", 0);
    // The range stays 0 to 0, so OK returns before ClipOn is set or a row is added.
    ASSERT_TRUE(Open([](TForm_clip&) {}));
    EXPECT_FALSE(Record(task).ClipOn);
    EXPECT_TRUE(ChildCaptions(task).empty());
}

TEST_F(ClipWindowScripted, AnUnplayableSourceClosesTheWindow)
{
    unplayable = { "/clips/broken.avi" };
    const QModelIndex task = AddTask("/clips/broken.avi", 10'000'000);
    Record(task).ClipOn = true;
    Record(task).ClipStart = 1'000'000;
    // The play button never comes on, because FormActivate rejects the window as soon as the
    // player refuses the file.
    EXPECT_FALSE(Open([](TForm_clip&) {}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Record(task).ClipStart, 1'000'000);
    // The end is still the full length that AddTask stored.
    EXPECT_EQ(Record(task).ClipEnd, 10'000'000);
    EXPECT_TRUE(mainWindow.isEnabled());
}

} // namespace
} // namespace tessaly::clip
