// Disc targets, device and web containers and the remaining options the
// option builder writes, checked by probing the outputs.

#include "ConvertTestSupport.h"
#include "convert/ConvertOptions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace tessaly::engine::convert_tests {
namespace {

struct ContainerCase {
    const char* name;
    const char* options;
    const char* fileEnd;
    std::function<void(const ProbedFile&)> check;
};

TEST(Targets, DiscTargetsAndContainersConvert)
{
    const auto source = aviSource(160, 120, 1.0);
    ASSERT_FALSE(source.empty());
    const auto folder = testFolder("targets");
    const std::vector<ContainerCase> cases = {
        { "pal dvd", " -target pal-dvd", "_pal_dvd.mpg",
            [](const ProbedFile& p) {
                EXPECT_EQ(p.format, "mpeg");
                EXPECT_EQ(p.video.codec, "mpeg2video");
                EXPECT_EQ(p.video.width, 720);
                EXPECT_EQ(p.video.height, 576);
                EXPECT_NEAR(p.video.frameRate, 25, 0.01);
                EXPECT_EQ(p.audio.codec, "ac3");
                EXPECT_EQ(p.audio.sampleRate, 48000);
            } },
        { "ntsc vcd", " -target ntsc-vcd", "_ntsc_vcd.mpg",
            [](const ProbedFile& p) {
                EXPECT_EQ(p.video.codec, "mpeg1video");
                EXPECT_EQ(p.video.width, 352);
                EXPECT_EQ(p.video.height, 240);
                EXPECT_NEAR(p.video.frameRate, 29.97, 0.01);
                EXPECT_EQ(p.audio.codec, "mp2");
                EXPECT_EQ(p.audio.sampleRate, 44100);
            } },
        // No norm given: the 25 fps source makes it PAL.
        { "dvd by the source's rate", " -target dvd", "_auto_dvd.mpg",
            [](const ProbedFile& p) {
                EXPECT_EQ(p.video.height, 576);
                EXPECT_NEAR(p.video.frameRate, 25, 0.01);
            } },
        { "psp", " -f psp -c:v mpeg4 -c:a aac -ar 24000 -r 15000/1001 -vf \"scale=320:240\"", "_psp.mp4",
            [](const ProbedFile& p) {
                EXPECT_EQ(p.video.codec, "mpeg4");
                EXPECT_EQ(p.video.width, 320);
                EXPECT_NEAR(p.video.frameRate, 14.985, 0.01);
                EXPECT_EQ(p.audio.sampleRate, 24000);
            } },
        { "3gp speech rate", " -ac 1 -b:a 12.2k -c:a aac -c:v mpeg4", ".3gp",
            [](const ProbedFile& p) {
                EXPECT_EQ(p.audio.channels, 1);
                EXPECT_EQ(p.audio.codec, "aac");
            } },
        { "wmv", " -c:v wmv2 -c:a wmav2", ".wmv",
            [](const ProbedFile& p) {
                EXPECT_EQ(p.video.codec, "wmv2");
                EXPECT_EQ(p.audio.codec, "wmav2");
            } },
        { "webm", " -f webm -c:v libvpx -c:a libvorbis", ".webm",
            [](const ProbedFile& p) {
                EXPECT_EQ(p.video.codec, "vp8");
                EXPECT_EQ(p.audio.codec, "vorbis");
            } },
        { "ogg", " -c:a libvorbis -c:v libtheora", ".ogg",
            [](const ProbedFile& p) { EXPECT_EQ(p.video.codec, "theora"); } },
        { "flv", " -ar 44100", ".flv", [](const ProbedFile& p) { EXPECT_EQ(p.audio.sampleRate, 44100); } },
        { "real video", " -c:v rv20", "_rv20.rm", [](const ProbedFile& p) { EXPECT_EQ(p.video.codec, "rv20"); } },
        { "divx tag", " -c:v mpeg4 -tag:v DIVX -vstrict unofficial", ".avi",
            [](const ProbedFile& p) { EXPECT_EQ(p.video.codecTag, 0x58564944u /* DIVX */); } },
        { "fixed quality", " -qscale 4 -c:v mpeg4", ".avi",
            [](const ProbedFile& p) { EXPECT_EQ(p.video.codec, "mpeg4"); } },
    };
    for (const ContainerCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto target = folder / (std::string("out") + c.fileEnd);
        const TTerminateInfo info = convertOne(source.string(), "", target.string(), c.options);
        ASSERT_FALSE(info.Failed) << info.FailureText;
        const ProbedFile probed = probeFile(target);
        ASSERT_TRUE(probed.opened);
        EXPECT_TRUE(probed.decodesCleanly);
        c.check(probed);
    }
}

TEST(Targets, OptionsAroundATargetOverrideInOrder)
{
    convert::OutputSettings before;
    convert::OutputSettings after;
    std::string errorText;
    ASSERT_TRUE(convert::parseOutputOptions(" -b:v 2000k -ar 22050 -target pal-dvd", before, errorText));
    ASSERT_TRUE(convert::parseOutputOptions(" -target pal-dvd -b:v 2000k -ar 22050", after, errorText));
    EXPECT_EQ(before.videoBitRate, 6000000);
    EXPECT_EQ(before.sampleRate, 48000);
    EXPECT_EQ(after.videoBitRate, 2000000);
    EXPECT_EQ(after.sampleRate, 22050);
    EXPECT_EQ(after.format, "dvd");
    EXPECT_FALSE(convert::parseOutputOptions(" -target laserdisc", after, errorText));
    convert::OutputSettings ntsc;
    ASSERT_TRUE(convert::parseOutputOptions(" -target dvd", ntsc, errorText, convert::DiscNorm::Ntsc));
    EXPECT_EQ(ntsc.height, 480);
}

TEST(Targets, VolumeScalesTheSound)
{
    const auto source = aviSource(160, 120, 1.0);
    const auto folder = testFolder("volume");
    double levels[3] = {};
    const char* volumes[3] = { "256", "128", "512" };
    for (int i = 0; i < 3; ++i) {
        const auto target = folder / ("v" + std::to_string(i) + ".wav");
        ASSERT_FALSE(convertOne(source.string(), "", target.string(), std::string(" -vol ") + volumes[i]).Failed);
        levels[i] = audioLevel(target);
    }
    ASSERT_GT(levels[0], 0.01);
    EXPECT_NEAR(levels[1] / levels[0], 0.5, 0.02);
    EXPECT_NEAR(levels[2] / levels[0], 2.0, 0.04);
}

TEST(Targets, SubtitlesAreCopiedIntoMatroskaOrLeftOut)
{
    const auto folder = testFolder("subtitles");
    const auto srt = folder / "words.srt";
    std::ofstream(srt) << "1\n00:00:00,000 --> 00:00:01,000\nHello\n\n2\n00:00:01,000 --> 00:00:02,000\nagain\n";
    const auto withText = folder / "words.mkv";
    ASSERT_FALSE(convertOne(srt.string(), "", withText.string(), " -c:s copy").Failed);
    EXPECT_TRUE(probeFile(withText).hasSubtitles);

    const auto source = aviSource(160, 120, 1.0);
    const auto kept = folder / "kept.mkv";
    const auto dropped = folder / "dropped.mkv";
    ASSERT_FALSE(convertOne(withText.string(), "", kept.string(), " -c:s copy").Failed);
    EXPECT_TRUE(probeFile(kept).hasSubtitles);
    const TTerminateInfo info = convertOne(withText.string(), "", dropped.string(), " -sn");
    // With the subtitles left out nothing remains to write.
    EXPECT_TRUE(info.Failed);
    EXPECT_NE(info.FailureText.find("does not contain any stream"), std::string::npos) << info.FailureText;
    const auto video = folder / "video.mkv";
    ASSERT_FALSE(convertOne(source.string(), "", video.string(), " -sn -c:s copy").Failed);
    EXPECT_FALSE(probeFile(video).hasSubtitles);
}

} // namespace
} // namespace tessaly::engine::convert_tests
