// The option texts of the builder's hard cases, converted by the real engine
// from small generated sources and read back with the engine's probe: the
// engine must accept every text the builder writes and produce the
// container, picture, rates and length the options ask for.

#include "../tests/BuilderFixture.h"
#include "BatchQueue.h"
#include "EngineLibrary.h"
#include "EngineMediaLookup.h"
#include "MediaFixtures.h"
#include "OptionBuilder.h"
#include "PostedEventLoop.h"
#include "SourceTask.h"
#include "TFFDecoder.h"
#include "TFFEncoder.h"
#include "tessaly/engine/EngineApi.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Picks the file SourceFile() generates; the audio one has no picture at all.
enum class Source { Video, Audio };

// Two seconds each: MPEG-4 at 160 x 120 and 25 fps with MP3 stereo 44.1 kHz
// in AVI, and the same tone alone as MP3.
fs::path SourceFile(Source source)
{
    // Static, so the folder is made fresh once per run of the program and the cases after the
    // first find the sources already written.
    static const fs::path folder = tessaly::testing::freshTestFolder("options-engine-sources");
    const tessaly::testing::FixtureAudioTrack tone { "libmp3lame", 2, 44100, 440 };
    tessaly::testing::FixtureSpec spec { "clip", "avi", ".avi", "mpeg4", 160, 120, 25, { tone }, 2.0, "" };
    // The whole spec is replaced, not just the ending: no picture size or rate, only the tone.
    if (source == Source::Audio)
        spec = { "tone", "mp3", ".mp3", "", 0, 0, 0, { tone }, 2.0, "" };
    const fs::path file = folder / (spec.name + spec.extension);
    std::string error;
    // A failed write is reported but the path still goes back, because a function that returns a
    // value cannot use the fatal assertions. The test then stops where it probes the file.
    if (!fs::exists(file) && !tessaly::testing::writeFixture(spec, file, error))
        ADD_FAILURE() << spec.name << ": " << error;
    return file;
}

// A profile that keeps the picture and the audio format and lets the
// builder pick the encoders; each case changes what it is about.
void ApplyBaseProfile(TTree& task)
{
    // These fields are set on a task already filled by the probe, so they replace only the
    // profile's part and leave what is known about the source.
    task.ProfileName = "Test profile";
    task.State = TaskState::Ready;
    task.OutputExt = ".mp4";
    // -1 keeps the source's size, while 0, which the audio cases set, asks for no picture.
    task.TargetWidth = task.TargetHeight = -1;
    // Bits per second, here 300 kbps. A set rate also matters for copying: the cases that expect a
    // copied stream put -1 in its place.
    task.VideoBitRate = 300000;
    task.FrameRate = 0;
    task.SampleRate = -1;
    task.AudioBitRate = 96000;
    task.Channels = -1;
    // Leaves the choice of encoder to the builder, which is what cases such as "-c:a ac3" for .mkv
    // check.
    task.VideoEncoder = task.AudioEncoder = "Smart Fit";
    task.AspectText = "Auto";
    // -1 leaves the volume alone. 0 is a real setting that silences or drops the audio.
    task.Volume = -1;
}

// One conversion with what it must yield. Fields a case leaves out keep their defaults, and for
// the width and the sample rate the default 0 is itself a demand: the output must have no picture,
// or no audio.
struct EngineCase {
    const char* name;
    Source source;
    // Runs after ApplyBaseProfile(), so a case states only where it departs from the base. The
    // settings it gets are a copy made for the test.
    std::function<void(TTree&, BuilderSettings&)> setup;
    // Parts of the input and output texts that make the case what it is,
    // so a builder change cannot quietly turn it into another case.
    std::vector<std::string> options;
    // Compared as the complete name inside the test folder, so it has to include the "_(new)" mark
    // and any norm or format suffix.
    std::string fileEnding; // end of the output file name
    std::string format; // a word of the probe's format name
    int width = 0; // 0: the output has no picture
    int height = 0;
    double frameRate = 0; // 0: not checked
    double aspect = 0; // display aspect; 0: not checked
    int sampleRate = 0; // 0: the output has no audio
    int channels = 0;
    // The sources' full length; only the clip cases shorten it.
    double seconds = 2.0;
};

// Cuts the middle second out of the two-second source. Times are in microseconds, and the option
// text takes a start and a length, not an end: 1,500,000 - 500,000 gives "-ss 0.5 -t 1". The mode
// decides whether -ss lands in the output text (Accuracy) or in the input text (Speed).
void Clip(TTree& task, BuilderSettings& settings, ClipMode mode)
{
    task.ClipOn = true;
    task.ClipStart = 500'000;
    task.ClipEnd = 1'500'000;
    settings.Clip = mode;
}

// A disc profile names its frame and rates: options after -target win.
void Disc(TTree& task, BuilderSettings& settings, const char* ext, int norm, const char* normText, int width,
    int height, double frameRate, int sampleRate)
{
    // The extension here selects a disc target rather than a file ending: ".dvd" with norm "Pal"
    // gives "-target pal-dvd" and a file ending in "_pal_dvd.mpg".
    task.OutputExt = ext;
    task.TargetWidth = width;
    task.TargetHeight = height;
    task.FrameRate = frameRate;
    task.SampleRate = sampleRate;
    // Index and text describe the same norm and must agree: 0 is "Auto", 1 "Pal" and 2 "Ntsc" in
    // the cases below.
    settings.NormIndex = norm;
    settings.NormText = normText;
}

// Each case is about one decision of the builder. The parts in .options prove the decision was
// taken, the numbers after them prove the engine carried it out.
const EngineCase kCases[] = {
    { .name = "CropPadScale",
        .source = Source::Video,
        .setup =
            [](TTree& t, BuilderSettings&) {
                // The target is 16:9 while the cropped picture is not, so crop, padding and
                // scaling are all needed, in that order.
                t.TargetWidth = 320;
                t.TargetHeight = 180;
                t.CropOn = true;
                // Edges are left, right, top and bottom, not sizes: 152 - 8 and 112 - 8 leave 144
                // x 104. For 16:9 that height needs 184.9 columns, cut to the even 184, so the
                // picture sits (184 - 144) / 2 = 20 columns in.
                t.CropEdge = { 8, 152, 8, 112 };
            },
        .options = { "-vf \"crop=144:104:8:8,pad=184:104:20:0:black,scale=320:180\"", "-aspect 1.77777777777778" },
        .fileEnding = "clip_(new).mp4",
        .format = "mp4",
        .width = 320,
        .height = 180,
        .frameRate = 25,
        .aspect = 16.0 / 9,
        .sampleRate = 44100,
        .channels = 2 },
    { .name = "BarsAboveAndBelow",
        .source = Source::Video,
        .setup =
            [](TTree& t, BuilderSettings&) {
                t.OutputExt = ".avi";
                t.TargetWidth = 120;
                t.TargetHeight = 160;
            },
        .options = { "pad=160:212:0:46:black,scale=120:160", "-aspect 0.75" },
        .fileEnding = "clip_(new).avi",
        .format = "avi",
        .width = 120,
        .height = 160,
        .frameRate = 25,
        .aspect = 0.75,
        .sampleRate = 44100,
        .channels = 2 },
    { .name = "SmartFitMatroskaWithoutSubtitles",
        .source = Source::Video,
        .setup =
            [](TTree& t, BuilderSettings& s) {
                t.OutputExt = ".mkv";
                // The only setting that differs from the base besides the container; it must show
                // up as -sn.
                s.SubtitleIndex = 1;
            },
        .options = { "-c:a ac3", "-c:v libx264", "-sn" },
        .fileEnding = "clip_(new).mkv",
        .format = "matroska",
        .width = 160,
        .height = 120,
        .frameRate = 25,
        .sampleRate = 44100,
        .channels = 2 },
    { .name = "PalDvd",
        .source = Source::Video,
        .setup = [](TTree& t, BuilderSettings& s) { Disc(t, s, ".dvd", 1, "Pal", 720, 576, 25, 48000); },
        .options = { "-target pal-dvd", "scale=720:576" },
        .fileEnding = "clip_(new)_pal_dvd.mpg",
        .format = "mpeg",
        .width = 720,
        .height = 576,
        .frameRate = 25,
        .sampleRate = 48000,
        .channels = 2 },
    // No norm: the frame follows the source's rate, 25 fps is PAL.
    { .name = "AutoNormDvd",
        .source = Source::Video,
        .setup = [](TTree& t, BuilderSettings& s) { Disc(t, s, ".dvd", 0, "Auto", 720, 576, 25, 48000); },
        .options = { "-target dvd" },
        .fileEnding = "clip_(new)_auto_dvd.mpg",
        .format = "mpeg",
        .width = 720,
        .height = 576,
        .frameRate = 25,
        .sampleRate = 48000,
        .channels = 2 },
    { .name = "NtscVcdChangesTheRate",
        .source = Source::Video,
        .setup =
            [](TTree& t, BuilderSettings& s) {
                // The profile is already NTSC, so the frame stays as given. Its 29.97 comes out as
                // 30000/1001, which is why the expected rate is written as a fraction.
                Disc(t, s, ".vcd", 2, "Ntsc", 352, 240, 29.97, 44100);
                // A VCD is constant rate at 1150 kbps, as the shipped profiles
                // give it; the encoder refuses a lower rate, as ffmpeg does.
                t.VideoBitRate = 1150000;
            },
        .options = { "-target ntsc-vcd" },
        .fileEnding = "clip_(new)_ntsc_vcd.mpg",
        .format = "mpeg",
        .width = 352,
        .height = 240,
        .frameRate = 30000.0 / 1001,
        .sampleRate = 44100,
        .channels = 2 },
    // A norm other than the profile's brings the other norm's frame and rate.
    { .name = "NtscNormOnPalDvd",
        .source = Source::Video,
        .setup = [](TTree& t, BuilderSettings& s) { Disc(t, s, ".dvd", 2, "Ntsc", 720, 576, 25, 48000); },
        .options = { "-target ntsc-dvd", "-r 30000/1001" },
        .fileEnding = "clip_(new)_ntsc_dvd.mpg",
        .format = "mpeg",
        .width = 720,
        .height = 480,
        .frameRate = 30000.0 / 1001,
        .sampleRate = 48000,
        .channels = 2 },
    { .name = "PalNormOnNtscVcd",
        .source = Source::Video,
        .setup =
            [](TTree& t, BuilderSettings& s) {
                // The reverse of the case above: an NTSC profile under the PAL norm. The height
                // goes from 240 to 288 and the rate from 29.97 to 25, while the width and the
                // sample rate are the same in both norms.
                Disc(t, s, ".vcd", 1, "Pal", 352, 240, 29.97, 44100);
                // The constant VCD rate again, since the base's 300 kbps is below what the encoder
                // takes.
                t.VideoBitRate = 1150000;
            },
        .options = { "-target pal-vcd", "-r 25" },
        .fileEnding = "clip_(new)_pal_vcd.mpg",
        .format = "mpeg",
        .width = 352,
        .height = 288,
        .frameRate = 25,
        .sampleRate = 44100,
        .channels = 2 },
    { .name = "OddSizeToH264",
        .source = Source::Video,
        .setup =
            [](TTree& t, BuilderSettings&) {
                // H.264 in yuv420p needs even sides, because the colour planes have half the size
                // each way. The builder rounds down: 355 x 201 becomes 354 x 200.
                t.TargetWidth = 355;
                t.TargetHeight = 201;
            },
        .options = { "-c:v libx264", "scale=354:200" },
        .fileEnding = "clip_(new).mp4",
        .format = "mp4",
        .width = 354,
        .height = 200,
        .frameRate = 25,
        .sampleRate = 44100,
        .channels = 2 },
    { .name = "OddSizeToRealVideo",
        .source = Source::Video,
        .setup =
            [](TTree& t, BuilderSettings&) {
                // The same odd size meets a coarser grid here: both sides go down to a multiple of
                // 16, so 355 becomes 22 * 16 = 352 and 201 becomes 12 * 16 = 192. The extension
                // ".rm10" stands for the encoder as well and ends up as "_rv10.rm".
                t.OutputExt = ".rm10";
                t.TargetWidth = 355;
                t.TargetHeight = 201;
            },
        .options = { "-c:v rv10", "scale=352:192" },
        .fileEnding = "clip_(new)_rv10.rm",
        .format = "rm",
        .width = 352,
        .height = 192,
        .sampleRate = 44100,
        .channels = 2 },
    { .name = "MpegRateCappedAt2997",
        .source = Source::Video,
        .setup =
            [](TTree& t, BuilderSettings&) {
                t.OutputExt = ".mpg";
                // Just above the cap, so the lowered rate is visible in the text and in the
                // output: 30 and 29.97 lie further apart than the 0.01 the test allows.
                t.FrameRate = 30;
            },
        .options = { "-r 29.97" },
        .fileEnding = "clip_(new).mpg",
        .format = "mpeg",
        .width = 160,
        .height = 120,
        .frameRate = 29.97,
        .sampleRate = 44100,
        .channels = 2 },
    { .name = "PlayStationPortable",
        .source = Source::Video,
        .setup = [](TTree& t, BuilderSettings&) { t.OutputExt = ".psp"; },
        .options = { "-f psp", "-ar 24000", "-r 15000/1001" },
        .fileEnding = "clip_(new)_psp.mp4",
        .format = "mp4",
        .width = 320,
        .height = 240,
        .frameRate = 15000.0 / 1001,
        .sampleRate = 24000,
        .channels = 2 },
    { .name = "ClipAccuracy",
        .source = Source::Video,
        .setup = [](TTree& t, BuilderSettings& s) { Clip(t, s, ClipMode::Accuracy); },
        .options = { "-ss 0.5 -t 1" },
        .fileEnding = "clip_(new).mp4",
        .format = "mp4",
        .width = 160,
        .height = 120,
        .frameRate = 25,
        .sampleRate = 44100,
        .channels = 2,
        .seconds = 1.0 },
    { .name = "ClipSpeed",
        .source = Source::Video,
        .setup = [](TTree& t, BuilderSettings& s) { Clip(t, s, ClipMode::Speed); },
        .options = { "in: -ss 0.5", "-t 1" },
        .fileEnding = "clip_(new).mp4",
        .format = "mp4",
        .width = 160,
        .height = 120,
        .frameRate = 25,
        .sampleRate = 44100,
        .channels = 2,
        .seconds = 1.0 },
    { .name = "VideoStreamCopy",
        .source = Source::Video,
        .setup =
            [](TTree& t, BuilderSettings&) {
                // Source and output are both AVI with MPEG-4, and the two -1 values ask for no
                // change of bit rate or frame rate, so nothing stands against copying the picture.
                t.OutputExt = ".avi";
                t.VideoBitRate = -1;
                t.FrameRate = -1;
            },
        .options = { "-c:v copy" },
        .fileEnding = "clip_(new).avi",
        .format = "avi",
        .width = 160,
        .height = 120,
        .frameRate = 25,
        .sampleRate = 44100,
        .channels = 2 },
    { .name = "QualityInsteadOfRate",
        .source = Source::Video,
        .setup =
            [](TTree& t, BuilderSettings& s) {
                t.OutputExt = ".avi";
                // Quality takes the place of the bit rate the base sets: level 1 gives -qscale 4.
                // The blank at the end of the expected part keeps it from matching a value such as
                // 40.
                s.VbrChecked = true;
                s.VbrLevel = 1;
            },
        .options = { "-qscale 4 " },
        .fileEnding = "clip_(new).avi",
        .format = "avi",
        .width = 160,
        .height = 120,
        .frameRate = 25,
        .sampleRate = 44100,
        .channels = 2 },
    { .name = "VolumeRaised",
        .source = Source::Video,
        .setup = [](TTree& t, BuilderSettings&) { t.Volume = 200; },
        .options = { "-vol 200" },
        .fileEnding = "clip_(new).mp4",
        .format = "mp4",
        .width = 160,
        .height = 120,
        .frameRate = 25,
        .sampleRate = 44100,
        .channels = 2 },
    { .name = "VolumeZeroDropsAudio",
        .source = Source::Video,
        .setup = [](TTree& t, BuilderSettings&) { t.Volume = 0; },
        .options = { "-an" },
        .fileEnding = "clip_(new).mp4",
        .format = "mp4",
        .width = 160,
        .height = 120,
        .frameRate = 25 },
    // Silence rather than an output without a stream.
    { .name = "VolumeZeroOnWave",
        .source = Source::Video,
        .setup =
            [](TTree& t, BuilderSettings&) {
                t.OutputExt = ".wav";
                // No picture is asked for, so the audio is the only stream; dropping it for volume
                // 0, as the case before does, would leave nothing to write.
                t.TargetWidth = t.TargetHeight = 0;
                t.Volume = 0;
            },
        .options = { "-vol 0" },
        .fileEnding = "clip_(new).wav",
        .format = "wav",
        .sampleRate = 44100,
        .channels = 2 },
    // The same codec in the same container would be copied, which cannot
    // change its volume.
    { .name = "VolumeOnAudioThatWouldBeCopied",
        .source = Source::Audio,
        .setup =
            [](TTree& t, BuilderSettings&) {
                t.OutputExt = ".mp3";
                t.TargetWidth = t.TargetHeight = 0;
                // Set up like AudioSourceCopied at the end of the table apart from the volume, so
                // the volume alone must force the encoder.
                t.AudioBitRate = -1;
                t.Volume = 50;
            },
        .options = { "in: -vn", "-vol 50" },
        .fileEnding = "tone_(new).mp3",
        .format = "mp3",
        .sampleRate = 44100,
        .channels = 2 },
    { .name = "AudioOnlyFromVideo",
        .source = Source::Video,
        .setup =
            [](TTree& t, BuilderSettings&) {
                // The source has a picture this time, which -vn has to leave out. The probe
                // reports asf because .wma is only an ending of that container.
                t.OutputExt = ".wma";
                t.TargetWidth = t.TargetHeight = 0;
            },
        .options = { "-vn", "-c:a wmav2" },
        .fileEnding = "clip_(new).wma",
        .format = "asf",
        .sampleRate = 44100,
        .channels = 2 },
    { .name = "AudioSourceCopied",
        .source = Source::Audio,
        .setup =
            [](TTree& t, BuilderSettings&) {
                // MP3 to MP3 with no rate asked for: the one audio case that must not be encoded
                // again.
                t.OutputExt = ".mp3";
                t.TargetWidth = t.TargetHeight = 0;
                t.AudioBitRate = -1;
            },
        .options = { "in: -vn", "-c:a copy" },
        .fileEnding = "tone_(new).mp3",
        .format = "mp3",
        .sampleRate = 44100,
        .channels = 2 },
};

// Gives each case a folder of its own for the output and the bound engine, through which both the
// builder's lookups and the conversion run.
class OptionsThroughEngine : public testing::TempFolderTest, public ::testing::WithParamInterface<EngineCase> {
protected:
    void SetUp() override
    {
        // The base's set-up comes first; the override would otherwise leave the folder unprepared.
        TempFolderTest::SetUp();
        engine::EngineLibrary::instance().bindLinked(TessalyEngineApi());
    }

    // The probe's "Format Name:" line.
    std::string FormatName()
    {
        const std::string report = probe_.ProbeReport();
        const std::size_t at = report.find("Format Name: ");
        // Without a label the result is empty. If the line is the last and has no line break,
        // find() gives npos and the oversized count makes substr() run to the end of the report.
        return at == std::string::npos ? std::string() : report.substr(at, report.find('\n', at) - at);
    }

    // Used twice in a test: on the source, to fill the task, and then on the finished output.
    engine::TFFDecoder probe_;
};

// Runs one case the whole way: probe the source into a task, apply the profile and the case, build
// both texts, convert, and probe the result. The texts are checked before the conversion, so a
// case that has become another one stops early.
TEST_P(OptionsThroughEngine, ConvertsAsTheOptionsSay)
{
    const EngineCase& c = GetParam();
    std::string probeError;
    auto task = run::ProbeSourceTask(probe_, SourceFile(c.source).string(), 1, probeError);
    ASSERT_TRUE(task) << probeError;
    ApplyBaseProfile(*task);
    // A copy, so the case's changes leave the fixture's settings as they were.
    BuilderSettings settings = settings_;
    c.setup(*task, settings);

    BuilderState state;
    const TInputOptions input = BuildInputOptions(*task, settings);
    const TOutputOptions output = BuildOutputOptions(*task, settings, EngineMediaLookup(), state);
    // The two texts are joined with labels so that a case can pin an option to its side. Every
    // option begins with a blank, so "in: -vn" matches only if -vn is the first input option.
    const std::string texts = "in:" + input.OptionText + " out:" + output.OptionText;
    for (const std::string& part : c.options)
        ASSERT_NE(texts.find(part), std::string::npos) << "'" << part << "' in " << texts;
    EXPECT_EQ(output.TargetFile, InFolder(c.fileEnding));

    // Declared before the encoder and therefore destroyed after it, so the loop outlives the
    // encoder that posts to it.
    engine::PostedEventLoop loop;
    engine::TFFEncoder encoder;
    encoder.SetEventDispatcher(loop.Dispatcher());
    bool ended = false;
    std::optional<engine::TTerminateInfo> result;
    // Two kinds of event arrive here: one for the task, with its outcome, and one with a negative
    // task number for the end of the batch. They are kept apart so that the end does not overwrite
    // the outcome.
    encoder.OnTerminate = [&](const engine::TTerminateInfo& info) {
        if (info.EngineTask < 0)
            ended = true;
        else
            result = info;
    };
    // The index returned here ties the output to its input in SetOutput(); a negative one means
    // the engine refused the text. Both must be in place before the start.
    const int queued = encoder.AddTask(input.FileName, input);
    ASSERT_GE(queued, 0) << encoder.LastFailureText();
    ASSERT_GE(encoder.SetOutput(queued, output.TargetFile, output), 0) << encoder.LastFailureText() << "\n" << texts;
    encoder.StartTask(1);
    // Events are delivered while the loop runs, so this is what lets the callback set ended. The
    // limit turns a hanging conversion into a failure.
    ASSERT_TRUE(loop.RunUntil(ended, std::chrono::minutes(1))) << "no end of the batch";
    // The batch can end without a task event, so the optional is checked before it is read.
    ASSERT_TRUE(result);
    ASSERT_FALSE(result->Failed) << result->FailureText << "\n" << texts;

    ASSERT_TRUE(probe_.ProbeOpen(output.TargetFile)) << probe_.ProbeLastError();
    EXPECT_NE(FormatName().find(c.format), std::string::npos) << FormatName();
    // Durations are in microseconds. A quarter of a second leaves room for whole audio and video
    // frames at the end and still tells a one-second clip from the full two seconds.
    EXPECT_NEAR(probe_.ProbeFileInfo().durationUs / 1e6, c.seconds, 0.25);
    // Works both ways: a missing picture fails, and so does a picture in an output meant to be
    // audio only.
    ASSERT_EQ(probe_.ProbeVideoCount() > 0, c.width > 0);
    if (c.width > 0) {
        const auto video = probe_.ProbeVideoInfo();
        EXPECT_EQ(video.width, c.width);
        EXPECT_EQ(video.height, c.height);
        // The cast keeps the fraction, 30000 / 1001 as 29.97 instead of 29.
        if (c.frameRate > 0) {
            EXPECT_NEAR(static_cast<double>(video.frameRateNum) / video.frameRateDen, c.frameRate, 0.01);
        }
        if (c.aspect > 0) {
            EXPECT_NEAR(video.displayAspect, c.aspect, 0.01);
        }
        // Size and rate come from the headers; decoding a frame shows that there is picture data
        // behind them.
        EXPECT_TRUE(probe_.ProbeDecodeFrame()) << "the first picture decodes";
    }
    // As for the picture, audio must be present exactly when the case names a sample rate, so
    // VolumeZeroDropsAudio fails if a track is left.
    ASSERT_EQ(probe_.ProbeAudioCount() > 0, c.sampleRate > 0);
    if (c.sampleRate > 0) {
        const auto audio = probe_.ProbeAudioInfo();
        EXPECT_EQ(audio.sampleRate, c.sampleRate);
        EXPECT_EQ(audio.channels, c.channels);
    }
    // Closes the output before the fixture is torn down.
    probe_.ProbeClose();
}

// The case name becomes part of the test's name, so it has to be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EdgeCases, OptionsThroughEngine, ::testing::ValuesIn(kCases),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace tessaly
