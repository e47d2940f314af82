// Conversions of generated sources, checked by probing what was written.

#include "ConvertTestSupport.h"
#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace tessaly::engine::convert_tests {
namespace {

// One frame of the 25 per second sources, 0.04 s; most time tolerances below are multiples of it.
constexpr double kFrame = 1.0 / 25;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failure it
// still returns what it probed, so the caller's own checks run and report as well.
ProbedFile convertAndProbe(const std::filesystem::path& source, const std::string& inputOptions,
    const std::filesystem::path& target, const std::string& outputOptions)
{
    const TTerminateInfo info = convertOne(source.string(), inputOptions, target.string(), outputOptions);
    EXPECT_TRUE(info.RanToEnd) << outputOptions << ": " << info.FailureText;
    EXPECT_FALSE(info.Failed) << outputOptions << ": " << info.FailureText;
    ProbedFile probed = probeFile(target);
    EXPECT_TRUE(probed.opened) << target;
    EXPECT_TRUE(probed.decodesCleanly) << target;
    return probed;
}

TEST(Transcode, PaddedFourThreeMakesTheWidescreenMp4)
{
    const auto source = aviSource(640, 480, 1.0);
    // An empty path is how the helper tells that the source could not be made.
    ASSERT_FALSE(source.empty());
    const auto folder = testFolder("padded");
    // 640 wide padded to 852 leaves (852 - 640) / 2 = 106 on each side, the x offset in the filter
    // text. The filters run in the order written, so the bars are scaled along with the picture.
    const ProbedFile out = convertAndProbe(source, "", folder / "clip_(new).mp4",
        " -b:v 2000k -b:a 160k -ac 2 -ar 48000 -r 25 -c:a aac -astrict experimental -c:v libx264"
        " -aspect 1.77777777777778 -vf \"pad=852:480:106:0:black,scale=1280:720\" -threads 4");
    ASSERT_TRUE(out.hasVideo && out.hasAudio);
    // Searched for, not compared, because a container's format name can be a list of several
    // names.
    EXPECT_EQ(out.format.find("mp4") != std::string::npos, true) << out.format;
    EXPECT_EQ(out.video.codec, "h264");
    EXPECT_EQ(out.video.width, 1280);
    EXPECT_EQ(out.video.height, 720);
    // The padded picture is 852 / 480 = 1.775, and scaling keeps that shape by changing the pixel
    // aspect. It lies 0.0028 from 16:9, outside the tolerance, so for square source pixels the
    // check depends on -aspect being obeyed.
    EXPECT_NEAR(out.video.displayAspect, 16.0 / 9.0, 0.001);
    EXPECT_NEAR(out.video.frameRate, 25.0, 0.01);
    // The ffmpeg program's constant-rate rule writes one frame more here.
    EXPECT_NEAR(out.video.frames, 25, 1);
    EXPECT_EQ(out.audio.codec, "aac");
    EXPECT_EQ(out.audio.sampleRate, 48000);
    EXPECT_EQ(out.audio.channels, 2);
    EXPECT_NEAR(out.durationSeconds, 1.0, 0.05);
}

// One conversion of the shared source. The input options apply to reading it, the output options
// to writing, and the extension picks the container unless -f does. The check looks only at what
// the case is about.
struct OptionCase {
    const char* name;
    const char* inputOptions;
    const char* outputOptions;
    const char* extension;
    std::function<void(const ProbedFile&)> check;
};

TEST(Transcode, EachOptionDoesWhatTheFfmpegProgramDoes)
{
    // Two seconds at 25 frames per second: 50 frames, from which the counts below are worked out.
    const auto source = aviSource(160, 120, 2.0);
    ASSERT_FALSE(source.empty());
    const auto folder = testFolder("options");
    const std::vector<OptionCase> cases = {
        { "container defaults", "", "", ".mp4",
            [](const ProbedFile& p) {
                // No encoder is named, so these are the container's defaults.
                EXPECT_EQ(p.video.codec, "h264");
                EXPECT_EQ(p.audio.codec, "aac");
                EXPECT_EQ(p.audio.sampleRate, 44100);
                EXPECT_NEAR(p.durationSeconds, 2.0, 0.05);
            } },
        { "named encoders", "", " -c:v mpeg4 -c:a mp2", ".avi",
            [](const ProbedFile& p) {
                EXPECT_EQ(p.video.codec, "mpeg4");
                EXPECT_EQ(p.audio.codec, "mp2");
            } },
        { "audio bit rate", "", " -c:a aac -b:a 32k", ".mp4",
            [](const ProbedFile& p) { EXPECT_NEAR(static_cast<double>(p.audio.bitRate), 32000, 8000); } },
        { "fewer frames", "", " -r 10", ".mp4",
            [](const ProbedFile& p) {
                EXPECT_NEAR(p.video.frameRate, 10, 0.01);
                // 20 and the two the constant-rate rule lets the output lag.
                EXPECT_NEAR(p.video.frames, 22, 1);
            } },
        { "repeated frames", "", " -r 50 -c:v mpeg4", ".mp4",
            [](const ProbedFile& p) {
                EXPECT_NEAR(p.video.frameRate, 50, 0.01);
                // 2 s at 50 is 100, and the same two extra frames as in the case above.
                EXPECT_NEAR(p.video.frames, 102, 1);
            } },
        { "rational rate", "", " -r 30000/1001", ".mkv",
            [](const ProbedFile& p) { EXPECT_NEAR(p.video.frameRate, 29.97, 0.01); } },
        { "channels and sample rate", "", " -ac 1 -ar 22050", ".mp4",
            [](const ProbedFile& p) {
                EXPECT_EQ(p.audio.channels, 1);
                EXPECT_EQ(p.audio.sampleRate, 22050);
            } },
        { "crop", "", " -vf \"crop=100:80:10:10\"", ".mp4",
            [](const ProbedFile& p) {
                // The filter's order is width, height, x, y, so the size is 100 by 80 and the two
                // tens only move the window.
                EXPECT_EQ(p.video.width, 100);
                EXPECT_EQ(p.video.height, 80);
            } },
        { "pad and scale", "", " -vf \"pad=160:160:0:20:black,scale=80:80\"", ".mp4",
            [](const ProbedFile& p) {
                // Padding 160x120 by 20 lines above and below makes a 160x160 square, so scaling
                // to 80x80 distorts nothing and the aspect stays 1.
                EXPECT_EQ(p.video.width, 80);
                EXPECT_EQ(p.video.height, 80);
                EXPECT_NEAR(p.video.displayAspect, 1.0, 0.01);
            } },
        { "aspect as ratio", "", " -aspect 16:9", ".mp4",
            [](const ProbedFile& p) {
                // The picture is stored as before, 160 wide; only the aspect written beside it
                // changes.
                EXPECT_EQ(p.video.width, 160);
                EXPECT_NEAR(p.video.displayAspect, 16.0 / 9.0, 0.01);
            } },
        { "aspect as number", "", " -aspect 2.35", ".mkv",
            [](const ProbedFile& p) { EXPECT_NEAR(p.video.displayAspect, 2.35, 0.01); } },
        { "no audio", "", " -an", ".mp4", [](const ProbedFile& p) { EXPECT_FALSE(p.hasAudio); } },
        { "no video", "", " -vn", ".mp4",
            [](const ProbedFile& p) {
                EXPECT_FALSE(p.hasVideo);
                EXPECT_TRUE(p.hasAudio);
            } },
        { "audio-only container", "", "", ".mp3",
            [](const ProbedFile& p) {
                // No -vn is given: the picture is left out because of the container alone.
                EXPECT_FALSE(p.hasVideo);
                EXPECT_EQ(p.audio.codec, "mp3");
            } },
        { "duration", "", " -t 0.5", ".mp4",
            [](const ProbedFile& p) {
                EXPECT_NEAR(p.durationSeconds, 0.5, 2 * kFrame);
                // 0.5 s at 25 is 12.5 frames, so 12 to 14 are accepted.
                EXPECT_NEAR(p.video.frames, 13, 1);
            } },
        { "output seek", "", " -ss 1.2", ".mp4",
            [](const ProbedFile& p) {
                // What is left of the 2 s after skipping 1.2 s.
                EXPECT_NEAR(p.durationSeconds, 0.8, 2 * kFrame);
                // The output's times start again from zero; they do not keep the 1.2 s of the
                // source.
                EXPECT_NEAR(p.video.firstTime, 0.0, kFrame);
            } },
        { "clip", "", " -ss 0.5 -t 1", ".mkv",
            [](const ProbedFile& p) { EXPECT_NEAR(p.durationSeconds, 1.0, 2 * kFrame); } },
        { "input seek", "-ss 1", "", ".mp4",
            [](const ProbedFile& p) {
                EXPECT_NEAR(p.durationSeconds, 1.0, 2 * kFrame);
                // The second that remains after the seek, at 25 frames per second.
                EXPECT_NEAR(p.video.frames, 25, 1);
            } },
        { "input without video", "-vn", "", ".mp4", [](const ProbedFile& p) { EXPECT_FALSE(p.hasVideo); } },
        { "input without audio", "-an", "", ".mp4", [](const ProbedFile& p) { EXPECT_FALSE(p.hasAudio); } },
        { "threads and forced format", "", " -threads 1 -c:v libx264 -f matroska", ".bin",
            [](const ProbedFile& p) {
                // The extension .bin says nothing about the container, so the result rests on -f.
                // The name is the one the reader gives to Matroska files.
                EXPECT_EQ(p.format, "matroska,webm");
                EXPECT_EQ(p.video.codec, "h264");
            } },
        { "stream copy", "", " -c:v copy -c:a copy", ".mkv",
            [](const ProbedFile& p) {
                // The source's own codecs, not the defaults of the .mkv container, which shows
                // that nothing was encoded again.
                EXPECT_EQ(p.video.codec, "mpeg4");
                EXPECT_EQ(p.audio.codec, "mp3");
                // Exact, unlike the re-encoded cases: packets are passed on one by one, and no
                // rate rule adds or drops a frame.
                EXPECT_EQ(p.video.frames, 50);
                EXPECT_NEAR(p.durationSeconds, 2.0, 2 * kFrame);
                EXPECT_NEAR(p.video.firstTime, 0.0, 0.001);
            } },
        // The copy starts at the first key frame inside the window (the
        // source has one at 0.52 s) and ends with the window.
        { "stream copy with a clip", "", " -c:v copy -c:a copy -ss 0.5 -t 1", ".mkv",
            [](const ProbedFile& p) {
                EXPECT_EQ(p.video.codec, "mpeg4");
                // The window runs from 0.5 to 1.5 s. Frames at 0.52, 0.56 and so on to 1.48 fall
                // inside it: 0.96 / 0.04 + 1 = 25.
                EXPECT_EQ(p.video.frames, 25);
                // 0.52 - 0.5: times count from the start of the window, not from the first packet
                // kept.
                EXPECT_NEAR(p.video.firstTime, 0.02, 0.001);
                EXPECT_NEAR(p.durationSeconds, 1.0, kFrame);
            } },
    };
    int index = 0;
    for (const OptionCase& c : cases) {
        // Failures in the loop share the same lines, so the name is what tells the cases apart.
        SCOPED_TRACE(c.name);
        // A fresh name for each case, so no probe can read an earlier case's output.
        const auto target = folder / ("out" + std::to_string(index++) + c.extension);
        const ProbedFile probed = convertAndProbe(source, c.inputOptions, target, c.outputOptions);
        c.check(probed);
    }
}

// A seek before decoding lands inside the program stream's packets: the
// audio frame it cut fails to decode, and the conversion goes on from the
// first frame that does (as the ffmpeg program's), not failing as damaged.
TEST(Transcode, AnInputSeekIntoAProgramStreamIsNoDamage)
{
    const auto folder = testFolder("program-stream-seek");
    tessaly::testing::FixtureSpec spec = tessaly::testing::standardFixture("mpg");
    // Long enough for both seeks: 2.7 s and the 1 s asked for end at 3.7 s.
    spec.durationSeconds = 4.0;
    const auto source = folder / ("source" + spec.extension);
    std::string error;
    ASSERT_TRUE(tessaly::testing::writeFixture(spec, source, error)) << error;
    for (const char* seek : { "-ss 1.3", "-ss 2.7" }) {
        SCOPED_TRACE(seek);
        const ProbedFile probed = convertAndProbe(source, seek, folder / "out.mp4", " -t 1");
        // Three frames, 0.12 s, leave room for the audio frame lost at the cut.
        EXPECT_NEAR(probed.durationSeconds, 1.0, 3 * kFrame);
        EXPECT_TRUE(probed.hasAudio);
        // Both rounds write the same name; a second conversion that wrote nothing must not be
        // judged by the first one's file.
        std::filesystem::remove(folder / "out.mp4");
    }
}

// The same source and options through Debian's ffmpeg program must give
// the same streams.
TEST(Transcode, MatchesTheFfmpegProgram)
{
    if (!haveFfmpegProgram())
        GTEST_SKIP() << "no ffmpeg program to compare with";
    const auto source = aviSource(160, 120, 2.0);
    ASSERT_FALSE(source.empty());
    const auto folder = testFolder("conformance");
    // compareSize is set for the two cases that fix both the video and the audio bit rate and for
    // the clip that is copied without encoding. In the others only the streams' properties are
    // compared.
    const struct {
        const char* inputOptions;
        const char* options;
        const char* extension;
        bool compareSize;
    } cases[] = {
        { "", " -b:v 300k -b:a 96k -c:v mpeg4 -c:a libmp3lame", ".avi", true },
        { "", " -b:v 100k -c:v libx264 -c:a aac -b:a 48k", ".mp4", true },
        { "", " -r 15 -ac 1 -ar 32000", ".mp4", false },
        { "", " -r 50 -c:v mpeg4", ".avi", false },
        { "", " -vf \"crop=120:100:20:10,pad=160:120:20:10:black,scale=320:240\" -aspect 4:3", ".mkv", false },
        { "", " -ss 0.3 -t 1.1", ".mp4", false },
        { "", "", ".flv", false },
        { "", " -c:v copy -c:a copy -ss 0.5 -t 1", ".mkv", true },
        // The clip modes' input seek.
        { "-ss 0.6", " -t 1", ".mp4", false },
        { "-ss 0.5", " -c:v mpeg4 -c:a libmp3lame", ".avi", false },
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.inputOptions) + c.options);
        const auto ours = folder / ("ours" + std::to_string(index) + c.extension);
        // Shares its index with our output, so a pair can be found side by side; the index moves
        // on only after both names are made.
        const auto theirs = folder / ("ref" + std::to_string(index) + c.extension);
        ++index;
        const ProbedFile mine = convertAndProbe(source, c.inputOptions, ours, c.options);
        // Asserted, because without a reference file the comparisons below would mean nothing.
        ASSERT_TRUE(convertWithFfmpegProgram(source, c.inputOptions, theirs, c.options));
        const ProbedFile ref = probeFile(theirs);
        ASSERT_TRUE(ref.opened);
        EXPECT_EQ(mine.format, ref.format);
        EXPECT_EQ(mine.hasVideo, ref.hasVideo);
        EXPECT_EQ(mine.hasAudio, ref.hasAudio);
        EXPECT_EQ(mine.video.codec, ref.video.codec);
        EXPECT_EQ(mine.video.width, ref.video.width);
        EXPECT_EQ(mine.video.height, ref.video.height);
        EXPECT_NEAR(mine.video.displayAspect, ref.video.displayAspect, 0.01);
        EXPECT_NEAR(mine.video.frameRate, ref.video.frameRate, 0.01);
        // One frame of slack, and below it one frame's length for the duration, so a difference in
        // rounding at the end passes but a shifted clip does not.
        EXPECT_NEAR(mine.video.frames, ref.video.frames, 1);
        EXPECT_EQ(mine.audio.codec, ref.audio.codec);
        EXPECT_EQ(mine.audio.sampleRate, ref.audio.sampleRate);
        EXPECT_EQ(mine.audio.channels, ref.audio.channels);
        EXPECT_NEAR(mine.durationSeconds, ref.durationSeconds, kFrame);
        if (c.compareSize) {
            // Converted before dividing; as whole numbers the ratio would be cut to 0 or 1 for
            // near sizes.
            const double size = static_cast<double>(std::filesystem::file_size(ours));
            const double refSize = static_cast<double>(std::filesystem::file_size(theirs));
            // The sizes may differ by a tenth of the program's, which a bit rate option that was
            // ignored on one side would usually exceed.
            EXPECT_NEAR(size / refSize, 1.0, 0.1);
        }
    }
}

} // namespace
} // namespace tessaly::engine::convert_tests
