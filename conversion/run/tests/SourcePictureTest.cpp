// The task record's picture facts from the prober's record: the shown size,
// the pixel shape of the upright picture, and what a broken header leaves.

#include "SourcePicture.h"

#include <gtest/gtest.h>

namespace {

using namespace tessaly;

// One row: the fields up to scan describe the stream as probed, those from shownWidth on are what
// the task record must hold afterwards.
struct PictureCase {
    const char* name;
    int width, height, rotation, sarNum, sarDen;
    engine::TScanType scan;
    // A kept ratio of 0:0 means that none is recorded, which covers square pixels as well as
    // unusable ratios.
    std::int32_t shownWidth, shownHeight, keptSarNum, keptSarDen;
    SourceScan keptScan;
};

class SourcePictureCases : public ::testing::TestWithParam<PictureCase> { };

TEST_P(SourcePictureCases, RecordTakesTheShownPicture)
{
    const PictureCase& c = GetParam();
    engine::TVideoStreamInfo video;
    video.width = c.width;
    video.height = c.height;
    video.rotation = c.rotation;
    // Fills the display size as the prober would: 90 and 270 leave a remainder by 180 and swap the
    // sides, so 1280x720 turned by 90 is shown as 720x1280.
    video.displayWidth = c.rotation % 180 ? c.height : c.width;
    video.displayHeight = c.rotation % 180 ? c.width : c.height;
    // Given for the picture before turning, unlike the display size. TakeSourcePicture has to swap
    // it itself: 64:45 turned by 270 is kept as 45:64.
    video.sampleAspectRatio = { c.sarNum, c.sarDen };
    video.scanType = c.scan;
    TTree task;
    sources::TakeSourcePicture(task, video);
    EXPECT_EQ(task.SourceWidth, c.shownWidth);
    EXPECT_EQ(task.SourceHeight, c.shownHeight);
    EXPECT_EQ(task.SourceSarNum, c.keptSarNum);
    EXPECT_EQ(task.SourceSarDen, c.keptSarDen);
    EXPECT_EQ(task.SourceScanType, c.keptScan);
}

using engine::TScanType;

// Usable ratios are kept in lowest terms, 20:18 as 10:9. 1:1, a zero part, a negative part and
// 1000:1 all leave 0:0, while the size is still taken. The last argument names each test after its
// row, so row names must be unique and made of letters and digits, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Sources, SourcePictureCases,
    ::testing::Values(
        PictureCase { "Square", 1280, 720, 0, 1, 1, TScanType::Progressive, 1280, 720, 0, 0, SourceScan::Progressive },
        PictureCase { "PhonePortrait", 1280, 720, 90, 0, 1, TScanType::Unknown, 720, 1280, 0, 0, SourceScan::Unknown },
        PictureCase {
            "AnamorphicDvd", 720, 576, 0, 64, 45, TScanType::Interlaced, 720, 576, 64, 45, SourceScan::Interlaced },
        // A quarter turn turns the pixels too.
        PictureCase {
            "TurnedAnamorphic", 720, 576, 270, 64, 45, TScanType::Unknown, 576, 720, 45, 64, SourceScan::Unknown },
        PictureCase { "ReducedRatio", 720, 480, 0, 20, 18, TScanType::Unknown, 720, 480, 10, 9, SourceScan::Unknown },
        PictureCase { "ZeroRatio", 720, 576, 0, 0, 0, TScanType::Unknown, 720, 576, 0, 0, SourceScan::Unknown },
        PictureCase { "AbsurdRatio", 720, 576, 0, 1000, 1, TScanType::Unknown, 720, 576, 0, 0, SourceScan::Unknown },
        PictureCase { "NegativeRatio", 720, 576, 0, -4, 3, TScanType::Unknown, 720, 576, 0, 0, SourceScan::Unknown }),
    [](const auto& each) { return std::string(each.param.name); });

} // namespace
