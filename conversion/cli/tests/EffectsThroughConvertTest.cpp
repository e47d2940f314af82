// Effect amounts given to tessaly-convert reach every frame through the
// converter's frame hook; a region limits them.

#include "MediaFixtures.h"
#include "TFFDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Converts the same one-second clip three times with the real program, plain, with blue raised
// everywhere and with blue raised in the left part, then compares the mean blue of the outputs.
// Convert starts the program through the shell, and MeanBlue reads a frame back with the engine's
// decoder. Results are measured against the plain output, so the picture's own blue does not
// matter. TESSALY_PROGRAM_DIR must be set, since a path cannot be built from a null pointer.
fs::path programDir()
{
    return fs::path(std::getenv("TESSALY_PROGRAM_DIR"));
}

int Convert(const std::string& arguments)
{
    // The arguments go to the shell as they are, so the caller has to quote paths and names with
    // spaces.
    const std::string command
        = "'" + (programDir() / "tessaly-convert").string() + "' " + arguments + " >/dev/null 2>&1";
    return std::system(command.c_str());
}

// Mean of the blue channel in columns [left, right) of a middle frame.
double MeanBlue(tessaly::engine::TFFDecoder& probe, const fs::path& file, int left, int right)
{
    EXPECT_TRUE(probe.ProbeOpen(file.string())) << probe.ProbeLastError();
    for (int i = 0; i < 10; ++i)
        probe.ProbeDecodeFrame();
    tessaly::engine::Bitmap24 frame;
    EXPECT_TRUE(probe.ProbeCopyFrame(frame));
    probe.ProbeClose();
    double sum = 0;
    int count = 0;
    // The right edge is clamped to the frame width. If no column is left, count stays 0 and the
    // mean is returned as 0 instead of dividing by zero.
    for (int y = 0; y < frame.height(); ++y)
        for (int x = left; x < std::min(right, frame.width()); ++x, ++count)
            sum += frame.pictureRow(y)[x * 3]; // blue comes first
    return count ? sum / count : 0;
}

TEST(EffectsThroughConvert, AmountsAndRegionReachTheOutput)
{
    tessaly::engine::TFFDecoder probe;
    ASSERT_TRUE(probe.LoadEngine(programDir() / "LibAV")) << probe.LastLoadError();
    const fs::path folder = tessaly::testing::freshTestFolder("cli-effects");
    auto spec = tessaly::testing::standardFixture("avi");
    spec.durationSeconds = 1.0;
    const fs::path source = folder / "clip.avi";
    std::string error;
    ASSERT_TRUE(tessaly::testing::writeFixture(spec, source, error)) << error;
    // Ends in "-o " so that each run appends its own folder. The output name is the same in all
    // three runs.
    const std::string common = "-p 0 --resolution 'Smart Fit' '" + source.string() + "' -o ";
    for (const char* name : { "plain", "blue", "left" })
        fs::create_directories(folder / name);
    ASSERT_EQ(Convert(common + "'" + (folder / "plain").string() + "'"), 0);
    ASSERT_EQ(Convert(common + "'" + (folder / "blue").string() + "' --effect Blue=255"), 0);
    // The region ends at column 160. The means stop at 150 and start again at 170, which keeps
    // colour smeared across the edge by compression out of both.
    ASSERT_EQ(
        Convert(common + "'" + (folder / "left").string() + "' --effect Blue=255 --effect-region 0,0,160,240"), 0);

    const std::string name = "clip_(new).mp4";
    const double plainLeft = MeanBlue(probe, folder / "plain" / name, 0, 150);
    const double plainRight = MeanBlue(probe, folder / "plain" / name, 170, 320);
    EXPECT_GT(MeanBlue(probe, folder / "blue" / name, 0, 150), plainLeft + 60);
    EXPECT_GT(MeanBlue(probe, folder / "blue" / name, 170, 320), plainRight + 60);
    EXPECT_GT(MeanBlue(probe, folder / "left" / name, 0, 150), plainLeft + 60);
    // Outside the region blue must stay within 10 of the plain output, while inside it has to rise
    // by more than 60.
    EXPECT_NEAR(MeanBlue(probe, folder / "left" / name, 170, 320), plainRight, 10);
}

} // namespace
