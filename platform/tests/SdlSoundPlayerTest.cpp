// The completion sound plays without waiting and says nothing when the file
// is missing or is no wave file.

#include "sound/SdlSoundPlayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

class SdlSoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlSoundPlayerTest, PlaysTheChimeWithoutWaitingAndEachCallAgain)
{
    const fs::path chime = fs::path(std::getenv("TESSALY_PROGRAM_DIR")) / "Complete.wav";
    ASSERT_TRUE(fs::exists(chime));
    tessaly::platform::SdlSoundPlayer player;
    const auto before = std::chrono::steady_clock::now();
    player.PlayAsync(chime.string());
    player.PlayAsync(chime.string());
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
    EXPECT_GE(player.PlayingCount(), 1);
    // The dummy driver consumes the sound in real time; once it has run out
    // the device is released.
    for (int i = 0; i < 100 && player.PlayingCount() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(player.PlayingCount(), 0);
}

TEST_F(SdlSoundPlayerTest, MissingOrBrokenFilePlaysNothing)
{
    const fs::path folder = fs::path(std::getenv("TESSALY_TEST_TMP")) / "sound";
    fs::create_directories(folder);
    const fs::path broken = folder / "broken.wav";
    std::ofstream(broken) << "RIFF but not really";
    tessaly::platform::SdlSoundPlayer player;
    player.PlayAsync((folder / "missing.wav").string());
    player.PlayAsync(broken.string());
    player.PlayAsync("");
    EXPECT_EQ(player.PlayingCount(), 0);
}

} // namespace
