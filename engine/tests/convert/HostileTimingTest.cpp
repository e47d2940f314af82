// Sources whose claims would make a conversion run for hours or write a
// file that is not what was asked for: the work stays bounded and the
// outcome is told as it is.

#include "ConvertTestSupport.h"
#include "CraftedHeaders.h"
#include "MediaFixtures.h"

#include <gtest/gtest.h>

namespace tessaly::engine::convert_tests {
namespace {

namespace fs = std::filesystem;

// Each picture claims an hour: the output keeps the source's timing (its
// five packets span five hours) but no picture is repeated for more than a few
// seconds, so the file stays small and the task short.
TEST(HostileTiming, APicturePerHourIsNotRepeatedForAnHour)
{
    const fs::path folder = tessaly::testing::freshTestFolder("picture-per-hour");
    const fs::path source = folder / "hourly.avi";
    std::string error;
    ASSERT_TRUE(tessaly::testing::writeRetimedAvi(source, 0.2, false, 3600, 1, error)) << error;
    const ProbedFile probed = probeFile(source);
    ASSERT_TRUE(probed.hasVideo);
    ASSERT_GT(probed.durationSeconds, 4 * 3600.0) << "the source claims hours";

    for (const char* target : { "hourly_(new).mp4", "hourly_(new).mkv" }) {
        SCOPED_TRACE(target);
        const TTerminateInfo info
            = convertOne(source.string(), "", (folder / target).string(), " -c:v mpeg4 -r 25 -an");
        ASSERT_TRUE(info.RanToEnd && !info.Failed) << info.FailureText;
        const ProbedFile output = probeFile(info.OutputFile);
        ASSERT_TRUE(output.hasVideo);
        EXPECT_LE(output.video.frames, 5 * 2 * 5 * 25 + 1) << "at most a few seconds of copies per picture";
        EXPECT_LE(output.durationSeconds, probed.durationSeconds + 1.0 / 25 + 0.001)
            << "never longer than the source's packets";
        EXPECT_LT(fs::file_size(info.OutputFile), 2u * 1024 * 1024);
    }
}

// The video ends after a tenth of a second, the sound after a second: from
// half a second on there is sound only. Asked for video, the task fails
// rather than passing sound alone off as the conversion, and leaves nothing.
TEST(HostileTiming, AVideoOutputWithoutPicturesFails)
{
    const fs::path folder = tessaly::testing::freshTestFolder("no-video-written");
    const fs::path source = folder / "short-video.avi";
    std::string error;
    ASSERT_TRUE(tessaly::testing::writeRetimedAvi(source, 1.0, true, 1, 250, error)) << error;
    const TTerminateInfo info = convertOne(source.string(), "", (folder / "late_(new).mp4").string(), " -ss 0.5");
    EXPECT_TRUE(info.Failed);
    EXPECT_NE(info.FailureText.find("No video was written"), std::string::npos) << info.FailureText;
    EXPECT_EQ(info.OutputFile, "");
    EXPECT_FALSE(fs::exists(folder / "late_(new).mp4"));

    // Without the cut the same file converts, video and sound.
    const TTerminateInfo whole = convertOne(source.string(), "", (folder / "whole_(new).mp4").string(), "");
    EXPECT_TRUE(whole.RanToEnd && !whole.Failed) << whole.FailureText;
}

} // namespace
} // namespace tessaly::engine::convert_tests
