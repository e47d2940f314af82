// What the ffmpeg program writes without being asked: stream-copy headers,
// tags and flags carried from the source, where an input seek starts the
// sound, the transport stream's start offset; and what it refuses.

#include "ConvertTestSupport.h"
#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace tessaly::engine::convert_tests {
namespace {

const std::filesystem::path kFfmpeg = "/usr/bin/ffmpeg";

// Runs the ffmpeg program on the same option texts; false if it failed.
bool convertWithFfmpeg(const std::filesystem::path& source, const std::string& inputOptions,
    const std::filesystem::path& target, const std::string& outputOptions)
{
    const std::string command = kFfmpeg.string() + " -nostdin -v error -y " + inputOptions + " -i '" + source.string()
        + "' " + outputOptions + " '" + target.string() + "'";
    return std::system(command.c_str()) == 0;
}

void expectConverted(const std::filesystem::path& source, const std::string& inputOptions,
    const std::filesystem::path& target, const std::string& outputOptions)
{
    const TTerminateInfo info = convertOne(source.string(), inputOptions, target.string(), outputOptions);
    EXPECT_TRUE(info.RanToEnd && !info.Failed) << outputOptions << ": " << info.FailureText;
}

// The AVI header of a copied MP3 stream counts its frames, so readers that
// trust the header get its length right.
TEST(ProgramDefaults, CopiedMp3InAviKeepsItsFrameCount)
{
    const auto source = aviSource(160, 120, 2.0);
    ASSERT_FALSE(source.empty());
    const auto target = testFolder("mp3-copy") / "copy.avi";
    expectConverted(source, "", target, "-c:v copy -c:a copy");
    const ProbedFile out = probeFile(target);
    ASSERT_TRUE(out.hasAudio);
    EXPECT_EQ(out.audio.codec, "mp3");
    EXPECT_GT(out.audio.packets, 70);
    EXPECT_EQ(out.audio.headerFrames, out.audio.packets);
    EXPECT_NEAR(out.audio.durationSeconds, 2.0, 0.05);
}

} // namespace
} // namespace tessaly::engine::convert_tests
