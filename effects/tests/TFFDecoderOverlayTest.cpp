// The overlay read through the engine's decoder component from a generated
// video: it wraps around at its end, and a closed decoder makes the Old
// Film composite step aside instead of waiting forever.

#include "TFFDecoderOverlay.h"
#include "EngineLibrary.h"
#include "MediaFixtures.h"
#include "OldFilmComposite.h"

#include <gtest/gtest.h>

namespace tessaly::tools {
namespace {

class TFFDecoderOverlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::EngineLibrary::instance().bindLinked(TessalyEngineApi());
        // Five pictures of 16 x 8.
        const tessaly::testing::FixtureSpec spec { .name = "overlay",
            .container = "avi",
            .extension = ".avi",
            .videoEncoder = "mpeg4",
            .width = 16,
            .height = 8,
            .frameRate = 10,
            .durationSeconds = 0.5 };
        const auto file = tessaly::testing::freshTestFolder("effects-overlay") / "oldfilm.avi";
        std::string error;
        ASSERT_TRUE(tessaly::testing::writeFixture(spec, file, error)) << error;
        ASSERT_TRUE(decoder.ProbeOpen(file.string())) << decoder.ProbeLastError();
    }

    engine::TFFDecoder decoder;
    TFFDecoderOverlay overlay { decoder };
};

TEST_F(TFFDecoderOverlayTest, OverlayStartsAgainAfterItsLastPicture)
{
    int pumps = 0;
    for (int frame = 0; frame < 8; ++frame) {
        Bitmap24 picture;
        ASSERT_TRUE(NextOverlayFrame(
            overlay, [&] { ++pumps; }, picture))
            << "frame " << frame;
        ASSERT_EQ(picture.width(), 16);
        ASSERT_EQ(picture.height(), 8);
    }
    EXPECT_GT(pumps, 0);
}

TEST_F(TFFDecoderOverlayTest, ClosedDecoderLeavesThePictureAlone)
{
    decoder.ProbeClose();
    Bitmap24 region(20, 10);
    region.storageRow(3)[5] = 77;
    const Bitmap24 before = region;
    OldFilmLineList lines;
    FastRandom random(1);
    RebuildOldFilmLines(lines, 10, 20, random);
    OldFilmComposite(region, lines, overlay, random, {});
    EXPECT_EQ(region, before);
}

} // namespace
} // namespace tessaly::tools
