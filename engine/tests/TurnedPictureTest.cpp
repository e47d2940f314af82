// A video turned by its display matrix, as phones write it: the prober names
// the turn and the shown size, grabbed pictures come out upright, and what
// is no quarter turn, or no matrix at all, is shown as stored.

#include "MediaFixtures.h"
#include "ProbeTestSupport.h"
#include "TFFDecoder.h"
#include "av/DisplayRotation.h"

extern "C" {
#include <libavutil/display.h>
}

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace tessaly::engine::probe_tests {
namespace {

struct MatrixCase {
    const char* name;
    double setDegrees; // as av_display_rotation_set takes it (a phone's portrait is 90)
    int upright; // clockwise turn expected
};

class DisplayMatrix : public ::testing::TestWithParam<MatrixCase> { };

TEST_P(DisplayMatrix, GivesTheQuarterTurnOrNone)
{
    std::array<std::int32_t, 9> matrix {};
    av_display_rotation_set(matrix.data(), GetParam().setDegrees);
    EXPECT_EQ(av::uprightTurnDegrees(matrix.data()), GetParam().upright);
}

INSTANTIATE_TEST_SUITE_P(Angles, DisplayMatrix,
    ::testing::Values(MatrixCase { "None", 0, 0 }, MatrixCase { "PhonePortrait", 90, 90 },
        MatrixCase { "UpsideDown", 180, 180 }, MatrixCase { "OtherPortrait", -90, 270 },
        MatrixCase { "NearlyAQuarter", 89.6, 90 }, MatrixCase { "Tilted", 45, 0 }, MatrixCase { "FullCircle", 360, 0 }),
    [](const auto& each) { return std::string(each.param.name); });

TEST(DisplayMatrix, BrokenOrMissingMatrixIsNoTurn)
{
    const std::array<std::int32_t, 9> zeros {};
    EXPECT_EQ(av::uprightTurnDegrees(zeros.data()), 0);
    EXPECT_EQ(av::uprightTurnDegrees(static_cast<const std::int32_t*>(nullptr)), 0);
    std::array<std::int32_t, 9> huge {};
    huge.fill(0x7fffffff);
    EXPECT_EQ(av::uprightTurnDegrees(huge.data()) % 90, 0);
}

// Pixel (x, y) of a 3 x 2 bitmap holds the value 10 * y + x in its blue byte.
TEST(TurnedBitmap, QuarterTurnsMovePixelsAsAPlayerShowsThem)
{
    Bitmap24 stored(3, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            stored.pictureRow(y)[3 * x] = static_cast<std::uint8_t>(10 * y + x);
    }
    const Bitmap24 clockwise = av::turned(stored, 90);
    ASSERT_EQ(clockwise.width(), 2);
    ASSERT_EQ(clockwise.height(), 3);
    EXPECT_EQ(clockwise.pictureRow(0)[0], 10); // the bottom-left corner comes to the top left
    EXPECT_EQ(clockwise.pictureRow(0)[3], 0);
    const Bitmap24 half = av::turned(stored, 180);
    EXPECT_EQ(half.pictureRow(0)[0], 12);
    const Bitmap24 counter = av::turned(stored, 270);
    EXPECT_EQ(counter.pictureRow(0)[0], 2); // the top-right corner comes to the top left
    EXPECT_EQ(av::turned(stored, 45), stored);
}

struct TurnCase {
    const char* name;
    int uprightTurn;
    int expectedTurn;
};

class TurnedVideo : public ::testing::TestWithParam<TurnCase> {
protected:
    void SetUp() override { bindLinkedEngine(); }
    TFFDecoder probe;
};

// A green square at the top left of the stored picture.
TEST_P(TurnedVideo, ProberNamesTheTurnAndGrabsUprightPictures)
{
    const TurnCase& c = GetParam();
    testing::FixtureSpec spec { "turned", "mp4", ".mp4", "libx264", 320, 180, 25, {}, 0.2 };
    spec.marker = testing::FixtureMarker { 0, 0, 40 };
    spec.uprightTurn = c.uprightTurn;
    const auto file = testing::freshTestFolder(std::string("turned-") + c.name) / "turned.mp4";
    std::string error;
    ASSERT_TRUE(testing::writeFixture(spec, file, error)) << error;
    ASSERT_TRUE(probe.ProbeOpen(file.string())) << probe.ProbeLastError();

    const TVideoStreamInfo video = probe.ProbeVideoInfo(-1);
    EXPECT_EQ(video.width, 320);
    EXPECT_EQ(video.height, 180);
    EXPECT_EQ(video.rotation, c.expectedTurn);
    EXPECT_EQ(video.tilted, c.uprightTurn == 45);
    const bool swapped = av::swapsSides(c.expectedTurn);
    EXPECT_EQ(video.displayWidth, swapped ? 180 : 320);
    EXPECT_EQ(video.displayHeight, swapped ? 320 : 180);

    ASSERT_TRUE(probe.ProbeDecodeFrame(-1)) << probe.ProbeLastError();
    Bitmap24 picture;
    ASSERT_TRUE(probe.ProbeCopyFrame(picture)) << probe.ProbeLastError();
    ASSERT_EQ(picture.width(), video.displayWidth);
    ASSERT_EQ(picture.height(), video.displayHeight);
    // Where the stored top-left corner is shown.
    const int x = c.expectedTurn == 90 || c.expectedTurn == 180 ? picture.width() - 10 : 10;
    const int y = c.expectedTurn == 180 || c.expectedTurn == 270 ? picture.height() - 10 : 10;
    const std::uint8_t* pixel = picture.pictureRow(y) + 3 * x;
    EXPECT_GT(pixel[1], 200) << "green expected at " << x << "," << y;
    EXPECT_LT(pixel[2], 60);
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnedVideo,
    ::testing::Values(TurnCase { "none", 0, 0 }, TurnCase { "clockwise", 90, 90 }, TurnCase { "half", 180, 180 },
        TurnCase { "counter", 270, 270 }, TurnCase { "tilted", 45, 0 }),
    [](const auto& each) { return std::string(each.param.name); });

} // namespace
} // namespace tessaly::engine::probe_tests
