// What the ffmpeg program writes without being asked: stream-copy headers,
// tags and flags carried from the source, where an input seek starts the
// sound, the transport stream's start offset; and what it refuses.

#include "ConvertTestSupport.h"
#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaly::engine::convert_tests {
namespace {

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

// A volume change needs decoded sound; a copied stream cannot take it.
TEST(ProgramDefaults, VolumeWithCopiedAudioIsRefused)
{
    const auto source = aviSource(160, 120, 1.0);
    ASSERT_FALSE(source.empty());
    const auto folder = testFolder("vol-copy");
    const struct {
        const char* options;
        bool refused;
    } cases[] = {
        { "-c:a copy -vol 512", true },
        { "-acodec copy -vol 128", true },
        { "-c:v copy -c:a copy -vol 0", true },
        { "-c:a copy -vol 256", false },
        { "-c:a libmp3lame -vol 512", false },
        { "-an -c:a copy -vol 512", false },
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const auto target = folder / ("out" + std::to_string(index++) + ".avi");
        const TTerminateInfo info = convertOne(source.string(), "", target.string(), c.options);
        EXPECT_EQ(info.Failed, c.refused) << info.FailureText;
        if (c.refused) {
            EXPECT_NE(info.FailureText.find("-vol"), std::string::npos) << info.FailureText;
            EXPECT_NE(info.FailureText.find("copy"), std::string::npos) << info.FailureText;
            EXPECT_FALSE(std::filesystem::exists(target));
        }
    }
}

// The source's global tags, its chosen audio track's language and the
// default-track flags reach the output, copied or encoded.
TEST(ProgramDefaults, TagsLanguageAndDefaultFlagAreCarried)
{
    tessaly::testing::FixtureSpec spec;
    spec.name = "tagged";
    spec.container = "matroska";
    spec.extension = ".mkv";
    spec.videoEncoder = "mpeg4";
    spec.width = 160;
    spec.height = 120;
    spec.audio = { { "libvorbis", 2, 44100, 440, "eng", false }, { "libvorbis", 2, 48000, 880, "fre", true } };
    spec.durationSeconds = 1.0;
    spec.title = "Harbour lights";
    spec.artist = "The Test Pattern";
    const auto folder = testFolder("tags");
    const auto source = folder / "tagged.mkv";
    std::string errorText;
    ASSERT_TRUE(tessaly::testing::writeFixture(spec, source, errorText)) << errorText;

    const struct {
        const char* options;
        const char* extension;
    } cases[] = {
        { "-c:v mpeg4 -c:a libvorbis", ".mkv" },
        { "-c:v copy -c:a copy", ".mkv" },
        { "-c:v mpeg4 -c:a aac", ".mp4" },
        { "-c:v copy -c:a aac", ".mp4" },
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.options) + " " + c.extension);
        const auto ours = folder / ("ours" + std::to_string(index) + c.extension);
        const auto theirs = folder / ("ref" + std::to_string(index) + c.extension);
        ++index;
        expectConverted(source, "", ours, c.options);
        const ProbedFile mine = probeFile(ours);
        ASSERT_TRUE(mine.hasVideo && mine.hasAudio);
        EXPECT_EQ(mine.tags.count("title") ? mine.tags.at("title") : "", spec.title);
        EXPECT_EQ(mine.tags.count("artist") ? mine.tags.at("artist") : "", spec.artist);
        EXPECT_EQ(mine.audio.sampleRate, 48000);
        EXPECT_EQ(mine.audio.language, "fre");
        EXPECT_TRUE(mine.audio.isDefault);
        if (!haveFfmpegProgram())
            continue;
        ASSERT_TRUE(convertWithFfmpegProgram(source, "", theirs, c.options));
        const ProbedFile ref = probeFile(theirs);
        EXPECT_EQ(mine.tags, ref.tags);
        EXPECT_EQ(mine.audio.language, ref.audio.language);
        EXPECT_EQ(mine.video.language, ref.video.language);
        EXPECT_EQ(mine.audio.isDefault, ref.audio.isDefault);
        EXPECT_EQ(mine.video.isDefault, ref.video.isDefault);
    }
}

// An input seek on MP3 in AVI starts the sound where the ffmpeg program
// does: on the edge of the frame nearest the cut, whose time base counts
// whole frames.
TEST(ProgramDefaults, InputSeekOnMp3InAviStartsTheSoundLikeTheFfmpegProgram)
{
    if (!haveFfmpegProgram())
        GTEST_SKIP() << "no ffmpeg program to compare with";
    const auto source = aviSource(160, 120, 3.0);
    ASSERT_FALSE(source.empty());
    const auto folder = testFolder("seek-mp3");
    const struct {
        const char* inputOptions;
        const char* outputOptions;
        const char* extension;
    } cases[] = {
        { "-ss 1", "", ".wav" },
        { "-ss 1.3", "-t 1", ".wav" },
        { "-ss 0.75", "-c:v mpeg4 -c:a pcm_s16le", ".mkv" },
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.inputOptions) + " " + c.outputOptions + " " + c.extension);
        const auto ours = folder / ("ours" + std::to_string(index) + c.extension);
        const auto theirs = folder / ("ref" + std::to_string(index) + c.extension);
        ++index;
        expectConverted(source, c.inputOptions, ours, c.outputOptions);
        ASSERT_TRUE(convertWithFfmpegProgram(source, c.inputOptions, theirs, c.outputOptions));
        const std::vector<float> mine = audioSamples(ours);
        const std::vector<float> ref = audioSamples(theirs);
        ASSERT_GT(ref.size(), 20000U);
        // The same frames decoded: the count within a few samples, the
        // sound sample for sample (a tone shifted by 7 ms differs by far
        // more), past the first frames a seek leaves without reservoir.
        EXPECT_NEAR(static_cast<double>(mine.size()), static_cast<double>(ref.size()), 32);
        double difference = 0;
        const std::size_t from = 2304;
        const std::size_t to = std::min(mine.size(), ref.size());
        ASSERT_GT(to, from + 4410);
        for (std::size_t i = from; i < to; ++i)
            difference += std::pow(mine[i] - ref[i], 2);
        EXPECT_LT(std::sqrt(difference / static_cast<double>(to - from)), 0.01);
    }
}

// The transport stream muxer's default offset, as the ffmpeg program
// applies it, leaves decoders their buffering time before the first frame.
TEST(ProgramDefaults, TransportStreamStartsAtTheFfmpegProgramsOffset)
{
    if (!haveFfmpegProgram())
        GTEST_SKIP() << "no ffmpeg program to compare with";
    const auto source = aviSource(160, 120, 1.0);
    ASSERT_FALSE(source.empty());
    const auto folder = testFolder("ts-start");
    const char* cases[] = { "", "-c:v copy -c:a copy", "-c:v libx264 -c:a aac" };
    int index = 0;
    for (const char* options : cases) {
        SCOPED_TRACE(options);
        const auto ours = folder / ("ours" + std::to_string(index) + ".ts");
        const auto theirs = folder / ("ref" + std::to_string(index) + ".ts");
        ++index;
        expectConverted(source, "", ours, options);
        ASSERT_TRUE(convertWithFfmpegProgram(source, "", theirs, options));
        const ProbedFile mine = probeFile(ours);
        const ProbedFile ref = probeFile(theirs);
        EXPECT_GT(ref.startSeconds, 1.0);
        EXPECT_NEAR(mine.startSeconds, ref.startSeconds, 0.001);
    }
}

} // namespace
} // namespace tessaly::engine::convert_tests
