// A phone clip turned by its display matrix: re-encoded, it comes out
// upright and carries no turn (crop and scale work on the shown picture);
// copied, it keeps the turn in the container. The ffmpeg program gives the
// same streams for the same option texts.

#include "ConvertTestSupport.h"
#include "MediaFixtures.h"
#include "TFFDecoder.h"

#include <gtest/gtest.h>

namespace tessaly::engine::convert_tests {
namespace {

namespace fs = std::filesystem;

struct TurnedCase {
    const char* name;
    int uprightTurn; // of the source
    const char* inputOptions;
    const char* options;
    int width; // of the output as stored
    int height;
    int rotation; // the turn the output asks for
};

class TurnedSource : public ::testing::TestWithParam<TurnedCase> { };

TEST_P(TurnedSource, ComesOutUprightOrKeepsItsTurn)
{
    const TurnedCase& c = GetParam();
    const fs::path folder = testFolder(std::string("turned-") + c.name);
    testing::FixtureSpec spec { "phone", "mp4", ".mp4", "libx264", 320, 180, 25, { { "aac", 2, 44100, 440 } }, 0.4 };
    spec.uprightTurn = c.uprightTurn;
    const fs::path source = folder / "phone.mp4";
    std::string error;
    ASSERT_TRUE(testing::writeFixture(spec, source, error)) << error;

    const fs::path ours = folder / "ours.mp4";
    const TTerminateInfo end = convertOne(source.string(), c.inputOptions, ours.string(), c.options);
    ASSERT_TRUE(end.RanToEnd && !end.Failed) << end.FailureText;
    TFFDecoder probe;
    ASSERT_TRUE(probe.ProbeOpen(ours.string())) << probe.ProbeLastError();
    const TVideoStreamInfo video = probe.ProbeVideoInfo(-1);
    EXPECT_EQ(video.width, c.width);
    EXPECT_EQ(video.height, c.height);
    EXPECT_EQ(video.rotation, c.rotation);
    EXPECT_EQ(video.tilted, c.uprightTurn == 45);

    if (!haveFfmpegProgram())
        return;
    const fs::path theirs = folder / "theirs.mp4";
    ASSERT_TRUE(convertWithFfmpegProgram(source, c.inputOptions, theirs, c.options));
    ASSERT_TRUE(probe.ProbeOpen(theirs.string())) << probe.ProbeLastError();
    const TVideoStreamInfo reference = probe.ProbeVideoInfo(-1);
    EXPECT_EQ(video.width, reference.width);
    EXPECT_EQ(video.height, reference.height);
    EXPECT_EQ(video.rotation, reference.rotation);
    EXPECT_EQ(video.tilted, reference.tilted);
}

INSTANTIATE_TEST_SUITE_P(Outputs, TurnedSource,
    ::testing::Values(TurnedCase { "reencoded", 90, "", " -c:v libx264 -c:a copy", 180, 320, 0 },
        // A crop of the shown picture: the lower half of the upright frame.
        TurnedCase { "cropped", 90, "", " -c:v libx264 -c:a copy -vf \"crop=180:160:0:160\"", 180, 160, 0 },
        TurnedCase { "copied", 90, "", " -c:v copy -c:a copy", 320, 180, 90 },
        // A tilt is taken as stored and keeps its matrix, as the option
        // builder asks of both converters.
        TurnedCase { "tilted", 45, " -noautorotate", " -c:v libx264 -c:a copy", 320, 180, 0 }),
    [](const auto& each) { return std::string(each.param.name); });

} // namespace
} // namespace tessaly::engine::convert_tests
