/*
 * Checks the steps that turn a source size, a crop and an output size into a filter chain and an
 * aspect text. RunGeometry fills a task and a PictureGeometry from a table row and then runs crop,
 * padding and scaling on the same object, so each step sees what the one before left there. Two
 * further tests call the steps directly for input that must add nothing, and check the rounding
 * helper.
 */
#include "PictureGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaly {
namespace {

struct GeometryCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::int32_t sourceWidth, sourceHeight;
    std::int32_t outWidth, outHeight;
    // Left, right, top and bottom are positions, not margins: { 10, 630, 20, 460 } keeps 620 by
    // 440 pixels at 10:20.
    TCropEdges crop; // all zero: no crop
    std::int32_t stdWidth, stdHeight; // zero: not a disc target
    const char* aspectBefore; // the user's aspect, kept unless the size changes
    const char* chain;
    // A computed aspect is width divided by height with up to 15 significant digits, so 720 by 576
    // gives "1.25".
    const char* aspect;
};

// Runs the three steps as the option builder does for an ordinary output
// of the given size (or a disc target with a standard frame).
PictureGeometry RunGeometry(const GeometryCase& c)
{
    TTree task;
    task.SourceWidth = c.sourceWidth;
    task.SourceHeight = c.sourceHeight;
    task.TargetWidth = c.outWidth;
    task.TargetHeight = c.outHeight;
    // A row with all edges zero skips AddCropFilter altogether.
    task.CropOn = c.crop != TCropEdges {};
    task.CropEdge = c.crop;
    PictureGeometry g;
    g.PictureWidth = c.sourceWidth;
    g.PictureHeight = c.sourceHeight;
    g.OutWidth = c.outWidth;
    g.OutHeight = c.outHeight;
    // This text comes from the output size, not the standard frame; the disc rows give both the
    // same values.
    g.ScaleText = std::to_string(c.outWidth) + "x" + std::to_string(c.outHeight);
    g.AspectOut = c.aspectBefore;
    if (c.stdWidth > 0) {
        g.StdWidth = g.OutWidth = c.stdWidth;
        g.StdHeight = g.OutHeight = c.stdHeight;
        g.FitStandardFrame = g.ForceGeometry = true;
    }
    // Cropping has to come first, because the bars are worked out from the cropped size.
    if (task.CropOn)
        AddCropFilter(task, g);
    AddPadding(task, g);
    AddScaleFilter(g);
    return g;
}

class PictureGeometryTest : public ::testing::TestWithParam<GeometryCase> { };

TEST_P(PictureGeometryTest, BuildsChainAndAspect)
{
    const auto g = RunGeometry(GetParam());
    EXPECT_EQ(g.FilterChain(), GetParam().chain);
    EXPECT_EQ(g.AspectOut, GetParam().aspect);
}

constexpr TCropEdges kNoCrop {};

// Padded sizes are multiples of four, not above the exact value. For 640x480 into 1280x720, 480 *
// 16 / 9 = 853.33 becomes 852, leaving (852 - 640) / 2 = 106 on each side. In the first disc row
// the picture is already stretched to 576 lines, so the height is 576 * 1.5 / 1.25 = 691.2, which
// becomes 688 with 56 lines above and below.
INSTANTIATE_TEST_SUITE_P(Cases, PictureGeometryTest,
    ::testing::Values(GeometryCase { "WiderOutputGetsSideBars", 640, 480, 1280, 720, kNoCrop, 0, 0, "",
                          "pad=852:480:106:0:black,scale=1280:720", "1.77777777777778" },
        GeometryCase { "NarrowerOutputGetsTopBars", 1280, 720, 640, 480, kNoCrop, 0, 0, "",
            "pad=1280:960:0:120:black,scale=640:480", "1.33333333333333" },
        GeometryCase { "PortraitSource", 480, 640, 640, 480, kNoCrop, 0, 0, "", "pad=852:640:186:0:black,scale=640:480",
            "1.33333333333333" },
        GeometryCase { "PalDvdFrame", 720, 480, 720, 576, kNoCrop, 720, 576, "",
            "scale=720:576,pad=720:688:0:56:black,scale=720:576", "1.25" },
        GeometryCase { "PalDvdFrameFromLargerSource", 1920, 1080, 720, 576, kNoCrop, 720, 576, "",
            "scale=720:576,pad=720:816:0:120:black,scale=720:576", "1.25" },
        // A picture larger than the standard frame is brought to the frame
        // first; otherwise the pad entry would be smaller than the picture.
        GeometryCase { "PalVcdFrameFromWideSource", 640, 360, 352, 288, kNoCrop, 352, 288, "",
            "scale=352:288,pad=352:416:0:64:black,scale=352:288", "1.22222222222222" },
        GeometryCase { "NtscDvdFrameFromNarrowSource", 480, 480, 720, 480, kNoCrop, 720, 480, "",
            "scale=720:480,pad=1080:480:180:0:black,scale=720:480", "1.5" },
        GeometryCase {
            "SameAspectOnlyScales", 1280, 720, 640, 360, kNoCrop, 0, 0, "16:9", "scale=640:360", "1.77777777777778" },
        GeometryCase { "SameSizeChangesNothing", 640, 480, 640, 480, kNoCrop, 0, 0, "16:9", "", "16:9" },
        GeometryCase { "WholePictureCropOnlySetsAspect", 640, 480, 640, 480, TCropEdges { 0, 640, 0, 480 }, 0, 0, "",
            "", "1.33333333333333" },
        GeometryCase { "CropComesFirstAndPaddingUsesCroppedSize", 640, 480, 640, 480, TCropEdges { 10, 630, 20, 460 },
            0, 0, "", "crop=620:440:10:20,pad=620:464:0:12:black,scale=640:480", "1.33333333333333" },
        GeometryCase { "CropPastThePictureIsClamped", 640, 480, 640, 480, TCropEdges { -5, 700, 20, 460 }, 0, 0, "",
            "crop=640:440:0:20,pad=640:480:0:20:black,scale=640:480", "1.33333333333333" },
        GeometryCase {
            "CropKeepingNothingIsIgnored", 640, 480, 640, 480, TCropEdges { 300, 200, 0, 480 }, 0, 0, "", "", "" }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PictureGeometry, NothingWithoutVideoOutputOrWithoutPicture)
{
    TTree task;
    PictureGeometry g;
    g.PictureWidth = 640;
    g.PictureHeight = 480;
    // With a picture and ForceGeometry set, the zero target is the only reason left to add
    // nothing.
    g.ForceGeometry = true;
    AddPadding(task, g); // TargetWidth + TargetHeight = 0
    EXPECT_TRUE(g.Filters.empty());
    EXPECT_TRUE(g.AspectOut.empty());

    // A disc target without a standard frame, or a source without video.
    task.TargetWidth = task.TargetHeight = -1;
    g.FitStandardFrame = true;
    AddPadding(task, g);
    // Output size and scale text are filled in below, so only the missing picture can hold back
    // the filters. Both situations share g, and one pair of checks at the end covers them.
    g.PictureWidth = g.PictureHeight = -1;
    g.ScaleText = "320x240";
    g.OutWidth = 320;
    g.OutHeight = 240;
    g.FitStandardFrame = false;
    AddPadding(task, g);
    AddScaleFilter(g);
    EXPECT_TRUE(g.Filters.empty());
    EXPECT_TRUE(g.AspectOut.empty());
}

// Ties go to the even neighbour and other values to the nearest. NaN must give 0, since converting
// it straight to an integer is undefined.
TEST(PictureGeometry, RoundHalfEven)
{
    EXPECT_EQ(RoundHalfEven(852.5), 852);
    EXPECT_EQ(RoundHalfEven(853.5), 854);
    EXPECT_EQ(RoundHalfEven(853.33), 853);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(-2.6), -3);
    EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
}

} // namespace
} // namespace tessaly
