// The old-film clip and the chime decode with the program's own engine.

#include "Chime.h"
#include "tessaly/common/AssetPaths.h"

#include "TFFDecoder.h"
#include "tessaly/engine/Bitmap24.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using tessaly::engine::Bitmap24;
using tessaly::engine::TFFDecoder;

fs::path programDir()
{
    return fs::path(std::getenv("TESSALY_PROGRAM_DIR"));
}

class ShippedMedia : public testing::Test {
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so the tests can count on a
    // loaded engine. Each test gets its own decoder with its own fixture object.
    void SetUp() override { ASSERT_TRUE(decoder.LoadEngine(programDir() / "LibAV")) << decoder.LastLoadError(); }
    TFFDecoder decoder;
};

// Mean brightness of a square of the picture.
double meanLevel(const Bitmap24& bitmap, int left, int top, int side)
{
    // The square must lie wholly inside the picture, as the loops do no clipping. Averaging the
    // three bytes of a pixel makes their channel order irrelevant.
    double sum = 0;
    for (int y = top; y < top + side; ++y) {
        const std::uint8_t* row = bitmap.pictureRow(y);
        for (int x = left; x < left + side; ++x)
            sum += (row[x * 3] + row[x * 3 + 1] + row[x * 3 + 2]) / 3.0;
    }
    return sum / (side * side);
}

TEST_F(ShippedMedia, OldFilmClipIsANearWhiteOverlayThatLoops)
{
    const std::string clip = (programDir() / std::string(tessaly::assets::kOldFilmClip)).string();
    ASSERT_TRUE(decoder.ProbeOpen(clip)) << decoder.ProbeLastError();
    const auto video = decoder.ProbeVideoInfo();
    EXPECT_EQ(video.width, 320);
    EXPECT_EQ(video.height, 240);
    EXPECT_EQ(decoder.ProbeAudioCount(), 0);

    Bitmap24 frame;
    int frames = 0;
    while (decoder.ProbeDecodeFrame()) {
        ++frames;
        ASSERT_TRUE(decoder.ProbeCopyFrame(frame));
        // The square covers columns 140 to 179 and rows 100 to 139, the exact middle of a 320 by
        // 240 picture.
        const double centre = meanLevel(frame, 140, 100, 40);
        const double corner = meanLevel(frame, 0, 0, 24);
        EXPECT_GT(centre, 215.0) << "frame " << frames;
        EXPECT_LT(corner, centre - 15.0) << "frame " << frames << " lacks the vignette";
    }
    // The count and the end flag together tell a full read from a loop that stopped early.
    EXPECT_EQ(frames, 75);
    EXPECT_TRUE(decoder.ProbeEndOfStream());

    // The effect loops by seeking back to the start.
    ASSERT_TRUE(decoder.ProbeSeek(0, 0));
    EXPECT_TRUE(decoder.ProbeDecodeFrame());
    EXPECT_TRUE(decoder.ProbeCopyFrame(frame));
}

TEST_F(ShippedMedia, ChimeIsAShortSixteenBitWave)
{
    const std::string chime = (programDir() / std::string(tessaly::assets::kCompletionSound)).string();
    ASSERT_TRUE(decoder.ProbeOpen(chime)) << decoder.ProbeLastError();
    const auto audio = decoder.ProbeAudioInfo();
    EXPECT_EQ(audio.codecName, "pcm_s16le");
    EXPECT_EQ(audio.sampleRate, tessaly::assets::kChimeSampleRate);
    EXPECT_EQ(audio.channels, 1);
    const auto file = decoder.ProbeFileInfo();
    // The synthesised length of 1.6 seconds, or 1,600,000 microseconds, lies between the two
    // bounds.
    EXPECT_GT(file.durationUs, 1'000'000);
    EXPECT_LT(file.durationUs, 3'000'000);
}

TEST(Chime, PeaksBelowFullScaleAndEndsInSilence)
{
    const auto samples = tessaly::assets::synthesiseChime();
    ASSERT_FALSE(samples.empty());
    // The gain of 0.708 puts the peak near 0.708 * 32767, about 23200, which is inside both
    // limits.
    const auto peak = std::abs(
        *std::max_element(samples.begin(), samples.end(), [](auto a, auto b) { return std::abs(a) < std::abs(b); }));
    EXPECT_GT(peak, 20000); // loud enough to hear
    EXPECT_LT(peak, 32000); // no clipping
    EXPECT_EQ(samples.back(), 0);
    // Sample 100 comes about 2.3 ms in, still within the 4 ms attack. Sample 0 would not do,
    // because the attack and the sines all start at zero.
    EXPECT_NE(samples[100], 0); // sounds at once
}

} // namespace
