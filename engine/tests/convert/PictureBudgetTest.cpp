// Pictures too large for the engine: a header beyond the size cap is
// refused by its size, by the prober and the converter alike; a size under
// the cap whose frames cannot fit a task's memory is refused by the budget;
// large sizes that fit get fewer threads, ordinary ones keep them.

#include "ConvertTestSupport.h"
#include "CraftedHeaders.h"
#include "TFFDecoder.h"
#include "av/MemoryBudget.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>

namespace tessaly::engine::convert_tests {
namespace {

namespace fs = std::filesystem;
using testing::writeClaimedSizeBmp;
using testing::writeClaimedSizeH264;
using testing::writeClaimedSizeMp4;
using testing::writeClaimedSizePng;
using testing::writeClaimedSizeY4m;

struct Crafted {
    const char* name;
    std::function<bool(const fs::path&, std::string&)> write;
    std::string reason;
};

const std::string kBeyondCap = " is larger than the limit of 67108864 pixels (8192x8192)";

TEST(PictureBudget, HeadersBeyondTheCapAreRefusedByTheirSize)
{
    const auto folder = testFolder("beyond-cap");
    const Crafted cases[] {
        { "huge.png", [](const fs::path& f, std::string& e) { return writeClaimedSizePng(f, 100000, 100000, e); },
            "the picture size 100000x100000" + kBeyondCap },
        { "huge.bmp", [](const fs::path& f, std::string& e) { return writeClaimedSizeBmp(f, 70000, 70000, e); },
            "the picture size 70000x70000" + kBeyondCap },
        { "huge.h264", [](const fs::path& f, std::string& e) { return writeClaimedSizeH264(f, 16384, 16384, 2, e); },
            "the picture size 16384x16384" + kBeyondCap },
        { "wide.h264", [](const fs::path& f, std::string& e) { return writeClaimedSizeH264(f, 12288, 12288, 2, e); },
            "the picture size 12288x12288" + kBeyondCap },
        { "huge.y4m", [](const fs::path& f, std::string& e) { return writeClaimedSizeY4m(f, 65535, 65535, e); },
            "the picture size 65535x65535" + kBeyondCap },
        // The container says 320x240, its avcC 16384x16384.
        { "avcc.mp4", [](const fs::path& f, std::string& e) { return writeClaimedSizeMp4(f, 16384, 16384, e); },
            "the picture size 16384x16384" + kBeyondCap },
    };
    TFFDecoder prober;
    for (const Crafted& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path input = folder / c.name;
        std::string errorText;
        ASSERT_TRUE(c.write(input, errorText)) << errorText;
        const fs::path output = folder / (std::string(c.name) + ".mp4");
        const TTerminateInfo info = convertOne(input.string(), "", output.string(), "");
        EXPECT_TRUE(info.Failed);
        EXPECT_NE(info.FailureText.find(c.reason), std::string::npos) << info.FailureText;
        EXPECT_FALSE(fs::exists(output));
        // Where the demuxer knows the size too late, the prober still
        // names it.
        if (!prober.ProbeOpen(input.string())) {
            EXPECT_NE(prober.ProbeLastError().find(c.reason), std::string::npos) << prober.ProbeLastError();
        }
    }
}

TEST(PictureBudget, AHeaderOfMorePicturesThanATaskMayHoldIsRefused)
{
    // 8192 x 8192 is at the cap; its H.264 decoder alone would hold some
    // eighteen pictures of 100 MB.
    const auto folder = testFolder("over-budget");
    const fs::path input = folder / "claims-8192.h264";
    std::string errorText;
    ASSERT_TRUE(writeClaimedSizeH264(input, 8192, 8192, 3, errorText)) << errorText;
    const fs::path output = folder / "out_(new).mp4";
    const TTerminateInfo info = convertOne(input.string(), "", output.string(), " -c:v libx264");
    EXPECT_TRUE(info.Failed);
    EXPECT_NE(info.FailureText.find("the picture size 8192x8192 needs at least "), std::string::npos)
        << info.FailureText;
    EXPECT_NE(info.FailureText.find("more than the limit of 1500 MB per task"), std::string::npos) << info.FailureText;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "only the input";
}

TEST(PictureBudget, ThreadsAndLookAheadByPictureSize)
{
    struct Case {
        AVCodecID codec;
        int width;
        int height;
        bool fits;
        // 0 for automatic; unset where it depends on the number of
        // processors.
        std::optional<int> decoderThreads;
        bool encoderLookAhead;
    };
    // A codec with few reference pictures fits where H.264 would not.
    const Case cases[] {
        { AV_CODEC_ID_H264, 1920, 1080, true, 0, true },
        { AV_CODEC_ID_H264, 4256, 4216, true, 1, false },
        { AV_CODEC_ID_H264, 5000, 5000, false, {}, false },
        { AV_CODEC_ID_MJPEG, 5000, 5000, true, {}, false },
        { AV_CODEC_ID_H264, 8192, 8192, false, {}, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + avcodec_get_name(c.codec));
        AVCodecParameters parameters {};
        parameters.codec_type = AVMEDIA_TYPE_VIDEO;
        parameters.codec_id = c.codec;
        parameters.width = c.width;
        parameters.height = c.height;
        parameters.format = AV_PIX_FMT_YUV420P;
        std::string errorText;
        const av::DecoderBudget budget = av::decoderBudget(parameters, errorText);
        EXPECT_EQ(budget.fits, c.fits) << errorText;
        if (c.fits && c.decoderThreads) {
            EXPECT_EQ(budget.maxThreads, *c.decoderThreads);
        }
        const av::EncoderBudget encoder = av::encoderBudget(c.width, c.height, AV_PIX_FMT_YUV420P);
        EXPECT_EQ(encoder.lookAhead, c.encoderLookAhead);
        if (!c.encoderLookAhead) {
            EXPECT_EQ(encoder.maxThreads, 1);
        }
    }
    // Full HD keeps every encoder thread.
    EXPECT_EQ(av::encoderBudget(1920, 1080, AV_PIX_FMT_YUV420P).maxThreads, 0);
}

} // namespace
} // namespace tessaly::engine::convert_tests
