// The engine's player through the program's player component: events and
// their order, pause, seek while paused, the end, stop, and the inputs it
// must refuse or survive.

#include "PlayerHarness.h"
#include "player/AudioMixer.h"
#include "player/PictureFit.h"

#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace tessaly::engine::player_tests {
namespace {

using std::chrono::seconds;

// Picture n of a clip starts at n * 40'000, so the last of the 50 in the two-second clip is at
// 1'960'000. The position checks below take their tolerances from this.
constexpr std::int64_t kFrameUs = 40'000; // the clips' 25 pictures a second

// The state lists are compared whole, so a repeated or stray state fails as surely as a missing
// one. Events reach the harness only while its loop runs, through runUntil, runUntilState or
// Stop(true).
TEST(Player, PlaysToTheEndWithEventsInOrderThenRewindsPausedAndStops)
{
    PlayerHarness harness;
    ASSERT_TRUE(harness.open(playerClip("mp4"), false)) << harness.player().LastError();
    // OnFileOpen ran inside Open.
    EXPECT_EQ(harness.fileOpenCalls, 1);
    EXPECT_NEAR(harness.openedDurationUs, 2'000'000, 100'000);
    EXPECT_EQ(harness.openedWidth, 320);
    EXPECT_EQ(harness.openedHeight, 240);
    EXPECT_GE(harness.player().VideoStreamIndex(), 0);
    EXPECT_GE(harness.player().AudioStreamIndex(), 0);
    EXPECT_FALSE(harness.player().Paused());

    ASSERT_TRUE(harness.runUntilState(psEnd));
    const std::vector<TPlayState> states = harness.states();
    EXPECT_EQ(states, (std::vector<TPlayState> { psPlay, psEnd }));
    const std::vector<std::int64_t> positions = harness.positions();
    ASSERT_FALSE(positions.empty());
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    // The bound is 1'880'000, two pictures before the last one at 1'960'000, so playback may end a
    // little short of the final picture but not skip the tail.
    EXPECT_GE(positions.back(), 2'000'000 - 3 * kFrameUs);
    // The 4:3 picture fills the 160x120 box.
    ASSERT_TRUE(harness.lastPicture());
    EXPECT_EQ(harness.lastPicture()->width(), 160);
    EXPECT_EQ(harness.lastPicture()->height(), 120);

    // What the main window does at the end: back to the start, paused.
    harness.clearEvents();
    harness.player().Seek(0);
    harness.player().Pause();
    // The position and the state arrive as separate events, so the wait asks for both. Stopping at
    // the first one could leave the other in the queue and fail the checks that follow.
    ASSERT_TRUE(harness.runUntil([&] { return !harness.positions().empty() && !harness.states().empty(); }));
    // The seek back from the end must report no state of its own; only the pause does.
    EXPECT_EQ(harness.states(), (std::vector<TPlayState> { psPause }));
    EXPECT_EQ(harness.positions().front(), 0);
    EXPECT_TRUE(harness.player().Paused());

    harness.clearEvents();
    harness.player().Stop(true);
    // Stop(true) ran the queued events before it returned.
    EXPECT_EQ(harness.states(), (std::vector<TPlayState> { psStop }));
    // Paused() is also true with nothing open, so it does not tell whether a file is loaded. The
    // stream index falls back to -1 at the stop, while the file name is kept.
    EXPECT_TRUE(harness.player().Paused());
    EXPECT_EQ(harness.player().VideoStreamIndex(), -1);
    EXPECT_EQ(harness.player().FileName(), playerClip("mp4").string());
}

TEST(Player, OpenedPausedHoldsTheFirstPictureAndSeeksWhilePausedToTheAskedPicture)
{
    PlayerHarness harness;
    ASSERT_TRUE(harness.open(playerClip("long"), true));
    ASSERT_TRUE(harness.runUntilState(psPause));
    // Opening paused still reports psPlay first, and psPause follows it.
    EXPECT_EQ(harness.states(), (std::vector<TPlayState> { psPlay, psPause }));
    EXPECT_EQ(harness.picturesPresented(), 1);
    EXPECT_TRUE(harness.player().Paused());
    // Kept so that each later seek can be shown to have replaced this picture.
    const Bitmap24 first = harness.player().CurrentFrame();
    // At the video's own size, not the box's.
    EXPECT_EQ(first.width(), 320);
    EXPECT_EQ(first.height(), 240);

    // Between key frames: the picture shown is the one at the position,
    // decoded forward from the key frame before it.
    for (const std::int64_t target : { 3'130'000LL, 1'000'000LL, 5'990'000LL }) {
        // For 3'130'000 the picture due is number 78 at 3'120'000. With a key frame every 12
        // pictures, decoding starts at number 72, at 2'880'000, and runs six pictures on. The
        // second target also makes the player go backwards.
        SCOPED_TRACE(target);
        harness.clearEvents();
        // clearEvents leaves the picture count alone, so the check further down compares against
        // the count taken before the seek.
        const int picturesBefore = harness.picturesPresented();
        harness.player().Seek(target);
        ASSERT_TRUE(harness.runUntil([&] { return !harness.positions().empty(); }));
        const std::int64_t shown = harness.positions().front();
        EXPECT_LE(shown, target);
        // Together with the line above this leaves a window one picture long, which just one
        // picture can meet. For 1'000'000 it shuts out the key frame at 960'000, so showing the
        // nearest key frame fails.
        EXPECT_GT(shown, target - kFrameUs);
        EXPECT_EQ(harness.player().Position(), shown);
        // Nothing is waited for between the position event and this check, so the new picture must
        // have been presented by the time its position is handled.
        EXPECT_GT(harness.picturesPresented(), picturesBefore);
        EXPECT_TRUE(harness.states().empty());
        EXPECT_TRUE(harness.player().Paused());
        EXPECT_NE(harness.player().CurrentFrame(), first);
    }

    harness.clearEvents();
    harness.player().Seek(4'000'000);
    harness.player().Resume();
    ASSERT_TRUE(harness.runUntilState(psEnd));
    const std::vector<TPlayState> states = harness.states();
    EXPECT_EQ(states, (std::vector<TPlayState> { psResume, psEnd }));
    // The key frame before four seconds is picture 96 at 3'840'000. The bound of 3'960'000
    // therefore fails a player that starts reporting from the key frame instead of the asked
    // position.
    EXPECT_GE(harness.positions().front(), 4'000'000 - kFrameUs);
}

// A phone clip turned by its display matrix plays upright: the opened
// size, the pictures in the box and the snapshot frame are all as shown.
TEST(Player, ATurnedClipPlaysUpright)
{
    testing::FixtureSpec spec { "phone", "mp4", ".mp4", "libx264", 320, 180, 25, {}, 0.4 };
    spec.uprightTurn = 90;
    spec.marker = testing::FixtureMarker { 0, 0, 40 }; // the stored top left
    const auto file = testing::freshTestFolder("player-turned") / "phone.mp4";
    std::string error;
    ASSERT_TRUE(testing::writeFixture(spec, file, error)) << error;
    PlayerHarness harness;
    // The square box tells the two shapes apart: upright, 180x320 fits as 90x160, while the stored
    // 320x180 would have given 160x90.
    ASSERT_TRUE(harness.open(file, true, 160, 160));
    ASSERT_TRUE(harness.runUntilState(psPause));
    EXPECT_EQ(harness.openedWidth, 180);
    EXPECT_EQ(harness.openedHeight, 320);
    ASSERT_TRUE(harness.lastPicture());
    EXPECT_EQ(harness.lastPicture()->width(), 90);
    EXPECT_EQ(harness.lastPicture()->height(), 160);
    const Bitmap24 frame = harness.player().CurrentFrame();
    ASSERT_EQ(frame.width(), 180);
    ASSERT_EQ(frame.height(), 320);
    // Turned clockwise, the stored top-left corner is shown at the top right.
    const std::uint8_t* pixel = frame.pictureRow(10) + 3 * 170;
    // A clockwise turn moves stored column x, row y to shown column 179 - y, row x, so this pixel
    // comes from stored column 10, row 9, inside the marker. Limits are used instead of exact
    // values because lossy coding shifts colours.
    EXPECT_GT(pixel[1], 200);
    EXPECT_LT(pixel[2], 60);
}

TEST(Player, PauseAndResumeReportOnlyChanges)
{
    PlayerHarness harness;
    ASSERT_TRUE(harness.open(playerClip("long"), false));
    ASSERT_TRUE(harness.runUntil([&] { return !harness.positions().empty(); }));
    harness.player().Pause();
    harness.player().Pause();
    // The flag changes with the call itself, before the loop has run the psPause event.
    EXPECT_TRUE(harness.player().Paused());
    ASSERT_TRUE(harness.runUntilState(psPause));
    const std::size_t positionsWhenPaused = harness.positions().size();
    harness.player().Resume();
    harness.player().Resume();
    EXPECT_FALSE(harness.player().Paused());
    // Three new positions are needed, so one or two that were still queued at the pause cannot
    // pass for resumed playback.
    ASSERT_TRUE(harness.runUntil([&] { return harness.positions().size() > positionsWhenPaused + 2; }));
    harness.player().Stop(true);
    // No events were cleared, so this is the whole history. The second Pause and the second Resume
    // have left no trace, and the six-second clip was stopped before its end.
    EXPECT_EQ(harness.states(), (std::vector<TPlayState> { psPlay, psPause, psResume, psStop }));
}

TEST(Player, AudioAloneAndVideoAlonePlayToTheEnd)
{
    struct Case {
        const char* clip;
        bool video;
        bool audio;
    };
    // Positions must be reported in both cases, so they cannot depend on pictures being shown.
    // Without video the current frame is an empty bitmap.
    for (const Case& c : { Case { "audio-only", false, true }, Case { "video-only", true, false } }) {
        SCOPED_TRACE(c.clip);
        PlayerHarness harness;
        ASSERT_TRUE(harness.open(playerClip(c.clip), false)) << harness.player().LastError();
        EXPECT_EQ(harness.player().VideoStreamIndex() >= 0, c.video);
        EXPECT_EQ(harness.player().AudioStreamIndex() >= 0, c.audio);
        ASSERT_TRUE(harness.runUntilState(psEnd));
        EXPECT_FALSE(harness.positions().empty());
        EXPECT_EQ(harness.picturesPresented() > 0, c.video);
        if (!c.video) {
            EXPECT_TRUE(harness.player().CurrentFrame().empty());
        }
    }
}

// SDL reads the driver's name each time its audio starts.
class NoAudioDevice {
public:
    NoAudioDevice()
    {
        // The name is copied into a string before the variable is changed, because the pointer
        // from getenv may no longer be valid after setenv.
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        saved_ = driver ? driver : "";
        ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    }
    ~NoAudioDevice() { ::setenv("SDL_AUDIODRIVER", saved_.c_str(), 1); }

private:
    std::string saved_;
};

TEST(Player, WithoutAnAudioDeviceTheVideoPlaysAloneAndAudioAloneIsRefused)
{
    // Declared before the harness, so it is destroyed after it: the driver's name is put back only
    // once the player is gone.
    NoAudioDevice noDevice;
    PlayerHarness harness;
    ASSERT_TRUE(harness.open(playerClip("mp4"), false)) << harness.player().LastError();
    // The clip does have an audio stream; it is dropped when no device can be started, and the
    // positions must still run to the end without it.
    EXPECT_EQ(harness.player().AudioStreamIndex(), -1);
    ASSERT_TRUE(harness.runUntilState(psEnd));
    EXPECT_GE(harness.positions().back(), 2'000'000 - 3 * kFrameUs);

    EXPECT_FALSE(harness.open(playerClip("audio-only"), false));
    EXPECT_NE(harness.player().LastError().find("no stream that can be played"), std::string::npos);
}

TEST(Player, InputsThatCannotBePlayedAreRefusedWithoutEvents)
{
    const std::filesystem::path folder = testing::freshTestFolder("player-bad-input");
    const std::filesystem::path text = folder / "notes.mp4";
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the player opens it.
    std::ofstream(text) << "not a media file, only words that no demuxer takes for a header\n";
    const std::filesystem::path empty = folder / "empty.avi";
    // Braces make this a temporary that creates the file and closes it. With parentheses the line
    // would declare a variable called empty.
    std::ofstream { empty };
    for (const std::filesystem::path& path : { folder / "missing.mp4", folder, text, empty }) {
        SCOPED_TRACE(path);
        PlayerHarness harness;
        EXPECT_FALSE(harness.open(path, false));
        EXPECT_FALSE(harness.player().LastError().empty());
        EXPECT_EQ(harness.fileOpenCalls, 0);
        EXPECT_TRUE(harness.player().Paused());
        harness.player().Seek(1'000'000);
        harness.player().Pause();
        // Stop(true) runs the queue before it returns, so an event posted by any of these calls
        // would show in the count below.
        harness.player().Stop(true);
        EXPECT_EQ(harness.eventCount(), 0u);
    }
}

TEST(Player, AFileBrokenPartWayEndsPlayback)
{
    // The second half of an MPEG program stream overwritten with noise.
    const std::filesystem::path clip = playerClip("mpg");
    // The noise goes into a copy because the clip is generated once and shared. copy_file throws
    // when the target exists, hence the fresh folder.
    const std::filesystem::path broken = testing::freshTestFolder("player-broken") / "broken.mpg";
    std::filesystem::copy_file(clip, broken);
    const auto size = std::filesystem::file_size(broken);
    {
        // Opening for both reading and writing keeps the existing bytes, where writing alone would
        // empty the file. The enclosing block closes the stream, and so flushes it, before the
        // player opens the file.
        std::fstream file(broken, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(size / 2));
        std::uint32_t noise = 12345;
        for (auto i = size / 2; i < size; ++i) {
            // A fixed seed gives the same noise on every run. The product wraps at 32 bits, and
            // the top byte is taken because the low bits of such a generator repeat quickly; the
            // first byte written is 211.
            noise = noise * 1103515245 + 12345;
            file.put(static_cast<char>(noise >> 24));
        }
    }
    PlayerHarness harness;
    ASSERT_TRUE(harness.open(broken, false)) << harness.player().LastError();
    // Either final state will do; what matters is that the damage does not leave playback hanging
    // without events.
    ASSERT_TRUE(harness.runUntil([&] {
        const std::vector<TPlayState> states = harness.states();
        return std::find_if(states.begin(), states.end(), [](TPlayState s) { return s == psEnd || s == psStop; })
            != states.end();
    }));
}

TEST(Player, StopDuringSeeksAndDestroyingWhilePlayingEndCleanly)
{
    {
        PlayerHarness harness;
        ASSERT_TRUE(harness.open(playerClip("long"), false));
        ASSERT_TRUE(harness.runUntil([&] { return !harness.positions().empty(); }));
        // The seeks are issued without running the loop, so they pile up. The targets climb by
        // 977'000 and wrap at the clip's length: the seventh is 5'862'000, the eighth 839'000 and
        // the last 563'000.
        for (int i = 0; i < 20; ++i)
            harness.player().Seek((i * 977'000LL) % 6'000'000);
        harness.player().Stop(true);
        ASSERT_FALSE(harness.states().empty());
        EXPECT_EQ(harness.states().back(), psStop);
        // Open again on the same component after the stop.
        ASSERT_TRUE(harness.open(playerClip("mp4"), false));
        ASSERT_TRUE(harness.runUntil([&] { return harness.states().back() == psPlay; }));
        harness.player().Stop(false);
        // After Stop(false) the player counts as paused at once, while psStop is picked up by
        // running the loop.
        EXPECT_TRUE(harness.player().Paused());
        ASSERT_TRUE(harness.runUntilState(psStop));
    }
    PlayerHarness harness;
    ASSERT_TRUE(harness.open(playerClip("long"), false));
    harness.player().Seek(3'000'000);
    // The harness goes with the player still playing.
}

TEST(Player, VolumeAndMuteReachThePlayerAndAreKeptAcrossFiles)
{
    PlayerHarness harness;
    harness.player().SetAudioVolume(300);
    // Volumes above 128 are cut to 128, which is full volume.
    EXPECT_EQ(harness.player().AudioVolume(), 128);
    harness.player().SetAudioVolume(40);
    harness.player().SetMute(true);
    ASSERT_TRUE(harness.open(playerClip("mp4"), false));
    // The second file is opened straight over the first, with no stop between, and the settings
    // made before either was open must still hold.
    ASSERT_TRUE(harness.open(playerClip("audio-only"), false));
    EXPECT_EQ(harness.player().AudioVolume(), 40);
    EXPECT_TRUE(harness.player().Mute());
}

TEST(AudioMixer, ScalesByVolumeSaturatesAndSilencesWhenMuted)
{
    struct Case {
        int volume;
        bool mute;
        std::int16_t source;
        std::int16_t already;
        std::int16_t expected;
    };
    // The source is scaled by volume / 128 and added to what the target holds: 1000 at 64 gives
    // 500, and 200 counts as 128. A sum of 40000 is held at 32767 instead of wrapping to a
    // negative sample.
    constexpr Case kCases[] = {
        { 128, false, 1000, 0, 1000 },
        { 64, false, 1000, 0, 500 },
        { 64, false, -1000, 0, -500 },
        { 0, false, 1000, 0, 0 },
        { 128, true, 1000, 0, 0 },
        { 200, false, 1000, 0, 1000 },
        { 128, false, 30000, 10000, 32767 },
        { 128, false, -30000, -10000, -32768 },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.volume << (c.mute ? " muted " : " ") << c.source);
        // Two equal samples show that the whole span is mixed, not just its first element.
        const std::int16_t source[2] = { c.source, c.source };
        std::int16_t target[2] = { c.already, c.already };
        player::mixSamples(source, target, c.volume, c.mute);
        EXPECT_EQ(target[0], c.expected);
        EXPECT_EQ(target[1], c.expected);
    }
}

TEST(PictureFit, KeepsTheDisplayAspectRatioInsideTheBox)
{
    struct Case {
        int width, height;
        AVRational sampleAspect;
        int boxWidth, boxHeight;
        player::PictureSize expected;
        // In degrees; cases that leave it out are not turned. At 90 and 270 the sides swap after
        // the pixel shape has been applied, so 720x576 with 64:45 pixels becomes 1024x576 and then
        // 576x1024.
        int turn = 0;
    };
    // The side that does not touch the box is rounded to the nearest whole pixel, halves upwards.
    // For 320x240 the full width of 280 would need a height of 210, one too many, so the height of
    // 209 decides and the width is 278.67, rounded to 279. For 1280x720 the height is 157.5,
    // giving 158.
    const Case kCases[] = {
        { 320, 240, { 1, 1 }, 280, 209, { 279, 209 } }, // 4:3 into the panel: height-bound
        { 1280, 720, { 0, 1 }, 280, 209, { 280, 158 } }, // unknown ratio counts as square; bars above and below
        { 720, 576, { 16, 15 }, 280, 210, { 280, 210 } }, // PAL 4:3 with its wide pixels
        { 720, 576, { 64, 45 }, 280, 210, { 280, 158 } }, // PAL 16:9
        { 176, 144, { 1, 1 }, 1000, 1000, { 1000, 818 } }, // scaled up too
        { 720, 576, { 64, 45 }, 0, 0, { 1024, 576 } }, // no box: the display size
        { 1280, 720, { 1, 1 }, 280, 210, { 118, 210 }, 90 }, // a phone's portrait clip, upright
        { 1280, 720, { 1, 1 }, 280, 210, { 280, 158 }, 180 }, // upside down keeps its shape
        { 720, 576, { 64, 45 }, 0, 0, { 576, 1024 }, 270 }, // turned pixels turn their shape
        { 720, 576, { 1000, 1 }, 280, 210, { 263, 210 } }, // an absurd ratio counts as square
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " in " << c.boxWidth << "x" << c.boxHeight);
        EXPECT_EQ(player::fitPicture(c.width, c.height, c.sampleAspect, c.boxWidth, c.boxHeight, c.turn), c.expected);
    }
}

} // namespace
} // namespace tessaly::engine::player_tests
