// The main window's preview against a scripted player: loading the selected
// task's source, the transport buttons, the slider's drag-seek, the played
// bar, the end of the media, volume and mute, snapshots and closing while a
// file plays.

#include "ShellFixture.h"

#include "ListedSource.h"
#include "MediaFixtures.h"
#include "ScriptedPlayer.h"
#include "tessaly/common/TimeText.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using tessaly::engine::psEnd;
using tessaly::engine::psPause;
using tessaly::testing::ScriptedPlayer;

// The enabled state of the four transport buttons, compared as one value so that a test checks the
// whole set at once. The stream operator below lets a failed comparison print each button by name
// instead of raw bytes.
struct Transport {
    bool play;
    bool pause;
    bool stop;
    bool shot;
    bool operator==(const Transport&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Transport& t)
{
    return out << "play " << t.play << ", pause " << t.pause << ", stop " << t.stop << ", shot " << t.shot;
}

// kLoaded and kStopped hold the same values: only play is enabled. The two names tell the reader
// how the state was reached, but a comparison can't tell them apart.
constexpr Transport kLoaded { true, false, false, false };
constexpr Transport kPlaying { false, true, true, true };
constexpr Transport kPaused { true, false, true, true };
constexpr Transport kStopped { true, false, false, false };

// Runs the started program with a ScriptedPlayer in place of the real one. Tests click buttons or
// move the slider, let the queued events run, then compare the widgets with the commands logged in
// fake->calls. Times given to the player are in microseconds, and the media it plays is 10 seconds
// long.
class PreviewWindow : public StartedProgram {
protected:
    PreviewWindow()
    {
        // The factory has to be in place before the first play, which is when it runs. Ownership
        // of the player goes to the caller, and fake only observes it.
        Parts().FFPlayer.UsePlayerFactory([this](tessaly::engine::PlayerCallbacks callbacks) {
            auto player = std::make_unique<ScriptedPlayer>(std::move(callbacks));
            // The set is copied when the player is created, so a path added to it after the first
            // play would have no effect.
            player->unplayable = unplayable;
            fake = player.get();
            return player;
        });
        // Answers each message with Ok at once and keeps its text, so that no test waits on a
        // message window.
        Parts().SkinMessage1.SetResponder([this](const QString& text, MessageKind, MessageButtons) {
            warnings << text;
            return MessageAnswer::Ok;
        });
        snapshots = tessaly::testing::freshTestFolder("preview-snapshots");
        Preferences().Edit2.setText(QString::fromStdString(snapshots.string()));
        // Index 5 makes the snapshots .PNG files, which the names expected below rely on. The
        // count of 0 makes the first one number 1.
        Preferences().ComboBox2.setCurrentIndex(5);
        Preferences().SetSnapshotCount(0);
    }

    // Only adds the row. The preview changes when the row is selected, so a test can fill the list
    // first and select later.
    QModelIndex AddTask(const std::string& path)
    {
        TForm1& form = Form1();
        return form.TaskList1.Model().AddTask(tessaly::testing::ListedSourceRecord({ path }, Parts().TaskIds.Next()));
    }
    void Select(const QModelIndex& row)
    {
        Form1().TaskList1.SelectOnly(row);
        Settle();
    }
    // Runs the player's queued events, and those their handlers raise in
    // turn (the rewind at the end of the media).
    static void Settle()
    {
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
    }

    void Click(TLumoButton& button)
    {
        // The signal is emitted directly and would reach its handler even from a disabled button,
        // so the enabled state is checked first. A failed assertion here leaves only this helper;
        // the test itself goes on.
        ASSERT_TRUE(button.isEnabled());
        emit button.OnClick();
        Settle();
    }
    void PlayNew(const std::string& path)
    {
        // The row is selected first because play opens the file the preview holds for the selected
        // task.
        Select(AddTask(path));
        Click(Form1().LumoButton_play);
    }
    // Drags the slider's thumb to value and lets it go.
    void Drag(int value)
    {
        QSlider& slider = Form1().bsSkinSlider2;
        slider.setSliderDown(true);
        slider.setValue(value);
        Settle();
        slider.setSliderDown(false);
        Settle();
    }

    Transport Buttons()
    {
        TForm1& f = Form1();
        // The order must match the fields of Transport, since the values are assigned by position.
        return { f.LumoButton_play.isEnabled(), f.LumoButton_pause.isEnabled(), f.LumoButton_stop.isEnabled(),
            f.LumoButton_shot.isEnabled() };
    }
    std::string Position() { return Form1().Label8.text().toStdString(); }
    int PlayBarWidth() { return Form1().PLAY_BAR.width(); }
    // Counts seeks to any position. It reads fake, so something must have been played before.
    std::size_t Seeks() const
    {
        return std::count_if(
            fake->calls.begin(), fake->calls.end(), [](const std::string& call) { return call.starts_with("seek"); });
    }

    // Created at the first play.
    ScriptedPlayer* fake = nullptr;
    std::set<std::string> unplayable;
    QStringList warnings;
    fs::path snapshots;
};

TEST_F(PreviewWindow, SelectingTheSameTaskKeepsThePreviewAndAnotherStopsIt)
{
    const QModelIndex a = AddTask("/clips/a.mp4");
    const QModelIndex b = AddTask("/clips/b.mkv");
    Select(a);
    EXPECT_EQ(Buttons(), kLoaded);
    EXPECT_EQ(Parts().Preview->PreviewFile(), "/clips/a.mp4");
    Click(Form1().LumoButton_play);
    fake->PlayTo(3'000'000);
    Settle();
    // PlayTo only reports a position and is not logged as a command, so the open is still the only
    // call.
    ASSERT_EQ(fake->calls, (std::vector<std::string> { "open /clips/a.mp4" }));

    // Calls the selection handler itself with the row already in the preview. It must neither stop
    // nor reopen the file: the log stays at one call and the position at 3 seconds.
    Parts().Settings.Tree1Change(a);
    Settle();
    EXPECT_EQ(fake->calls.size(), 1u);
    EXPECT_EQ(Buttons(), kPlaying);
    EXPECT_EQ(Position(), "00:00:03.000");

    Select(b);
    // Changing the task sends a plain "stop", while the stop button and closing the window send
    // "stop wait".
    EXPECT_EQ(fake->calls.back(), "stop");
    EXPECT_EQ(Parts().Preview->PreviewFile(), "/clips/b.mkv");
    EXPECT_EQ(Buttons(), kStopped);
    EXPECT_EQ(Position(), "00:00:00.000");
    EXPECT_FALSE(Form1().bsSkinSlider2.isEnabled());
    // The last picture of the old file must be gone as well, or it would stay on the panel under
    // the new task.
    EXPECT_EQ(Form1().Panel1.Latest(), nullptr);

    // With no task selected there is no file to play, so even the play button is disabled.
    Form1().TaskList1.Selection().clearSelection();
    Settle();
    EXPECT_EQ(Parts().Preview->PreviewFile(), "");
    EXPECT_EQ(Buttons(), (Transport { false, false, false, false }));
    EXPECT_FALSE(Form1().SOUND_VOL.isEnabled());
}

TEST_F(PreviewWindow, PlayOnThePausedFileResumesIt)
{
    PlayNew("/clips/a.mp4");
    EXPECT_EQ(Buttons(), kPlaying);
    EXPECT_TRUE(Form1().bsSkinSlider2.isEnabled());
    EXPECT_TRUE(Form1().SOUND_VOL.isEnabled());
    EXPECT_EQ(Form1().Label7.text(), "00:00:10.000");
    // The player fits its pictures into the panel's inside.
    EXPECT_EQ(fake->openedScreenWidth, Form1().Panel1.contentsRect().width());
    EXPECT_EQ(fake->openedScreenHeight, Form1().Panel1.contentsRect().height());

    Click(Form1().LumoButton_pause);
    EXPECT_EQ(Buttons(), kPaused);
    Click(Form1().LumoButton_play);
    // The whole log is compared to show that the second play sent "resume" and did not open the
    // file again.
    EXPECT_EQ(fake->calls, (std::vector<std::string> { "open /clips/a.mp4", "pause", "resume" }));
    EXPECT_EQ(Buttons(), kPlaying);

    Click(Form1().LumoButton_stop);
    EXPECT_EQ(fake->calls.back(), "stop wait");
    EXPECT_EQ(Buttons(), kStopped);
    // Stopped, the same file opens again.
    Click(Form1().LumoButton_play);
    EXPECT_EQ(fake->Count("open /clips/a.mp4"), 2u);
}

TEST_F(PreviewWindow, AFileThePlayerRefusesLeavesTheControlsPlaying)
{
    // Must come before the first play, when the set is handed to the player.
    unplayable.insert("/clips/broken.avi");
    Select(AddTask("/clips/broken.avi"));
    Click(Form1().LumoButton_play);
    EXPECT_EQ(fake->calls, (std::vector<std::string> { "open /clips/broken.avi" }));
    // The buttons follow the request to play and not its outcome, and no message is shown.
    EXPECT_EQ(Buttons(), kPlaying);
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(PreviewWindow, TheEndRewindsAndWaitsPausedOnTheFirstPicture)
{
    PlayNew("/clips/a.mp4");
    fake->PlayTo(9'900'000);
    Settle();
    // The slider runs to 270 for the full 10 seconds: 9.9 / 10 * 270 = 267.3, shown as 267.
    EXPECT_EQ(Form1().bsSkinSlider2.value(), 267);
    fake->Raise(psEnd);
    Settle();
    // The end is handled as a seek to 0 followed by a pause, not as a stop. The file stays open,
    // so pause, stop and snapshot keep the states of a paused file.
    EXPECT_EQ(fake->calls, (std::vector<std::string> { "open /clips/a.mp4", "seek 0", "pause" }));
    EXPECT_EQ(Position(), "00:00:00.000");
    EXPECT_EQ(Form1().bsSkinSlider2.value(), 0);
    EXPECT_EQ(Buttons(), kPaused);
    EXPECT_TRUE(Parts().FFPlayer.Paused());
}

TEST_F(PreviewWindow, DraggingTheSliderSeeksAndResumesOnlyWhatPlayed)
{
    const struct {
        const char* name;
        bool pausedFirst;
        Transport after;
    } cases[] = {
        { "playing", false, kPlaying },
        { "paused", true, kPaused },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayNew(std::string("/clips/") + c.name + ".mp4");
        if (c.pausedFirst)
            Click(Form1().LumoButton_pause);
        // Drops the open, and the pause of the second case, so that the log holds only what the
        // drag causes.
        fake->calls.clear();

        QSlider& slider = Form1().bsSkinSlider2;
        slider.setSliderDown(true);
        // While the slider is down, Qt reports this as a move by the user. 135 of 270 is half of
        // the 10 seconds, hence the seeks to 5000000.
        slider.setValue(135);
        Settle();
        // The picture follows the thumb, the thumb stays where it is held.
        EXPECT_TRUE(Parts().FFPlayer.Paused());
        EXPECT_EQ(Position(), "00:00:05.000");
        // A report of 4 seconds would put the thumb at 108. It has to be ignored while the thumb
        // is held.
        fake->PlayTo(4'000'000);
        Settle();
        EXPECT_EQ(slider.value(), 135);
        slider.setSliderDown(false);
        Settle();

        // Moving and letting go give two seeks to the same place. A file that was playing is
        // paused before them and resumed after; one already paused gets the seeks alone.
        std::vector<std::string> expected { "seek 5000000", "seek 5000000" };
        if (!c.pausedFirst) {
            expected.insert(expected.begin(), "pause");
            expected.push_back("resume");
        }
        EXPECT_EQ(fake->calls, expected);
        EXPECT_EQ(Buttons(), c.after);
        EXPECT_EQ(Parts().FFPlayer.Paused(), c.pausedFirst);
        // Position reports move the slider again.
        fake->PlayTo(6'000'000);
        Settle();
        // 6 / 10 * 270 = 162, so the hold on the thumb ended with its release.
        EXPECT_EQ(slider.value(), 162);
    }
}

TEST_F(PreviewWindow, ClickingTheGrooveSeeksThereAndPlaysOn)
{
    PlayNew("/clips/a.mp4");
    fake->calls.clear();
    QSlider& slider = Form1().bsSkinSlider2;
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(slider.width() * 3 / 4, slider.height() / 2));
    Settle();
    // Stops the test on an empty log, where front() and back() would be undefined.
    ASSERT_FALSE(fake->calls.empty());
    EXPECT_EQ(fake->calls.front(), "pause");
    EXPECT_EQ(fake->calls.back(), "resume");
    EXPECT_EQ(Seeks(), 2u);
    // Three quarters of 270 is about 202. The tolerance allows for the handle and margins, which
    // make the groove differ from the widget's width.
    EXPECT_NEAR(slider.value(), 202, 6);
    EXPECT_EQ(Buttons(), kPlaying);
}

TEST_F(PreviewWindow, ReleasingTheSliderWithoutMovingItDoesNotSeek)
{
    PlayNew("/clips/a.mp4");
    QSlider& slider = Form1().bsSkinSlider2;
    // Press and release at an unchanged value. The file must be playing afterwards, with no jump
    // to the rounded position of the thumb.
    slider.setSliderDown(true);
    Settle();
    slider.setSliderDown(false);
    Settle();
    EXPECT_EQ(Seeks(), 0u);
    EXPECT_FALSE(Parts().FFPlayer.Paused());
}

TEST_F(PreviewWindow, PlayedBarFollowsTheSlider)
{
    PlayNew("/clips/a.mp4");
    EXPECT_EQ(PlayBarWidth(), 0);
    fake->PlayTo(10'000'000);
    Settle();
    EXPECT_EQ(Form1().bsSkinSlider2.value(), 270);
    // The bar has its own scale: 240 pixels wide when the slider is at its maximum of 270.
    EXPECT_EQ(PlayBarWidth(), 240);
    Click(Form1().LumoButton_stop);
    EXPECT_EQ(Form1().bsSkinSlider2.value(), 0);
    EXPECT_EQ(PlayBarWidth(), 0);
}

TEST_F(PreviewWindow, VolumeAndMuteReachThePlayerAndLastAcrossFiles)
{
    PlayNew("/clips/a.mp4");
    Form1().SOUND_VOL.setValue(60);
    emit Form1().SOUND_ON.OnClick();
    // isVisibleTo asks whether the button would show if the form did, so the result doesn't depend
    // on the form being on screen.
    EXPECT_TRUE(Form1().SOUND_OFF.isVisibleTo(&Form1()));
    EXPECT_EQ(fake->audioVolume(), 60);
    EXPECT_TRUE(fake->mute());

    PlayNew("/clips/b.mp4");
    EXPECT_EQ(Form1().SOUND_VOL.value(), 60);
    EXPECT_TRUE(fake->mute());
    emit Form1().SOUND_OFF.OnClick();
    EXPECT_FALSE(Form1().SOUND_OFF.isVisibleTo(&Form1()));
    EXPECT_FALSE(fake->mute());
}

TEST_F(PreviewWindow, SnapshotsCountAcrossSourcesAndZeroStartsOver)
{
    PlayNew("/clips/a.mp4");
    Click(Form1().LumoButton_shot);
    // The file is told under the preview, for a few seconds.
    EXPECT_FALSE(Form1().SnapshotNote.isHidden());
    EXPECT_EQ(Form1().SnapshotNote.text(), QStringLiteral(" Snapshot saved: a_1.PNG"));
    // Keeps the event loop running so that the note's timer can fire, and fails if the note is
    // still there after 5 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(Form1().SnapshotNote.isHidden(), 5000);
    Click(Form1().LumoButton_shot);
    PlayNew("/clips/b.mkv");
    Click(Form1().LumoButton_shot);
    // One counter serves all sources: the first file from b gets number 3, not 1.
    for (const char* name : { "a_1.PNG", "a_2.PNG", "b_3.PNG" })
        EXPECT_TRUE(fs::exists(snapshots / name)) << name;
    EXPECT_EQ(Preferences().SnapshotCount(), 3);
    EXPECT_EQ(Stored("Snapshot_count"), "3");

    // Resets the counter, so the next snapshot of a is number 1 again and replaces the existing
    // a_1.PNG.
    Preferences().bsSkinButton1Click();
    PlayNew("/clips/a.mp4");
    // Byte 2 of the colour is the red channel read back below. The new value tells the overwritten
    // picture from the first one.
    fake->frameColour[2] = 250;
    Click(Form1().LumoButton_shot);
    EXPECT_EQ(Preferences().SnapshotCount(), 1);
    const QImage overwritten(QString::fromStdString((snapshots / "a_1.PNG").string()));
    EXPECT_EQ(overwritten.pixelColor(0, 0).red(), 250);
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(PreviewWindow, PausedSnapshotHasTheVideosOwnSize)
{
    PlayNew("/clips/wide.mp4");
    // Set before the next position report, so that the picture held during the pause has this
    // size. The saved file must have it too, not the size fitted to the panel.
    fake->frameWidth = 320;
    fake->frameHeight = 180;
    fake->PlayTo(1'000'000);
    Click(Form1().LumoButton_pause);
    // Index 1 selects .BMP, as the name read below shows.
    Preferences().ComboBox2.setCurrentIndex(1);
    Click(Form1().LumoButton_shot);
    const QImage saved(QString::fromStdString((snapshots / "wide_1.BMP").string()));
    EXPECT_EQ(saved.size(), QSize(320, 180));
}

TEST_F(PreviewWindow, SnapshotWithoutAFolderWarnsAndKeepsTheCounter)
{
    PlayNew("/clips/a.mp4");
    // One folder path that doesn't exist and one that is not set. Both must give exactly one
    // warning, so the list is cleared in each round.
    for (const QString& folder : { QString::fromStdString((snapshots / "missing").string()), QString() }) {
        warnings.clear();
        Preferences().Edit2.setText(folder);
        Click(Form1().LumoButton_shot);
        EXPECT_EQ(warnings, QStringList { "Can not found specified folder, picture has not been saved." })
            << folder.toStdString();
        EXPECT_EQ(Preferences().SnapshotCount(), 0);
    }
    EXPECT_TRUE(fs::is_empty(snapshots));
}

TEST_F(PreviewWindow, OpenButtonHandsTheSnapshotFolderToTheDesktop)
{
    ASSERT_TRUE(Form1().LumoButton_open.isEnabled());
    Click(Form1().LumoButton_open);
    EXPECT_EQ(shell->opened, QStringList { QString::fromStdString(snapshots.string()) });
}

TEST_F(PreviewWindow, TotalTimeComesFromTheProbeThenFromThePlayer)
{
    // A real file is needed here because the length shown before playing is read from it. Only the
    // whole seconds are compared; the fraction is left open.
    const fs::path clip = tessaly::testing::freshTestFolder("preview-clip") / "probed.mp4";
    std::string error;
    ASSERT_TRUE(tessaly::testing::writeFixture(tessaly::testing::standardFixture("mp4"), clip, error)) << error;
    Select(AddTask(clip.string()));
    EXPECT_TRUE(Form1().Label7.text().startsWith("00:00:02.")) << Form1().Label7.text().toStdString();
    Click(Form1().LumoButton_play);
    // The player's own length replaces the probed one once the file is opened.
    EXPECT_EQ(Form1().Label7.text(), "00:00:10.000");
}

TEST_F(PreviewWindow, ClosingWhilePlayingStopsThePlayerWithNoHandlerAfter)
{
    PlayNew("/clips/a.mp4");
    fake->PlayTo(2'000'000);
    Settle();
    Form1().close();
    Settle();
    EXPECT_EQ(fake->calls.back(), "stop wait");
    EXPECT_EQ(Parts().FFPlayer.AudioVolume(), 0);
    // A handled stop would set the position back to zero, so the 2 seconds still shown prove that
    // no handler ran after closing.
    EXPECT_EQ(Position(), "00:00:02.000");
}

} // namespace
