// Decoding pictures into the 24-bit bitmap, end of stream and seeking back.

#include "ProbeTestSupport.h"
#include "TFFDecoder.h"

#include <gtest/gtest.h>

#include "MediaFixtures.h"

#include <cstdlib>
#include <fstream>

namespace tessaly::engine::probe_tests {
namespace {

// GoogleTest creates a new fixture object for each test, so no test sees another's open file or
// picture. The engine is bound before the test body makes its first probe call.
class ProbeDecode : public ::testing::Test {
protected:
    void SetUp() override { bindLinkedEngine(); }
    TFFDecoder probe;
};

// Compares one pixel in stored byte order: blue, green, red. Each channel may be off by up to 6
// levels, which leaves room for colour conversion.
void expectPixelNear(const std::uint8_t* pixel, int blue, int green, int red, const char* where)
{
    EXPECT_NEAR(pixel[0], blue, 6) << where;
    EXPECT_NEAR(pixel[1], green, 6) << where;
    EXPECT_NEAR(pixel[2], red, 6) << where;
}

TEST_F(ProbeDecode, BitmapIsBgrWithBottomRowStoredFirst)
{
    // A blue band over a red one; the odd width makes the rows padded.
    ASSERT_TRUE(probe.ProbeOpen("color=c=blue:size=50x24:rate=5:duration=1,pad=50:48:0:0:red", "lavfi"))
        << probe.ProbeLastError();
    // An index of -1 leaves the choice of the video stream to the decoder.
    ASSERT_TRUE(probe.ProbeDecodeFrame(-1)) << probe.ProbeLastError();
    Bitmap24 bitmap;
    ASSERT_TRUE(probe.ProbeCopyFrame(bitmap)) << probe.ProbeLastError();
    ASSERT_EQ(bitmap.width(), 50);
    ASSERT_EQ(bitmap.height(), 48);
    // 50 pixels take 150 bytes, so two padding bytes bring the row to 152.
    EXPECT_EQ(bitmap.stride(), 152);
    expectPixelNear(bitmap.data(), 0, 0, 255, "first stored row is the red bottom");
    // The last stored row starts at byte 7296 - 152 = 7144. The blue band fills picture rows 0 to
    // 23, so the top row, stored last, must be blue.
    expectPixelNear(bitmap.data() + bitmap.byteSize() - bitmap.stride(), 255, 0, 0, "last stored row is the blue top");
    // Column 49 starts at byte 147 of its row and ends just before the padding, so a wrong stride
    // or row start would show here.
    expectPixelNear(bitmap.pictureRow(0) + 49 * 3, 255, 0, 0, "top right pixel");
}

TEST_F(ProbeDecode, CopyBeforeDecodeFails)
{
    ASSERT_TRUE(probe.ProbeOpen(fixturePath("mp4").string())) << probe.ProbeLastError();
    Bitmap24 bitmap;
    EXPECT_FALSE(probe.ProbeCopyFrame(bitmap));
    EXPECT_EQ(probe.ProbeLastError(), "picture not ready, please decode first");
}

TEST_F(ProbeDecode, DecodesEveryPictureThenSeekToZeroStartsOver)
{
    ASSERT_TRUE(probe.ProbeOpen(fixturePath("mp4").string())) << probe.ProbeLastError();
    ASSERT_TRUE(probe.ProbeDecodeFrame(-1)) << probe.ProbeLastError();
    Bitmap24 first;
    ASSERT_TRUE(probe.ProbeCopyFrame(first));
    EXPECT_EQ(first.width(), 320);
    EXPECT_EQ(first.height(), 240);

    // Starts at 1 because one picture has already been decoded above. The limit of 1000 ends the
    // loop even if the decoder never reports the end.
    int pictures = 1;
    while (pictures < 1000 && probe.ProbeDecodeFrame(-1))
        ++pictures;
    EXPECT_EQ(pictures, 50); // 2 s at 25 frames per second
    EXPECT_TRUE(probe.ProbeEndOfStream());
    // Decoding again after the end must keep failing rather than start over; only the seek below
    // does that.
    EXPECT_FALSE(probe.ProbeDecodeFrame(-1));
    Bitmap24 last;
    EXPECT_TRUE(probe.ProbeCopyFrame(last)) << "the last picture stays available";

    // The seek has to clear the end-of-stream state as well as move the position, otherwise the
    // next decode would fail.
    ASSERT_TRUE(probe.ProbeSeek(0, 0)) << probe.ProbeLastError();
    EXPECT_FALSE(probe.ProbeEndOfStream());
    ASSERT_TRUE(probe.ProbeDecodeFrame(-1)) << probe.ProbeLastError();
    Bitmap24 again;
    ASSERT_TRUE(probe.ProbeCopyFrame(again));
    EXPECT_TRUE(again == first);
    // Shows that the fixture's first and last pictures differ. Without this, the equality above
    // could also hold for a picture left over from before the seek.
    EXPECT_FALSE(again == last);
}

TEST_F(ProbeDecode, ReopeningStartsWithoutAPicture)
{
    ASSERT_TRUE(probe.ProbeOpen(fixturePath("avi").string())) << probe.ProbeLastError();
    ASSERT_TRUE(probe.ProbeDecodeFrame(-1)) << probe.ProbeLastError();
    // Opened without ProbeClose in between, so ProbeOpen itself has to drop the picture decoded
    // from the first file.
    ASSERT_TRUE(probe.ProbeOpen(fixturePath("mpg").string())) << probe.ProbeLastError();
    Bitmap24 bitmap;
    EXPECT_FALSE(probe.ProbeCopyFrame(bitmap));
    ASSERT_TRUE(probe.ProbeDecodeFrame(-1)) << probe.ProbeLastError();
    ASSERT_TRUE(probe.ProbeCopyFrame(bitmap));
    // The avi fixture is 320 pixels wide and the mpg one 352, so the width tells which file the
    // picture came from.
    EXPECT_EQ(bitmap.width(), 352);
}

TEST_F(ProbeDecode, ForgedHugePictureIsNotDecoded)
{
    // A header may claim any size; the decoder must not allocate it.
    const std::filesystem::path file = testing::freshTestFolder("probe-forged") / "huge.y4m";
    // The header claims 100,000,000 pixels, above the limit of 67,108,864, while only 4096 bytes
    // of picture data follow. The temporary stream is closed at the end of the statement, so the
    // file is complete before it is opened.
    std::ofstream(file, std::ios::binary) << "YUV4MPEG2 W10000 H10000 F25:1 Ip A1:1 C420jpeg\nFRAME\n"
                                          << std::string(4096, '\0');
    ASSERT_TRUE(probe.ProbeOpen(file.string())) << probe.ProbeLastError();
    // Opening the file and reading its claimed size still work; the limit applies when a picture
    // is to be decoded.
    EXPECT_EQ(probe.ProbeVideoInfo(-1).width, 10000);
    EXPECT_FALSE(probe.ProbeDecodeFrame(-1));
    EXPECT_EQ(
        probe.ProbeLastError(), "the picture size 10000x10000 is larger than the limit of 67108864 pixels (8192x8192)");
}

struct StreamChoiceCase {
    std::string fixture;
    int streamIndex;
    std::string error;
};

class ProbeStreamChoice : public ::testing::TestWithParam<StreamChoiceCase> { };

TEST_P(ProbeStreamChoice, DecodingAStreamThatIsNotVideoFails)
{
    bindLinkedEngine();
    TFFDecoder probe;
    const StreamChoiceCase& c = GetParam();
    ASSERT_TRUE(probe.ProbeOpen(fixturePath(c.fixture).string())) << probe.ProbeLastError();
    EXPECT_FALSE(probe.ProbeDecodeFrame(c.streamIndex));
    EXPECT_EQ(probe.ProbeLastError(), c.error);
    // A refused stream is an error and not the end of the file, so a caller can tell the two
    // apart.
    EXPECT_FALSE(probe.ProbeEndOfStream());
}

// Three different refusals: no video for the default choice, an index beyond the streams, and an
// index that exists but belongs to an audio stream.
INSTANTIATE_TEST_SUITE_P(Errors, ProbeStreamChoice,
    ::testing::Values(StreamChoiceCase { "wav", -1, "no video stream." },
        StreamChoiceCase { "mp4", 7, "stream index #7 is invalid." },
        StreamChoiceCase { "mkv", 2, "stream #2 is not video stream." }));

TEST(ProbeStreamInfo, WrongStreamKindsAreRefusedWithTheirTexts)
{
    bindLinkedEngine();
    TFFDecoder probe;
    ASSERT_TRUE(probe.ProbeOpen(fixturePath("mkv").string())) << probe.ProbeLastError();
    // A refused request returns a record filled with -1 instead of throwing; the reason is read
    // separately from ProbeLastError.
    EXPECT_EQ(probe.ProbeAudioInfo(0).channels, -1);
    EXPECT_EQ(probe.ProbeLastError(), "stream #0 is not audio stream.");
    EXPECT_EQ(probe.ProbeVideoInfo(5).width, -1);
    EXPECT_EQ(probe.ProbeLastError(), "stream index #5 is invalid.");
    // Earlier refusals must not spoil a valid request. Stream 2 is the second audio track of the
    // mkv fixture, which is mono.
    EXPECT_EQ(probe.ProbeAudioInfo(2).channels, 1);
}

} // namespace
} // namespace tessaly::engine::probe_tests
