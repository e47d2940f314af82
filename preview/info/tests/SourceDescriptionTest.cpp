// The information window's texts from a report and the stream records.

#include "SourceDescription.h"
#include "FileTimes.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tessaly::info {
namespace {

// Builds a report with video and audio lines in which only the overall bit rate varies. It stands
// last on the Duration line, behind the start time, so cutting it out has to find its label.
std::string Report(const std::string& bitRate)
{
    return "File Name: /clips/a.mp4\r\nFile Size: 1.25 MB\r\n"
           "Duration: 00:00:30.000, start: 0.000000, bitrate: "
        + bitRate
        + "\r\n  Stream #0:0(und): Video: h264 (High) (avc1 / 0x31637661), yuv420p, 640x480\r\n"
          "  Stream #0:1(und): Audio: aac (LC) (mp4a / 0x6134706D), 44100 Hz, stereo\r\n";
}

// A rate of -1 makes the bit rate box fall back to the report. The frame rate is a fraction,
// 30000/1001, shown as 29.97.
engine::TVideoStreamInfo Video(std::int64_t bitRate)
{
    engine::TVideoStreamInfo video;
    video.bitRateBps = bitRate;
    video.width = 640;
    video.height = 480;
    video.frameRateNum = 30000;
    video.frameRateDen = 1001;
    return video;
}

engine::TAudioStreamInfo Audio(std::int64_t bitRate)
{
    engine::TAudioStreamInfo audio;
    audio.bitRateBps = bitRate;
    audio.channels = 2;
    audio.sampleRate = 44100;
    return audio;
}

TEST(SourceDescription, BitRateBoxTakesAPlausibleVideoRateElseTheReports)
{
    // The video's own rate counts only above 1000 and below 5,000,000 bit/s, both limits excluded:
    // 1001 gives "1 kbit/s", while 5,000,000 falls back to the report's 1500 kb/s. A report that
    // says N/A is passed on as it is.
    const struct {
        const char* report;
        std::int64_t video;
        const char* shown;
    } cases[] = {
        { "N/A", 800, "N/A" },
        { "N/A", 1000, "N/A" },
        { "1500 kb/s", 1001, "1 kbit/s" },
        { "1500 kb/s", 4999999, "5,000 kbit/s" },
        { "1500 kb/s", 5000000, "1,500 kbit/s" },
        { "1500 kb/s", -1, "1,500 kbit/s" },
        { "12 kb/s", -1, "12 kbit/s" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            DescribeSource({ "/clips/a.mp4", Report(c.report), Video(c.video), Audio(128000), "" }).bitRate, c.shown)
            << c.report << " / " << c.video;
}

TEST(SourceDescription, BitRatesAreWrittenOneWay)
{
    // Rounded to the nearest thousand, then grouped by commas: 69,687 / 1000 = 69.687 becomes 70,
    // and 999,499 stays at 999 instead of reaching 1,000.
    const struct {
        std::int64_t bps;
        const char* text;
    } cases[] = { { 69'687, "70 kbit/s" }, { 1'362'000, "1,362 kbit/s" }, { 999'499, "999 kbit/s" },
        { 12'345'678'000, "12,345,678 kbit/s" }, { 0, "0 kbit/s" } };
    for (const auto& c : cases)
        EXPECT_EQ(BitRateText(c.bps), c.text) << c.bps;
}

TEST(SourceDescription, FillsEveryBoxOfAFileWithVideoAndAudio)
{
    // The comma in the name guards against cutting the path at one; the split is at the last
    // slash, which stays with the location.
    const SourceDescription d
        = DescribeSource({ "/clips/a, b.mp4", Report("1500 kb/s"), Video(-1), Audio(128000), "2010-05-06,14:03:09" });
    EXPECT_EQ(d.name, "a, b.mp4");
    EXPECT_EQ(d.location, "/clips/");
    // The cut ends before the comma that introduces the start time.
    EXPECT_EQ(d.duration, "00:00:30.000");
    EXPECT_EQ(d.fileSize, "1.25 MB");
    EXPECT_EQ(d.created, "2010-05-06,14:03:09");
    // Only the codec's name is kept; the profile and tag in brackets after it are dropped.
    EXPECT_EQ(d.videoEncoder, "h264");
    EXPECT_EQ(tessaly::EnglishText(d.resolution), "640 X 480 pixels");
    EXPECT_EQ(d.frameRate, "29.97 fps");
    EXPECT_EQ(d.audioEncoder, "aac");
    EXPECT_EQ(d.audioBitRate, "128 kbit/s");
    EXPECT_EQ(d.sampleRate, "44100 Hz");
    EXPECT_EQ(d.channels, "2");
}

TEST(SourceDescription, ATurnedVideoShowsItsShownSizeAndNamesTheTurn)
{
    // The coded size is 1280 x 720 and the display size has the sides exchanged. The text must use
    // the display size and add the angle.
    engine::TVideoStreamInfo turned = Video(-1);
    turned.width = 1280;
    turned.height = 720;
    turned.displayWidth = 720;
    turned.displayHeight = 1280;
    turned.rotation = 90;
    EXPECT_EQ(tessaly::EnglishText(
                  DescribeSource({ "/clips/phone.mp4", Report("1500 kb/s"), turned, Audio(128000), "" }).resolution),
        "720 X 1280 pixels (turned 90 degrees)");
}

TEST(SourceDescription, AMissingStreamLeavesItsGroupEmpty)
{
    const std::string audioOnly = "File Name: /a.mp3\r\nDuration: 00:00:02.000, bitrate: 128 kb/s\r\n"
                                  "  Stream #0:0: Audio: mp3, 44100 Hz, stereo, fltp, 128 kb/s\r\n";
    // The empty braces are a default record, which stands for a missing video stream. For the
    // audio rate, 127,999 / 1000 = 127.999 rounds to 128.
    const SourceDescription noVideo = DescribeSource({ "/a.mp3", audioOnly, {}, Audio(127999), "" });
    EXPECT_EQ(noVideo.videoEncoder, "");
    EXPECT_EQ(tessaly::EnglishText(noVideo.resolution), "");
    EXPECT_EQ(noVideo.frameRate, "");
    EXPECT_EQ(noVideo.audioEncoder, "mp3");
    EXPECT_EQ(noVideo.audioBitRate, "128 kbit/s") << "whole numbers";

    // The report still names an audio track here, so only the three boxes fed by the audio record
    // are checked.
    const SourceDescription noAudio = DescribeSource({ "/a.mp4", Report("N/A"), Video(-1), {}, "" });
    for (const std::string* box : { &noAudio.audioBitRate, &noAudio.sampleRate, &noAudio.channels })
        EXPECT_EQ(*box, "");

    // BitRateText(0) writes "0 kbit/s", so DescribeSource has to leave the box empty before it
    // formats a rate of 0.
    const SourceDescription untold = DescribeSource({ "/a.mkv", Report("579 kb/s"), Video(-1), Audio(0), "" });
    EXPECT_EQ(untold.audioBitRate, "") << "a track whose container tells no rate is not 0 kbit/s";
}

TEST(SourceDescription, FrameRateKeepsAtMostTwoDecimals)
{
    // Trailing zeros go, and the point with them: 24000/1001 = 23.976 becomes 23.98, 5/2 gives 2.5
    // rather than 2.50, and 25/1 plain 25.
    const struct {
        int num;
        int den;
        const char* text;
    } cases[] = { { 25, 1, "25" }, { 30000, 1001, "29.97" }, { 24000, 1001, "23.98" }, { 5, 2, "2.5" }, { 0, 1, "0" } };
    for (const auto& c : cases)
        EXPECT_EQ(FrameRateText(c.num, c.den), c.text) << c.num << "/" << c.den;
}

TEST(FileTimes, LocalTimeFollowsThePatternAndAMissingFileGivesNothing)
{
    // The expected text is a local time, so the zone is fixed to UTC to give the same result on
    // each machine; tzset makes the C library take up the changed variable.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(LocalTimeText(1273154589), "2010-05-06,14:03:09");
    // A file that does not exist gives an empty text, not a date made from a zero time.
    EXPECT_EQ(CreatedText("/nonexistent/file.mp4"), "");
}

} // namespace
} // namespace tessaly::info
