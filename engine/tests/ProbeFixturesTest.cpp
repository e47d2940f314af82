// Probe values and report lines for files of several containers.

#include "ProbeTestSupport.h"
#include "TFFDecoder.h"
#include "probe/ReportText.h"

#include <gtest/gtest.h>

#include <regex>

namespace tessaly::engine::probe_tests {
namespace {

struct AudioExpectation {
    std::string codec;
    int sampleRate;
    int channels;
};

// Expected values for one fixture. An empty videoCodec also equals what codecAfter returns for a
// report without a video line; width, height and frame rate are then not compared. The audio
// entries stand in stream order.
struct ContainerCase {
    std::string fixture;
    std::string formatName;
    std::string videoCodec; // empty: no video
    int width;
    int height;
    int frameRateNum;
    std::vector<AudioExpectation> audio;
};

void PrintTo(const ContainerCase& c, std::ostream* os)
{
    *os << c.fixture;
}

class ProbeContainers : public ::testing::TestWithParam<ContainerCase> {
protected:
    void SetUp() override { bindLinkedEngine(); }
    TFFDecoder probe;
};

TEST_P(ProbeContainers, RecordsDescribeTheStreams)
{
    const ContainerCase& c = GetParam();
    const std::string path = fixturePath(c.fixture).string();
    ASSERT_TRUE(probe.ProbeOpen(path)) << probe.ProbeLastError();

    const bool hasVideo = !c.videoCodec.empty();
    // A fixture has at most one video stream, so the count follows from whether a codec is named.
    EXPECT_EQ(probe.ProbeVideoCount(), hasVideo ? 1 : 0);
    EXPECT_EQ(probe.ProbeAudioCount(), static_cast<int>(c.audio.size()));

    const TFileInfo file = probe.ProbeFileInfo();
    // The fixtures last about two seconds. The bounds of 1.8 and 2.3 seconds let containers and
    // codecs differ a little in the length they report.
    EXPECT_GT(file.durationUs, 1'800'000);
    EXPECT_LT(file.durationUs, 2'300'000);
    EXPECT_GT(file.bitRateBps, 0);
    EXPECT_EQ(file.fileSizeBytes, static_cast<std::int64_t>(std::filesystem::file_size(path)));

    // Requested even when there is no video, because the else branch checks the record and the
    // error text of that refusal.
    const TVideoStreamInfo video = probe.ProbeVideoInfo(-1);
    if (hasVideo) {
        EXPECT_EQ(video.codecName, c.videoCodec);
        EXPECT_EQ(video.width, c.width);
        EXPECT_EQ(video.height, c.height);
        EXPECT_EQ(video.frameRateNum, c.frameRateNum);
        EXPECT_EQ(video.frameRateDen, 1);
        EXPECT_FLOAT_EQ(video.frameRate, static_cast<float>(c.frameRateNum));
        EXPECT_EQ(video.pixelFormat, "yuv420p");
        // The expected shape is plain width by height, as for square pixels: 320x240 gives 1.333
        // and 352x288 gives 1.222.
        EXPECT_NEAR(video.displayAspect, static_cast<float>(c.width) / c.height, 0.01);
    } else {
        EXPECT_EQ(video.width, -1);
        EXPECT_EQ(video.height, -1);
        EXPECT_EQ(video.bitRateBps, -1);
        EXPECT_EQ(video.frameRateNum, 0);
        // The missing rate is 0/1 and not -1/-1, so dividing by the denominator stays defined.
        EXPECT_EQ(video.frameRateDen, 1);
        EXPECT_FLOAT_EQ(video.displayAspect, -1.0f);
        // This text comes from the ProbeVideoInfo call above, so no other probe call may be put in
        // between.
        EXPECT_EQ(probe.ProbeLastError(), "no video stream.");
    }

    for (std::size_t i = 0; i < c.audio.size(); ++i) {
        // The first audio stream is the default one.
        const TAudioStreamInfo byDefault = probe.ProbeAudioInfo(-1);
        // Further audio streams are expected right behind the default one. In the mkv fixture the
        // default is stream 1, so the second audio entry is read from stream 2.
        const int index = i == 0 ? byDefault.streamIndex : byDefault.streamIndex + static_cast<int>(i);
        const TAudioStreamInfo audio = probe.ProbeAudioInfo(index);
        EXPECT_EQ(audio.codecName, c.audio[i].codec) << "audio " << i;
        EXPECT_EQ(audio.sampleRate, c.audio[i].sampleRate) << "audio " << i;
        EXPECT_EQ(audio.channels, c.audio[i].channels) << "audio " << i;
    }
    if (c.audio.empty()) {
        const TAudioStreamInfo audio = probe.ProbeAudioInfo(-1);
        EXPECT_EQ(audio.channels, -1);
        EXPECT_EQ(audio.sampleRate, -1);
        EXPECT_EQ(audio.bitRateBps, -1);
        EXPECT_EQ(probe.ProbeLastError(), "no audio stream.");
    }
}

TEST_P(ProbeContainers, ReportHasTheLinesOtherPartsReadBack)
{
    const ContainerCase& c = GetParam();
    const std::string path = fixturePath(c.fixture).string();
    ASSERT_TRUE(probe.ProbeOpen(path)) << probe.ProbeLastError();
    const std::string report = probe.ProbeReport();
    const std::vector<std::string> lines = splitReportLines(report);
    // Four fixed head lines and the duration line are the least a report can hold. Stopping here
    // also keeps the indexing of lines[0] to lines[3] in range.
    ASSERT_GE(lines.size(), 5u) << report;
    // Splitting removed each CR LF pair, so a CR or LF still found inside a line is a stray one.
    for (const std::string& line : lines)
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "lines end in CR LF only";

    EXPECT_EQ(lines[0], "File Name: " + path);
    EXPECT_EQ(lines[1], "Format Name: " + c.formatName);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(lines[2].rfind("Format Long Name: ", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3], "File Size: " + sizeText(static_cast<std::int64_t>(std::filesystem::file_size(path))));

    // Matches for example "Duration: 00:00:02.000, start: 0.000000, bitrate: 250 kb/s". The start
    // part may be missing, but the bit rate must be a number, so "N/A" fails.
    const std::regex durationLine(R"(Duration: 00:00:0[12]\.\d{3}(, start: -?\d+\.\d{6})?, bitrate: \d+ kb/s)");
    // The line count stands for "not found yet", since no index can reach it.
    std::size_t durationAt = lines.size();
    std::size_t streamLines = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Only the first duration line counts; a later one does not move the position.
        if (lines[i].rfind("Duration: ", 0) == 0 && durationAt == lines.size())
            durationAt = i;
        if (lines[i].rfind("  Stream #", 0) == 0) {
            ++streamLines;
            // Until the duration line is found, durationAt is larger than every index, so a stream
            // line ahead of it fails here.
            EXPECT_GT(i, durationAt) << "stream lines follow the duration line";
        }
    }
    ASSERT_LT(durationAt, lines.size()) << report;
    EXPECT_TRUE(std::regex_match(lines[durationAt], durationLine)) << lines[durationAt];
    // One line per stream: the mkv fixture has one video and two audio streams and so needs three.
    EXPECT_EQ(streamLines, (c.videoCodec.empty() ? 0u : 1u) + c.audio.size()) << report;

    // The codec names as the media information window cuts them out.
    EXPECT_EQ(codecAfter(report, "Video: "), c.videoCodec) << report;
    std::size_t from = 0;
    for (const AudioExpectation& audio : c.audio) {
        EXPECT_EQ(codecAfter(report, "Audio: ", from), audio.codec) << report;
        // Moves one character past the start of the label just read, so the next search finds the
        // following audio line: vorbis first, then aac for the mkv fixture.
        from = report.find("Audio: ", from) + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ProbeContainers,
    ::testing::Values(ContainerCase { "mp4", "mov,mp4,m4a,3gp,3g2,mj2", "h264", 320, 240, 25, { { "aac", 44100, 2 } } },
        ContainerCase { "avi", "avi", "mpeg4", 320, 240, 25, { { "mp3", 44100, 2 } } },
        ContainerCase { "mkv", "matroska,webm", "h264", 320, 240, 25, { { "vorbis", 44100, 2 }, { "aac", 48000, 1 } } },
        ContainerCase { "mpg", "mpeg", "mpeg2video", 352, 288, 25, { { "mp2", 44100, 2 } } },
        ContainerCase { "wav", "wav", "", 0, 0, 0, { { "pcm_s16le", 44100, 2 } } },
        ContainerCase { "mp3", "mp3", "", 0, 0, 0, { { "mp3", 44100, 2 } } },
        ContainerCase { "audio-only", "mov,mp4,m4a,3gp,3g2,mj2", "", 0, 0, 0, { { "aac", 22050, 1 } } },
        ContainerCase { "video-only", "mov,mp4,m4a,3gp,3g2,mj2", "h264", 176, 144, 15, {} }),
    [](const ::testing::TestParamInfo<ContainerCase>& param) {
        // GoogleTest does not accept a hyphen in a parameter name, so "audio-only" becomes
        // "audio_only".
        std::string name = param.param.fixture;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(ProbeReportTags, ContainerTagsAreListedBeforeTheDurationLine)
{
    bindLinkedEngine();
    TFFDecoder probe;
    ASSERT_TRUE(probe.ProbeOpen(fixturePath("mp4").string())) << probe.ProbeLastError();
    const std::string report = probe.ProbeReport();
    // The line breaks on both sides make sure the heading stands on a line of its own.
    const std::size_t metadata = report.find("\r\nMetadata:\r\n");
    const std::size_t title = report.find("Tessaly pattern");
    ASSERT_NE(metadata, std::string::npos) << report;
    ASSERT_NE(title, std::string::npos) << report;
    EXPECT_LT(metadata, title);
    EXPECT_LT(title, report.find("Duration: "));
    // The title must reach callers in the file record as well as in the report text.
    EXPECT_EQ(probe.ProbeFileInfo().title, "Tessaly pattern");
}

TEST(ProbeReportTags, ReportWithoutAFileIsEmptyAndSaysWhy)
{
    bindLinkedEngine();
    TFFDecoder probe;
    // With no file open the report is an empty string and the file record holds -1; both calls
    // leave the same reason in ProbeLastError.
    EXPECT_EQ(probe.ProbeReport(), "");
    EXPECT_EQ(probe.ProbeLastError(), "file not loaded.");
    EXPECT_EQ(probe.ProbeFileInfo().durationUs, -1);
    EXPECT_EQ(probe.ProbeLastError(), "file not loaded.");
    probe.ProbeClose(); // harmless with nothing open
}

} // namespace
} // namespace tessaly::engine::probe_tests
