/*
 * Feeds hand-made task records to the option builder and compares the engine options it writes,
 * the target file and the thread demand with expected values. Tests start from one padded
 * widescreen task, change a few fields, and build against a fake engine whose AAC encoder and
 * processor count are fixed. A build writes normalised values back into the record and records
 * claimed targets and threads in a BuilderState, so tests that build twice depend on which of the
 * two they reuse. Most single rules are rows of one table, run by a parameterised test; the last
 * tests cover number formatting and the input options.
 */
#include "OptionBuilder.h"
#include "BuilderFixture.h"
#include "FakeMediaLookup.h"
#include "PictureFormats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <locale>
#include <string>
#include <vector>

namespace tessaly {
namespace {

using testing::PaddedWidescreenTask;

// Matches plain substrings, overlapping ones included, so "-c:v libvpx" is also found in "-c:v
// libvpx-vp9". Expected parts that must end there carry a trailing space.
std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Adds nothing to the folder fixture but the suite name, which becomes part of each test's folder
// name.
class PaddedWidescreen : public testing::TempFolderTest { };

TEST_F(PaddedWidescreen, WithoutLibfaac)
{
    TTree task = PaddedWidescreenTask();
    BuilderState state;
    // Starts above zero to show that a build adds to the demand: 3 plus this task's 4 gives 7.
    // OwnerTag is also 7, but that is the fixture's TaskId.
    state.ThreadDemand = 3;
    const auto out = BuildOutputOptions(task, settings_, FakeMediaLookup(false, 4), state);
    // A 16:9 frame 480 high is 853.3 wide, which leaves 106.7 at each side of the 640-wide
    // picture. Even bars of 106 make the pad 640 + 212 = 852, and the scale then brings it to 1280
    // x 720.
    EXPECT_EQ(out.OptionText,
        " -b:v 2000k -b:a 160k -ac 2 -ar 48000 -r 25 -c:a aac -astrict experimental -c:v libx264"
        " -aspect 1.77777777777778 -pix_fmt yuv420p -vf \"pad=852:480:106:0:black,scale=1280:720\" -threads 4");
    EXPECT_EQ(out.TargetFile, InFolder("clip_(new).mp4"));
    EXPECT_EQ(state.ThreadDemand, 7);
    EXPECT_EQ(out.OwnerTag, 7);
    EXPECT_EQ(out.HookPixelBits, 24);
    EXPECT_FALSE(out.JoinInputs);
    EXPECT_FALSE(out.HookVideoOutput);
}

TEST_F(PaddedWidescreen, WithLibfaac)
{
    TTree task = PaddedWidescreenTask();
    BuilderState state;
    const auto out = BuildOutputOptions(task, settings_, FakeMediaLookup(true, 4), state);
    // Differs from the text without libfaac just in the audio encoder: "-astrict experimental"
    // goes with the engine's own "aac" and must not follow libfaac.
    EXPECT_EQ(out.OptionText,
        " -b:v 2000k -b:a 160k -ac 2 -ar 48000 -r 25 -c:a libfaac -c:v libx264"
        " -aspect 1.77777777777778 -pix_fmt yuv420p -vf \"pad=852:480:106:0:black,scale=1280:720\" -threads 4");
    EXPECT_EQ(state.ThreadDemand, 4);
}

TEST_F(PaddedWidescreen, NormalisesTheRecordOnceAndForAll)
{
    TTree task = PaddedWidescreenTask();
    // Each of these values needs normalising: -1 takes the source's size, the encoder name is
    // lower-cased, and "-1" as an encoder becomes empty.
    task.TargetWidth = task.TargetHeight = -1;
    task.VideoEncoder = "LibX264";
    task.AudioEncoder = "-1";
    BuilderState state;
    const FakeMediaLookup media(false, 4);
    const auto first = BuildOutputOptions(task, settings_, media, state);
    EXPECT_EQ(task.TargetWidth, 640);
    EXPECT_EQ(task.TargetHeight, 480);
    EXPECT_EQ(task.VideoEncoder, "libx264");
    EXPECT_EQ(task.AudioEncoder, "");

    const TTree normalised = task;
    // The same state is passed on purpose. No file is written in this test, so the claimed targets
    // in the state are what tells the second build that the first name is gone.
    const auto second = BuildOutputOptions(task, settings_, media, state);
    EXPECT_EQ(task, normalised);
    EXPECT_EQ(second.OptionText, first.OptionText);
    // The first target is handed out, so the second build gets the next name.
    EXPECT_EQ(first.TargetFile, InFolder("clip_(new).mp4"));
    EXPECT_EQ(second.TargetFile, InFolder("clip_(new_1).mp4"));
}

TEST_F(PaddedWidescreen, SkipsTasksWithoutProfileOrDone)
{
    for (const auto& [profile, state] :
        { std::pair { "---", TaskState::Ready }, std::pair { "MP4", TaskState::Done } }) {
        TTree task = PaddedWidescreenTask();
        task.ProfileName = profile;
        task.State = state;
        // A size that a build would replace by the source's 640, so the comparison below can show
        // that the record was left alone.
        task.TargetWidth = -1;
        const TTree before = task;
        BuilderState builder;
        EXPECT_EQ(BuildOutputOptions(task, settings_, FakeMediaLookup(false, 4), builder), TOutputOptions {});
        EXPECT_EQ(task, before) << "a skipped task is not normalised";
        EXPECT_EQ(builder.ThreadDemand, 0);
    }
}

TEST_F(PaddedWidescreen, MergeJoinCopiesMatroskaAndNeverHooks)
{
    TTree task = PaddedWidescreenTask();
    task.OutputExt = ".mkv";
    // The effect would make an ordinary build hook the video output. Together with the volume it
    // shows what the join phase must leave out.
    task.EffectOn = true;
    task.Volume = 150; // applied to the parts already
    BuilderState state;
    state.JoinPhase = true;
    const auto joined = BuildOutputOptions(task, settings_, FakeMediaLookup(false, 2), state);
    EXPECT_NE(joined.OptionText.find("-c:a copy -c:v copy"), std::string::npos) << joined.OptionText;
    EXPECT_EQ(joined.OptionText.find("-vol"), std::string::npos) << joined.OptionText;
    EXPECT_TRUE(joined.JoinInputs);
    EXPECT_FALSE(joined.HookVideoOutput);

    // The same record now goes through an ordinary build, which shows that the join ignored the
    // effect and the volume without clearing them in the record.
    state.JoinPhase = false;
    const auto ordinary = BuildOutputOptions(task, settings_, FakeMediaLookup(false, 2), state);
    EXPECT_NE(ordinary.OptionText.find("-vol 150"), std::string::npos) << ordinary.OptionText;
    EXPECT_TRUE(ordinary.HookVideoOutput);
    EXPECT_FALSE(ordinary.JoinInputs);
}

TEST_F(PaddedWidescreen, MergePartsGoToTheMergeFolder)
{
    TTree task = PaddedWidescreenTask();
    task.IsMerge = true;
    // The target is named from this text, followed by the count and the index: "Holiday~3_2".
    // OutputBaseName still holds "/in/clip.avi" from the fixture and does not appear.
    task.SourcePath = "Holiday";
    task.MergeCount = 3;
    task.MergeIndex = 2;
    BuilderState state;
    const auto out = BuildOutputOptions(task, settings_, FakeMediaLookup(false, 1), state);
    EXPECT_EQ(out.TargetFile, InFolder("Merge/Holiday~3_2_(new).mp4"));
}

TEST_F(PaddedWidescreen, ThreadDemand)
{
    const FakeMediaLookup quad(false, 4);
    BuilderState state;
    TTree first = PaddedWidescreenTask();
    TTree second = PaddedWidescreenTask();
    // Both tasks add to one state, as the tasks of a batch do, so the demand is the sum over them.
    BuildOutputOptions(first, settings_, quad, state);
    BuildOutputOptions(second, settings_, quad, state);
    EXPECT_EQ(state.ThreadDemand, 8) << "two libx264 tasks, 4 each";

    TTree matroska = PaddedWidescreenTask();
    // Matroska counts twice: one task on four processors asks for 8, where an ".mp4" task asks for
    // 4.
    matroska.OutputExt = ".mkv";
    BuilderState mkvState;
    const auto out = BuildOutputOptions(matroska, settings_, quad, mkvState);
    EXPECT_EQ(mkvState.ThreadDemand, 8) << out.OptionText;

    // One processor: no thread option, but the container still counts.
    BuilderState single;
    TTree mov = PaddedWidescreenTask();
    mov.OutputExt = ".mov";
    const auto movOut = BuildOutputOptions(mov, settings_, FakeMediaLookup(false, 1), single);
    EXPECT_EQ(movOut.OptionText.find("-threads"), std::string::npos);
    EXPECT_EQ(single.ThreadDemand, 1);

    // A batch's share: asked for even when it is 1, never above the machine.
    for (const auto& [share, expected] : { std::pair { 1, 1 }, { 3, 3 }, { 9, 4 } }) {
        BuilderState shared;
        BuilderSettings settings = settings_;
        settings.EncoderThreads = share;
        TTree task = PaddedWidescreenTask();
        const auto sharedOut = BuildOutputOptions(task, settings, quad, shared);
        // Compares the end of the text, so the thread option must also be the last one.
        EXPECT_TRUE(sharedOut.OptionText.ends_with(" -threads " + std::to_string(expected))) << sharedOut.OptionText;
        EXPECT_EQ(shared.ThreadDemand, expected);
    }
}

// Every encoder gets the batch's share of the processors by the option it
// takes it from; a copy, an audio output and a single processor get none.
TEST_F(PaddedWidescreen, EachEncoderGetsItsShareOfTheProcessors)
{
    const struct {
        const char* name;
        std::function<void(TTree&)> change;
        int processors;
        const char* share; // empty: no thread option at all
    } cases[] = {
        { "x264", [](TTree&) {}, 4, "-threads 3" },
        { "x265 sizes its pool by its own settings", [](TTree& t) { t.VideoEncoder = "H265"; }, 4,
            "-x265-params pools=3" },
        { "SVT-AV1 takes its processors by its own settings",
            [](TTree& t) {
                t.OutputExt = ".mkv";
                t.VideoEncoder = "AV1";
            },
            4, "-svtav1-params lp=3" },
        { "VP9",
            [](TTree& t) {
                t.OutputExt = ".webm";
                t.VideoEncoder = "VP9";
            },
            4, "-threads 3" },
        { "MPEG-4",
            [](TTree& t) {
                t.OutputExt = ".avi";
                t.VideoEncoder = "MPEG4";
            },
            4, "-threads 3" },
        { "a copied stream",
            [](TTree& t) {
                // The same container as the source's and -1 for rate and size leave nothing to
                // change, so the video is copied and there is no encoder to give threads to.
                t.OutputExt = ".avi";
                t.SourceVideoCodec = "msmpeg4v2";
                t.VideoBitRate = t.FrameRate = -1;
                t.TargetWidth = t.TargetHeight = -1;
            },
            4, "" },
        { "an audio output", [](TTree& t) { t.TargetWidth = t.TargetHeight = 0; }, 4, "" },
        { "one processor", [](TTree& t) { t.VideoEncoder = "H265"; }, 1, "" },
    };
    for (const auto& c : cases) {
        TTree task = PaddedWidescreenTask();
        c.change(task);
        BuilderSettings settings = settings_;
        // Three of four processors, so a builder that wrote the machine's count instead of the
        // share would fail.
        settings.EncoderThreads = 3;
        BuilderState state;
        const std::string text
            = BuildOutputOptions(task, settings, FakeMediaLookup(false, c.processors), state).OptionText;
        const std::string share = c.share;
        if (!share.empty()) {
            EXPECT_EQ(Occurrences(text, " " + share), 1u) << c.name << ":" << text;
        }
        // Sums all three spellings, so an encoder that takes its share by its own settings must
        // not get "-threads" as well.
        const std::size_t threadOptions
            = Occurrences(text, "-threads ") + Occurrences(text, "pools=") + Occurrences(text, "lp=");
        EXPECT_EQ(threadOptions, share.empty() ? 0u : 1u) << c.name << ":" << text;
    }

    // With two passes, x265 takes its pool with each pass's settings in one
    // list: a second list would replace the first.
    TTree fitted = PaddedWidescreenTask();
    fitted.VideoEncoder = "H265";
    // A size to fit, here 20 MiB, makes the builder plan two passes: the first in
    // FirstPassOptionText, the second in OptionText.
    fitted.FitSizeBytes = 20 * 1048576;
    BuilderSettings settings = settings_;
    settings.EncoderThreads = 3;
    BuilderState state;
    const TOutputOptions out = BuildOutputOptions(fitted, settings, FakeMediaLookup(false, 4), state);
    EXPECT_EQ(Occurrences(out.OptionText, "-x265-params"), 1u) << out.OptionText;
    EXPECT_NE(out.OptionText.find("-x265-params pools=3:pass=2:stats="), std::string::npos) << out.OptionText;
    EXPECT_EQ(Occurrences(out.FirstPassOptionText, "-x265-params"), 1u) << out.FirstPassOptionText;
    EXPECT_NE(out.FirstPassOptionText.find("-x265-params pools=3:pass=1:stats="), std::string::npos)
        << out.FirstPassOptionText;
}

// A rate the user picks is the rate written, up to what the encoder takes;
// lowered, the task says so. A rate taken from the source stays within the
// container's bounds.
TEST_F(PaddedWidescreen, APickedAudioRateIsWrittenUpToWhatTheEncoderTakes)
{
    // 448k picked for MP3 comes out as 320k with a notice, and for MP2 as 384k with a notice. The
    // source's 640k is lowered to 256k without one, since nobody picked it.
    const struct {
        const char* ext;
        const char* encoder;
        std::int64_t picked; // -1: the source's, 640 kbit/s
        const char* written;
        bool notice;
    } cases[] = {
        { ".mkv", "AC3", 448000, "-b:a 448k", false },
        { ".mkv", "", 384000, "-b:a 384k", false }, // AC-3 by default
        { ".mkv", "AAC", 448000, "-b:a 448k", false },
        { ".mp3", "MP3", 320000, "-b:a 320k", false },
        { ".mkv", "MP3", 448000, "-b:a 320k", true },
        { ".mpg", "MP2", 224000, "-b:a 224k", false },
        { ".mpg", "MP2", 448000, "-b:a 384k", true },
        { ".mkv", "AC3", -1, "-b:a 256k", false },
        { ".mp4", "AAC", -1, "-b:a 256k", false },
    };
    for (const auto& c : cases) {
        TTree task = PaddedWidescreenTask();
        task.OutputExt = c.ext;
        task.AudioEncoder = c.encoder;
        task.AudioBitRate = c.picked;
        // Higher than any rate expected here, so the rows that take the source's rate must show it
        // being limited.
        task.SourceAudioBitRate = 640000;
        BuilderState state;
        const TOutputOptions out = BuildOutputOptions(task, settings_, FakeMediaLookup(false, 4), state);
        const std::string label = std::string(c.ext) + " " + c.encoder + " " + std::to_string(c.picked);
        EXPECT_EQ(Occurrences(out.OptionText, "-b:a "), 1u) << label << ":" << out.OptionText;
        // The spaces on both sides make the whole value match, and mean that another option has to
        // follow the audio rate.
        EXPECT_NE(out.OptionText.find(std::string(" ") + c.written + " "), std::string::npos)
            << label << ":" << out.OptionText;
        // The notice is recognised by its English wording, so rewording that message means
        // changing this text too.
        const bool noticed = std::any_of(out.Notices.begin(), out.Notices.end(),
            [](const ShownMessage& notice) { return EnglishText(notice).find("the most the") != std::string::npos; });
        EXPECT_EQ(noticed, c.notice) << label;
    }
}

// One row of the table. The setup changes the fixture's task and default settings, and the
// remaining members say what the resulting option text must and must not hold.
struct BuilderCase {
    // Used as the test's name, so it must be unique and made of letters, digits and underscores.
    const char* name;
    std::function<void(TTree&, BuilderSettings&)> setup;
    // Parts that must occur exactly once; an option written twice fails the case as well.
    std::vector<std::string> present;
    std::vector<std::string> absent;
    std::string fileName; // expected file name in the output folder, when set
    std::string prefix; // expected start of the option text, when set
};

class BuilderCases : public testing::TempFolderTest, public ::testing::WithParamInterface<BuilderCase> { };

TEST_P(BuilderCases, OptionText)
{
    const BuilderCase& c = GetParam();
    TTree task = PaddedWidescreenTask();
    BuilderSettings settings = settings_;
    // Runs before the build, on a fresh task and a copy of the settings, so rows cannot influence
    // one another.
    c.setup(task, settings);
    BuilderState state;
    // The rows share this engine: no libfaac, so AAC is written as "aac", and four processors.
    const auto out = BuildOutputOptions(task, settings, FakeMediaLookup(false, 4), state);
    const std::string& text = out.OptionText;
    for (const auto& part : c.present)
        EXPECT_EQ(Occurrences(text, part), 1u) << "'" << part << "' in" << text;
    for (const auto& part : c.absent)
        EXPECT_EQ(text.find(part), std::string::npos) << "'" << part << "' in" << text;
    if (!c.fileName.empty()) {
        EXPECT_EQ(out.TargetFile, InFolder(c.fileName));
    }
    if (!c.prefix.empty()) {
        // Searching backwards from position 0 can match just at the start, so this tests for a
        // prefix.
        EXPECT_EQ(text.rfind(c.prefix, 0), 0u) << text;
    }
}

// Makes a task whose video can be copied: the container equals that of "/in/clip.avi", and -1
// keeps the source's bit rate, frame rate and size. Rows change one field afterwards to see
// whether the copy survives.
void SameShapeAsSource(TTree& t)
{
    t.OutputExt = ".avi";
    t.SourceVideoCodec = "msmpeg4v2"; // no default encoder matches it: only the extension rule copies
    t.VideoBitRate = -1;
    t.FrameRate = -1;
    t.TargetWidth = t.TargetHeight = -1;
}

// The 0 x 0 size makes it an audio output; -1 would instead keep the source's picture.
void AudioOnlyProfile(TTree& t, const char* ext)
{
    t.OutputExt = ext;
    t.TargetWidth = t.TargetHeight = 0;
}

// A disc task whose source and target frames differ, 720 x 480 against 720 x 576, so the norm
// decides which frame is used. The fps argument is the source's rate; the task's own FrameRate
// stays at the fixture's 25. Rows that need another source size must set it after this call.
void DiscFrom720x480(TTree& t, BuilderSettings& s, const char* ext, int norm, const char* normText, double fps)
{
    t.OutputExt = ext;
    t.SourceWidth = 720;
    t.SourceHeight = 480;
    t.SourceFrameRate = fps;
    t.TargetWidth = 720;
    t.TargetHeight = 576;
    s.NormIndex = norm;
    s.NormText = normText;
}

// Members left out at the end of a row are empty, and the test then skips the file name or prefix
// check.
const BuilderCase kCases[] = {
    { "SameExtensionCopiesVideo", [](TTree& t, BuilderSettings&) { SameShapeAsSource(t); }, { "-c:v copy" }, {} },
    { "FrameRateZeroReencodes",
        [](TTree& t, BuilderSettings&) {
            SameShapeAsSource(t);
            // Zero is not the same as -1: it asks for the source's rate to be written, as the
            // later row with 29.97002997 shows, and a written rate needs encoding.
            t.FrameRate = 0;
        },
        {}, { "-c:v copy" } },
    { "SameCodecCopiesVideo",
        [](TTree& t, BuilderSettings&) {
            SameShapeAsSource(t);
            // With another extension than ".avi" the container rule cannot explain the copy. It
            // must come from the codec, whose name has to match despite the text in brackets.
            t.SourcePath = "/in/clip.mkv";
            t.SourceVideoCodec = "mpeg4 (Simple Profile)";
        },
        { "-c:v copy" }, {} },
    { "H264SourceToMp4KeepsItsRate",
        [](TTree& t, BuilderSettings&) {
            // The source is already H.264, the codec ".mp4" gets by default, so its 4000k is taken
            // over unchanged.
            t.SourceVideoCodec = "h264";
            t.SourceBitRate = 4000000;
            t.VideoBitRate = -1;
        },
        { "-b:v 4000k" }, {} },
    { "H264SourceToAviWithOtherEncoderDoubles",
        [](TTree& t, BuilderSettings&) {
            // Going from H.264 to a less efficient codec doubles the rate, 4000k to 8000k.
            t.SourceVideoCodec = "h264";
            t.SourceBitRate = 4000000;
            t.VideoBitRate = -1;
            t.OutputExt = ".avi";
            t.VideoEncoder = "xvid";
        },
        { "-b:v 8000k", "-c:v libxvid" }, {} },
    { "Mpeg4SourceToMp4Halves",
        [](TTree& t, BuilderSettings&) {
            // Going from MPEG-4 to H.264 halves the rate, 4000k to 2000k. The fixture's own picked
            // rate is also 2000k, so the -1 is what makes the builder derive it.
            t.SourceBitRate = 4000000;
            t.VideoBitRate = -1;
        },
        { "-b:v 2000k" }, {} },
    { "RealMediaSourceToAviQuadruples",
        [](TTree& t, BuilderSettings&) {
            // The extension is in capitals and must still be recognised. The fixture's 1500k
            // source rate times four gives 6000k.
            t.SourcePath = "/in/clip.RMVB";
            t.SourceVideoCodec = "rv40";
            t.VideoBitRate = -1;
            t.OutputExt = ".avi";
        },
        { "-b:v 6000k" }, {} },
    { "QualityLevelInsteadOfRate",
        [](TTree&, BuilderSettings& s) {
            // The quantiser takes the place of the video bit rate, while the audio keeps its own.
            s.VbrChecked = true;
            s.VbrLevel = 1;
        },
        { "-qscale 4  -b:a" }, { "-b:v" } },
    { "VolumeZeroDropsAudio", [](TTree& t, BuilderSettings&) { t.Volume = 0; }, { "-vol 0", "-an" }, {} },
    { "VolumeZeroWritesSilenceWhereAudioIsAll",
        [](TTree& t, BuilderSettings&) {
            AudioOnlyProfile(t, ".wav");
            // Dropping the sound with "-an" would leave a ".wav" with no stream at all, so the
            // audio is encoded as silence.
            t.Volume = 0;
        },
        { "-vol 0" }, { "-an" } },
    { "VolumeChangeEncodesAudioOfTheSameCodec",
        [](TTree& t, BuilderSettings&) {
            // AAC into ".mp4" with no rate, channel or sample change would be copied. A copied
            // stream cannot have its volume changed, so the 150 forces encoding.
            t.SourceAudioCodec = "aac";
            t.AudioBitRate = t.Channels = -1;
            t.SampleRate = -1;
            t.Volume = 150;
        },
        { "-vol 150", "-c:a aac" }, { "copy" } },
    { "VolumeChangeEncodesAudioOfTheSameContainer",
        [](TTree& t, BuilderSettings&) {
            // Audio and video are decided separately: the volume forces the sound through an
            // encoder while the picture is still copied.
            SameShapeAsSource(t);
            t.AudioEncoder = "Smart Fit";
            t.AudioBitRate = t.Channels = -1;
            t.SampleRate = -1;
            t.Volume = 50;
        },
        { "-vol 50", "-c:v copy" }, { "-c:a copy" } },
    { "VolumeComesFirst", [](TTree& t, BuilderSettings&) { t.Volume = 200; }, { "-vol 200" }, { "-an" }, "",
        " -vol 200 -b:v" },
    { "SixChannelsMp3GivesStereo",
        [](TTree& t, BuilderSettings&) {
            t.OutputExt = ".avi";
            // LAME's MP3 has at most two channels, so six become "-ac 2". The next row keeps six
            // with AC-3.
            t.Channels = 6;
            t.AudioEncoder = "mp3";
        },
        { "-ac 2", "-c:a libmp3lame" }, {} },
    { "SixChannelsAc3",
        [](TTree& t, BuilderSettings&) {
            t.OutputExt = ".avi";
            t.Channels = 6;
            t.AudioEncoder = "AC3";
        },
        { "-ac 6", "-c:a ac3" }, {} },
    { "SurroundSourceToAacKeepsSix",
        [](TTree& t, BuilderSettings&) {
            // With -1 the channel count is the source's, and six channels pass through to AAC.
            t.Channels = -1;
            t.SourceChannels = 6;
        },
        { "-ac 6" }, {} },
    { "MpegAbove2997",
        [](TTree& t, BuilderSettings&) {
            t.OutputExt = ".mpg";
            // MPEG output is held between 25 and 29.97 fps: 30 comes down to 29.97 here, and 24
            // goes up to 25 in the next row.
            t.FrameRate = 30;
        },
        { "-r 29.97", "-b:a 160k" }, {} },
    { "MpegBelow25",
        [](TTree& t, BuilderSettings&) {
            t.OutputExt = ".mpg";
            t.FrameRate = 24;
        },
        { "-r 25" }, {} },
    { "Mpeg25",
        [](TTree& t, BuilderSettings&) {
            t.OutputExt = ".mpg";
            t.FrameRate = 25;
        },
        { "-r 25" }, {} },
    { "MpegSourceAudioRateGives128",
        [](TTree& t, BuilderSettings&) {
            t.OutputExt = ".mpg";
            // The source's 320k is not carried over; an MPEG output whose rate was not picked gets
            // 128k.
            t.AudioBitRate = -1;
            t.SourceAudioBitRate = 320000;
        },
        { "-b:a 128k" }, {} },
    { "NtscSourceRateTruncated",
        [](TTree& t, BuilderSettings&) {
            t.FrameRate = 0;
            t.SourceFrameRate = 29.97002997;
        },
        { "-r 29.97" }, {} },
    { "FastSourceGivesFilmRate",
        [](TTree& t, BuilderSettings&) {
            t.FrameRate = 0;
            // A rate of 0 asks for the source's, but 60 fps is not passed on and becomes 23.976.
            t.SourceFrameRate = 60;
        },
        { "-r 23.976" }, {} },
    { "MobilePhone3gp",
        [](TTree& t, BuilderSettings&) {
            // The phone format overrides the fixture's stereo at 160k with mono at 12.2k. The
            // extra "-b:a " part makes sure the other rate is not written beside it.
            t.OutputExt = ".3gp";
            t.TargetWidth = 176;
            t.TargetHeight = 144;
        },
        { "-ac 1", "-b:a 12.2k", "-b:a " }, { "-ac 2" } },
    { "WindowsMediaAudio", [](TTree& t, BuilderSettings&) { AudioOnlyProfile(t, ".wma"); },
        { " -vn -ac", "-c:a wmav2 -vn " }, { "-r ", "-b:v" }, "clip_(new).wma" },
    { "AudioCopyWhenNothingChanges",
        [](TTree& t, BuilderSettings&) {
            // Same codec and no changes, so the audio is copied. "-astrict" belongs to the AAC
            // encoder and must not appear without it.
            t.SourceAudioCodec = "aac";
            t.AudioBitRate = t.Channels = -1;
            t.SampleRate = -1;
        },
        { "-c:a copy" }, { "-astrict" } },
    { "Ac3AudioIsCopiedIntoMp4",
        [](TTree& t, BuilderSettings&) {
            // AC-3 is not the default for ".mp4", but the container can hold it, so an unchanged
            // stream is copied rather than encoded to AAC.
            t.SourceAudioCodec = "ac3";
            t.AudioBitRate = t.Channels = -1;
            t.SampleRate = -1;
        },
        { "-c:a copy" }, {} },
    { "NoAudioSourceGetsNoSampleRate",
        [](TTree& t, BuilderSettings&) {
            // Without audio the source's rate and channel count are 0, and -1 would take them
            // over. The text must say "-an" and never "-ar 0" or "-ac 0".
            t.HasAudio = false;
            t.SourceAudioBitRate = 0;
            t.SourceSampleRate = 0;
            t.SourceChannels = 0;
            t.SampleRate = -1;
            t.Channels = -1;
        },
        { "-an" }, { "-ar", "-ac" } },
    { "PlayStationPortable", [](TTree& t, BuilderSettings&) { t.OutputExt = ".psp"; },
        { "-f psp", "-ar 24000", "-r 15000/1001", "scale=320:240", "-c:v mpeg4", "-c:a aac" }, {},
        "clip_(new)_psp.mp4" },
    { "PalDvd", [](TTree& t, BuilderSettings& s) { DiscFrom720x480(t, s, ".dvd", 1, "Pal", 29.97); },
        { "-target pal-dvd", "-aspect 1.25", "-vf \"scale=720:576,pad=720:688:0:56:black,scale=720:576\"" }, {},
        "clip_(new)_pal_dvd.mpg" },
    { "AutoNormDvdOfPalSourceUsesPalFrame",
        [](TTree& t, BuilderSettings& s) { DiscFrom720x480(t, s, ".dvd", 0, "Auto", 25); },
        { "-target dvd", "-aspect 1.25", "-vf \"scale=720:576,pad=720:688:0:56:black,scale=720:576\"" }, { "pal-" },
        "clip_(new)_auto_dvd.mpg" },
    { "AutoNormDvdOfNtscSourceUsesNtscFrame",
        [](TTree& t, BuilderSettings& s) { DiscFrom720x480(t, s, ".dvd", 0, "Auto", 29.97); },
        { "-target dvd", "-aspect 1.5" }, { "-vf", "ntsc-" }, "clip_(new)_auto_dvd.mpg" },
    { "NtscNormOnPalDiscTakesNtscRate",
        [](TTree& t, BuilderSettings& s) {
            DiscFrom720x480(t, s, ".dvd", 2, "Ntsc", 25);
            // The chosen norm wins over the picked rate: 25 fps on an NTSC disc becomes
            // 30000/1001.
            t.FrameRate = 25;
        },
        { "-target ntsc-dvd", "-r 30000/1001" }, { "-r 25" }, "clip_(new)_ntsc_dvd.mpg" },
    { "PalNormOnNtscDiscTakesPalRate",
        [](TTree& t, BuilderSettings& s) {
            DiscFrom720x480(t, s, ".vcd", 1, "Pal", 29.97);
            // The reverse of the row before: a PAL disc turns a picked 29.97 into 25.
            t.FrameRate = 29.97;
        },
        { "-target pal-vcd", "-r 25" }, { "-r 29.97" } },
    { "NtscDiscKeepsFilmRate",
        [](TTree& t, BuilderSettings& s) {
            DiscFrom720x480(t, s, ".svcd", 2, "Ntsc", 25);
            // NTSC discs also allow film rate, so 23.976 is kept and written as the exact fraction
            // 24000/1001.
            t.FrameRate = 23.976;
        },
        { "-target ntsc-svcd", "-r 24000/1001" }, { "-r 23.976" } },
    { "AutoNormRateFollowsTheSource",
        [](TTree& t, BuilderSettings& s) {
            DiscFrom720x480(t, s, ".dvd", 0, "Auto", 25);
            // With the norm on Auto, the source's 25 fps settles the disc's rate and the picked
            // 29.97 gives way.
            t.FrameRate = 29.97;
        },
        { "-target dvd", "-r 25" }, { "-r 29.97" } },
    { "AutoNormVcd",
        [](TTree& t, BuilderSettings& s) {
            DiscFrom720x480(t, s, ".vcd", 0, "Auto", 25);
            // A source that already has the disc's 352 x 288 frame needs no filter. The aspect is
            // 352 / 288 = 1.2222.
            t.SourceWidth = 352;
            t.SourceHeight = 288;
        },
        { "-target vcd", "-aspect 1.22222222222222" }, { "-vf" }, "clip_(new)_auto_vcd.mpg" },
    { "SuperVcdGetsItsFrame",
        [](TTree& t, BuilderSettings& s) {
            DiscFrom720x480(t, s, ".svcd", 1, "Pal", 25);
            // Matches the PAL Super VCD frame of 480 x 576, so there is no filter, and the aspect
            // is 480 / 576 = 0.8333.
            t.SourceWidth = 480;
            t.SourceHeight = 576;
        },
        { "-target pal-svcd", "-aspect 0.833333333333333" }, { "-vf" }, "clip_(new)_pal_svcd.mpg" },
    { "VobKeepsPictureWithSmartFitSize",
        [](TTree& t, BuilderSettings& s) {
            t.OutputExt = ".vob";
            s.NormIndex = 2;
            // With index 0 the source's 640 x 480 is kept, giving 1.3333, even though the task's
            // target is 1280 x 720 and the stream is written for a DVD.
            s.VideoSizeIndex = 0;
        },
        { "-target ntsc-dvd", "-aspect 1.33333333333333" }, { "-vf" }, "clip_(new).vob" },
    { "MatroskaCopiesSubtitles", [](TTree& t, BuilderSettings&) { t.OutputExt = ".mkv"; },
        { "-c:s copy", "-c:a ac3", "-c:v libx264" }, { "-sn" } },
    // The chosen encoder is written as chosen, in any container that can
    // hold it; only an empty choice takes the container's own.
    { "MatroskaKeepsTheChosenEncoders",
        [](TTree& t, BuilderSettings&) {
            // Matroska's own choices would be libx264 and AC-3, so finding either would mean the
            // user's encoders were replaced.
            t.OutputExt = ".mkv";
            t.VideoEncoder = "MPEG4";
            t.AudioEncoder = "MP3";
        },
        { "-c:v mpeg4", "-c:a libmp3lame" }, { "libx264", "ac3" } },
    { "MatroskaHevc",
        [](TTree& t, BuilderSettings&) {
            t.OutputExt = ".mkv";
            t.VideoEncoder = "H265";
        },
        { "-c:v libx265" }, { "libx264" } },
    { "WebmVp9AndOpus",
        [](TTree& t, BuilderSettings&) {
            t.OutputExt = ".webm";
            t.VideoEncoder = "VP9";
            // The trailing space in the forbidden "-c:v libvpx " matters, since the expected
            // libvpx-vp9 begins with the same letters.
            t.AudioEncoder = "OPUS";
        },
        { "-c:v libvpx-vp9", "-c:a libopus", "-ar 48000" }, { "libvorbis", "-c:v libvpx " } },
    { "Mp4KeepsOpusAudio", [](TTree& t, BuilderSettings&) { t.AudioEncoder = "libopus"; }, { "-c:a libopus" },
        { "-c:a aac" } },
    { "OggOpusAudio",
        [](TTree& t, BuilderSettings&) {
            AudioOnlyProfile(t, ".ogg");
            t.AudioEncoder = "OPUS";
        },
        { "-c:a libopus", "-ar 48000" }, { "libvorbis" } },
    // Opus codes 48, 24, 16, 12 and 8 kHz only: 44.1 kHz becomes 48 kHz, a
    // rate it codes stays.
    { "OpusResamplesRatesItCannotCode",
        [](TTree& t, BuilderSettings&) {
            AudioOnlyProfile(t, ".mka");
            t.AudioEncoder = "libopus";
            t.SampleRate = 44100;
        },
        { "-ar 48000" }, { "-ar 44100" } },
    { "OpusKeepsARateItCodes",
        [](TTree& t, BuilderSettings&) {
            AudioOnlyProfile(t, ".mka");
            t.AudioEncoder = "libopus";
            t.SampleRate = 16000;
        },
        { "-ar 16000" }, { "-ar 48000" } },
    // Constant quality replaces the bit rate, in the encoder's own terms;
    // an encoder without one keeps the rate, and VBR keeps its quantiser.
    { "QualityX264", [](TTree& t, BuilderSettings&) { t.VideoQuality = 22; }, { "-crf 22" }, { "-b:v" } },
    { "QualityVp9",
        [](TTree& t, BuilderSettings&) {
            t.OutputExt = ".webm";
            t.VideoEncoder = "VP9";
            // The worst quality on the 0 to 51 scale becomes 63, the worst on VP9's. libvpx also
            // needs "-b:v 0", or the number is just a limit beside a bit rate.
            t.VideoQuality = 51;
        },
        { "-crf 63 -b:v 0" }, { "-b:v 2000k" } },
    { "QualityAv1",
        [](TTree& t, BuilderSettings&) {
            t.OutputExt = ".mkv";
            t.VideoEncoder = "AV1";
            // The best quality becomes 1 for this encoder, not 0.
            t.VideoQuality = 0;
        },
        { "-crf 1" }, { "-b:v" } },
    { "QualityMpeg4Quantiser",
        [](TTree& t, BuilderSettings&) {
            t.OutputExt = ".avi";
            t.VideoEncoder = "DIVX";
            // MPEG-4 quantisers end at 31, so the lowest quality of 51 maps to that.
            t.VideoQuality = 51;
        },
        { "-q:v 31" }, { "-b:v" } },
    { "QualityNeedsAnEncoderThatTakesIt",
        [](TTree& t, BuilderSettings&) {
            t.OutputExt = ".ogg";
            // The encoder box is still "Smart Fit", so Ogg's own video encoder is used. It takes
            // no quality number here, and the picked 2000k stays.
            t.VideoQuality = 18;
        },
        { "-b:v 2000k" }, { "-crf", "-q:v" } },
    { "QualityNeverCopies",
        [](TTree& t, BuilderSettings&) {
            t.OutputExt = ".mp4";
            t.SourceVideoCodec = "h264";
            t.TargetWidth = t.TargetHeight = -1;
            t.FrameRate = -1;
            t.VideoBitRate = -1;
            // Without this line the H.264 stream would qualify for a copy: same codec, size, frame
            // rate and bit rate. Asking for a quality means encoding.
            t.VideoQuality = 28;
        },
        { "-c:v libx264", "-crf 28" }, { "-c:v copy" } },
    { "DisabledSubtitles",
        [](TTree& t, BuilderSettings& s) {
            t.OutputExt = ".mkv";
            s.SubtitleIndex = 1;
        },
        { "-sn" }, { "-c:s copy" } },
    { "ClipAccuracy",
        [](TTree& t, BuilderSettings& s) {
            t.ClipOn = true;
            // Clip times are in microseconds, so this is 10.5 s. "-t" takes a length, not an end:
            // 70.5 - 10.5 = 60.
            t.ClipStart = 10'500'000;
            t.ClipEnd = 70'500'000;
            s.Clip = ClipMode::Accuracy;
        },
        { "-ss 10.5 -t 60" }, {} },
    { "ClipSpeed",
        [](TTree& t, BuilderSettings& s) {
            t.ClipOn = true;
            t.ClipStart = 10'500'000;
            t.ClipEnd = 70'500'000;
            // In this mode the seek goes into the input options, so writing "-ss" here too would
            // skip the start twice.
            s.Clip = ClipMode::Speed;
        },
        { "-t 60" }, { "-ss" } },
    { "ClipEndPastTheSourceStopsAtItsEnd",
        [](TTree& t, BuilderSettings& s) {
            t.Duration = 60'000'000;
            t.ClipOn = true;
            t.ClipStart = 10'500'000;
            // The end lies 24 microseconds past the source's 60 s and is cut back to it: 60 - 10.5
            // = 49.5.
            t.ClipEnd = 60'000'024;
            s.Clip = ClipMode::Accuracy;
        },
        { "-ss 10.5 -t 49.5" }, { "-t 49.500024" } },
    { "ClipEndInsideTheSourceIsKept",
        [](TTree& t, BuilderSettings& s) {
            t.Duration = 60'000'000;
            t.ClipOn = true;
            t.ClipStart = 2'000'000;
            // An end within the 60 s duration is not touched: 5.5 - 2 = 3.5 s.
            t.ClipEnd = 5'500'000;
            s.Clip = ClipMode::Speed;
        },
        { "-t 3.5" }, { "-ss" } },
    { "DivxTag", [](TTree& t, BuilderSettings&) { t.VideoEncoder = "DivX"; },
        { "-c:v mpeg4 -tag:v DIVX -vstrict unofficial" }, { "15000/1001", "libx264" } },
    { "FlashSnapsSampleRate",
        [](TTree& t, BuilderSettings&) {
            t.OutputExt = ".flv";
            // FLV cannot carry 48000 Hz in its usual audio codecs, so the rate moves to 44100.
            t.SampleRate = 48000;
        },
        { "-ar 44100" }, {} },
    { "UserAspectKeptWithoutResize",
        [](TTree& t, BuilderSettings&) {
            // The target equals the source's size, so no filter is needed, and the user's aspect
            // is written as typed instead of being computed from the size.
            t.TargetWidth = 640;
            t.TargetHeight = 480;
            t.AspectText = "16:9";
        },
        { "-aspect 16:9" }, { "-vf" } },
    { "OddSizeRoundedDownToEven",
        [](TTree& t, BuilderSettings&) {
            // 355 x 201 becomes 354 x 200, because yuv420p halves both sides for colour. The
            // aspect 1.77 comes from the rounded size, and the pad from it too: 480 x 1.77 =
            // 849.6, with even bars of 104, gives 848.
            t.TargetWidth = 355;
            t.TargetHeight = 201;
        },
        { "-aspect 1.77 ", "-vf \"pad=848:480:104:0:black,scale=354:200\"" }, { "355", "201" } },
    { "OddSourceSizeRoundedDownToEven",
        [](TTree& t, BuilderSettings&) {
            t.SourceWidth = 355;
            t.SourceHeight = 201;
            // Here the odd size comes from the source by way of -1. The shape stays the same, so a
            // scale is enough and no pad is added.
            t.TargetWidth = t.TargetHeight = -1;
        },
        { "-aspect 1.77 ", "-vf \"scale=354:200\"" }, {} },
    { "OddSourceSizeCopiedAsItIs",
        [](TTree& t, BuilderSettings&) {
            // A copied stream cannot be resized, so the odd size has to stay and no filter or
            // aspect may be written.
            SameShapeAsSource(t);
            t.SourceWidth = 355;
            t.SourceHeight = 201;
        },
        { "-c:v copy" }, { "-vf", "-aspect" } },
    { "BlockCoderRoundedToItsBlocks",
        [](TTree& t, BuilderSettings&) {
            // This encoder works in blocks of 16: 355 x 201 becomes 352 x 192, and the aspect
            // follows as 352 / 192 = 1.8333.
            t.OutputExt = ".rm10";
            t.TargetWidth = 355;
            t.TargetHeight = 201;
        },
        { "-c:v rv10", "scale=352:192", "-aspect 1.83333333333333" }, {} },
    { "DigitalVideoTakesItsNormsFrame",
        [](TTree& t, BuilderSettings& s) {
            t.OutputExt = ".dv";
            t.TargetWidth = 355;
            t.TargetHeight = 201;
            t.FrameRate = 29.97;
            // The PAL norm overrides both the picked size and the picked rate, since DV allows one
            // frame and one rate per norm.
            s.NormIndex = 1;
        },
        { "-r 25", "scale=720:576" }, { "355", "-r 29.97" } },
    { "CropThenPadThenScale",
        [](TTree& t, BuilderSettings&) {
            t.TargetWidth = 640;
            t.TargetHeight = 480;
            t.CropOn = true;
            // Left, right, top and bottom: the crop is 620 x 440 at 10:20. For 4:3 that width
            // needs a height of 465; even bars of 12 give 440 + 24 = 464.
            t.CropEdge = { 10, 630, 20, 460 };
        },
        { "-vf \"crop=620:440:10:20,pad=620:464:0:12:black,scale=640:480\"" }, {} },

    // What real sources need.
    { "KeepOriginalAsksForNoRateAndKeepsTiming", [](TTree& t, BuilderSettings&) { t.FrameRate = -1; },
        { "-fps_mode vfr" }, { "-r " } },
    { "KeepOriginalStillCopiesAnUnchangedStream",
        [](TTree& t, BuilderSettings&) {
            // No frame timing or pixel format option may appear, as both act on an encoder and a
            // copied stream has none.
            SameShapeAsSource(t);
            t.FrameRate = -1;
        },
        { "-c:v copy" }, { "-fps_mode", "-pix_fmt", "-r " } },
    { "KeepOriginalDivxTakesNoFixedRate",
        [](TTree& t, BuilderSettings&) {
            t.OutputExt = ".avi";
            t.VideoEncoder = "DIVX";
            t.FrameRate = -1;
        },
        { "-fps_mode vfr" }, { "-r " } },
    { "MpegKeepsOnlyItsStandardRates",
        [](TTree& t, BuilderSettings&) {
            t.OutputExt = ".mpg";
            t.FrameRate = -1;
            // Keeping the original rate is not possible here: 23.976 is not among the rates this
            // output accepts, so a fixed 25 is written instead of variable timing.
            t.SourceFrameRate = 23.976;
        },
        { "-r 25" }, { "-fps_mode" } },
    { "AnamorphicPictureFillsAWideFrame",
        [](TTree& t, BuilderSettings&) {
            // Pixels of 64:45 make 720 stored columns 1024 square ones. 1024 x 576 is already
            // 16:9, so the picture fills the frame without bars.
            t.SourceWidth = 720;
            t.SourceHeight = 576;
            t.SourceSarNum = 64;
            t.SourceSarDen = 45;
        },
        { "-vf \"scale=1024:576,scale=1280:720\"", "-aspect 1.77777777777778" }, { "pad=" } },
    { "AnamorphicPictureIsLetterboxedInANarrowFrame",
        [](TTree& t, BuilderSettings&) {
            t.SourceWidth = 720;
            t.SourceHeight = 576;
            t.SourceSarNum = 64;
            t.SourceSarDen = 45;
            // A 4:3 frame 1024 wide is 768 high, which leaves (768 - 576) / 2 = 96 above and below
            // the picture.
            t.TargetWidth = 640;
            t.TargetHeight = 480;
        },
        { "-vf \"scale=1024:576,pad=1024:768:0:96:black,scale=640:480\"" }, {} },
    { "AnamorphicPictureAtItsOwnSizeKeepsItsPixels",
        [](TTree& t, BuilderSettings&) {
            // Size in equals size out, so the pixels are not squared. A computed aspect would
            // wrongly describe them as square.
            t.SourceWidth = t.TargetWidth = 720;
            t.SourceHeight = t.TargetHeight = 576;
            t.SourceSarNum = 64;
            t.SourceSarDen = 45;
        },
        {}, { "-vf", "-aspect" } },
    { "AnamorphicDvdIsLetterboxedInTheFourByThreeFrame",
        [](TTree& t, BuilderSettings& s) {
            DiscFrom720x480(t, s, ".dvd", 1, "Pal", 25);
            // Replaces the 720 x 480 set by the call above. The squared picture is 16:9 on a disc
            // frame counted as 1.25: 576 x 1.7778 / 1.25 = 819.2, and even bars of 120 give 816.
            t.SourceWidth = 720;
            t.SourceHeight = 576;
            t.SourceSarNum = 64;
            t.SourceSarDen = 45;
        },
        { "-vf \"scale=1024:576,scale=720:576,pad=720:816:0:120:black,scale=720:576\"", "-aspect 1.25" }, {} },
    { "InterlacedSourceIsDeinterlacedFirst",
        [](TTree& t, BuilderSettings&) {
            // Deinterlacing has to see the lines as they were stored. A crop or scale before it
            // would shift or mix the two fields.
            t.SourceScanType = SourceScan::Interlaced;
            t.CropOn = true;
            t.CropEdge = { 10, 630, 20, 460 };
        },
        { "-vf \"yadif,crop=620:440:10:20," }, {} },
    { "InterlacedSourceKeepsItsFieldsOnADvdOfItsOwnFrame",
        [](TTree& t, BuilderSettings& s) {
            DiscFrom720x480(t, s, ".dvd", 1, "Pal", 25);
            // The height now matches the PAL frame, so nothing is scaled and the DVD can carry the
            // fields as they are.
            t.SourceHeight = 576;
            t.SourceScanType = SourceScan::Interlaced;
        },
        { "-target pal-dvd" }, { "yadif" } },
    { "InterlacedSourceToAnotherNormsDvdIsDeinterlaced",
        [](TTree& t, BuilderSettings& s) {
            // Going from 480 to 576 lines needs scaling, which would blend the two fields, so this
            // source is deinterlaced although it also goes to a DVD.
            DiscFrom720x480(t, s, ".dvd", 1, "Pal", 29.97);
            t.SourceScanType = SourceScan::Interlaced;
        },
        { "yadif," }, {} },
    { "UnknownScanIsLeftAsItIs", [](TTree& t, BuilderSettings&) { t.SourceScanType = SourceScan::Unknown; }, {},
        { "yadif" } },
    { "H264IsEightBitFourTwoZero", [](TTree&, BuilderSettings&) {}, { "-pix_fmt yuv420p" }, { "-profile:v" } },
    { "Mpeg4WritesEightBitOfItsOwnAccord", [](TTree& t, BuilderSettings&) { t.VideoEncoder = "MPEG4"; }, {},
        { "-pix_fmt" } },
    { "DeviceProfileNamesItsH264ProfileAndLevel",
        [](TTree& t, BuilderSettings&) { t.Formate = static_cast<std::int32_t>(PictureFormat::H264Main31); },
        { "-pix_fmt yuv420p -profile:v main -level:v 3.1" }, {} },
    { "LargerSizeRaisesTheLevel",
        [](TTree& t, BuilderSettings&) {
            // The format names level 3.0, but 1920 x 1080 is too large for it. The level rises to
            // 4.0 while the baseline profile stays.
            t.Formate = static_cast<std::int32_t>(PictureFormat::H264Baseline30);
            t.TargetWidth = 1920;
            t.TargetHeight = 1080;
        },
        { "-profile:v baseline -level:v 4.0" }, {} },
    { "DeviceProfileWithAnotherEncoderGetsNoH264Profile",
        [](TTree& t, BuilderSettings&) {
            t.Formate = static_cast<std::int32_t>(PictureFormat::H264Main31);
            // Profile and level belong to H.264, so a device format must not put them on an MPEG-4
            // encoder.
            t.VideoEncoder = "MPEG4";
        },
        {}, { "-profile:v", "-pix_fmt" } },
    { "UnknownPictureFormatIsStandard", [](TTree& t, BuilderSettings&) { t.Formate = -1; }, { "-pix_fmt yuv420p" },
        { "-profile:v" } },
    { "PalDigitalVideoFromAnNtscSource",
        [](TTree& t, BuilderSettings& s) {
            t.OutputExt = ".dv";
            t.SourceWidth = 720;
            t.SourceHeight = 480;
            // An NTSC source on a PAL tape format changes rate, size and colour layout together:
            // 25 fps, 720 x 576 and yuv420p, where NTSC DV uses yuv411p.
            t.SourceFrameRate = 30000.0 / 1001;
            t.TargetWidth = 720;
            t.TargetHeight = 576;
            t.FrameRate = 25;
            s.NormIndex = 1;
        },
        { "-r 25", "-pix_fmt yuv420p", "scale=720:576", "-af apad=pad_dur=0.1" }, { "-r 29.97", "yuv411p" } },
    { "SilencedDigitalVideoPadsNoSound",
        [](TTree& t, BuilderSettings&) {
            t.OutputExt = ".dv";
            // "-an" removes the audio, so the padding filter that DV output otherwise gets would
            // have no stream to work on.
            t.Volume = 0;
        },
        { "-an" }, { "apad" } },
    { "NtscDigitalVideoIsFourOneOne",
        [](TTree& t, BuilderSettings& s) {
            t.OutputExt = ".dv";
            t.TargetWidth = 720;
            t.TargetHeight = 480;
            s.NormIndex = 2;
        },
        { "-r 30000/1001", "-pix_fmt yuv411p" }, {} },
};

// Uses the row's name in place of a number, so a failing case can be found and run by name.
INSTANTIATE_TEST_SUITE_P(EdgeCases, BuilderCases, ::testing::ValuesIn(kCases),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Stands in for a system whose number format writes a decimal comma (no
// such locale need be installed).
struct CommaNumpunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(PaddedWidescreen, OptionTextsKeepThePointUnderADecimalCommaLocale)
{
    // The locale takes ownership of the facet, so it is not deleted here. Setting it globally
    // reaches streams that the builder creates afterwards.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct));
    TTree task = PaddedWidescreenTask();
    // The values are chosen to give fractions: 29.97 fps, a start of 10.5 s and a length of 70.75
    // - 10.5 = 60.25 s. Whole numbers would not show a wrong decimal sign.
    task.FrameRate = 29.97;
    task.ClipOn = true;
    task.ClipStart = 10'500'000;
    task.ClipEnd = 70'750'000;
    BuilderSettings settings = settings_;
    settings.VbrChecked = true;
    BuilderState state;
    const auto out = BuildOutputOptions(task, settings, FakeMediaLookup(false, 4), state);
    // The seek moves to the input options in this mode, so the same clip also tests the number
    // written there.
    settings.Clip = ClipMode::Speed;
    const auto in = BuildInputOptions(task, settings);
    // Restored before the checks, so that failure messages and later tests do not run with the
    // decimal comma.
    std::locale::global(previous);

    for (const char* part : { "-qscale 0.01 ", "-r 29.97", "-aspect 1.77777777777778", "-ss 10.5", "-t 60.25" })
        EXPECT_NE(out.OptionText.find(part), std::string::npos) << part << " in" << out.OptionText;
    EXPECT_EQ(in.OptionText, " -ss 10.5");
}

TEST(BuildInputOptions, AudioSourcesAndSpeedClip)
{
    BuilderSettings settings;
    TTree task = PaddedWidescreenTask();
    EXPECT_EQ(BuildInputOptions(task, settings), (TInputOptions { "/in/clip.avi", "" }));

    // The record still says it has video, so "-vn" comes from the extension, recognised in
    // capitals too.
    task.SourcePath = "/in/song.MP3";
    EXPECT_EQ(BuildInputOptions(task, settings).OptionText, " -vn");

    task.SourcePath = "/in/noextension";
    EXPECT_EQ(BuildInputOptions(task, settings).OptionText, "");

    task.SourcePath = "/in/song.flac";
    task.ClipOn = true;
    task.ClipStart = 10'500'000;
    task.ClipEnd = 70'500'000;
    EXPECT_EQ(BuildInputOptions(task, settings).OptionText, " -vn") << "Accuracy seeks in the output";
    // The input options now seek, after "-vn". The length is not written here; it stays with the
    // output's "-t".
    settings.Clip = ClipMode::Speed;
    EXPECT_EQ(BuildInputOptions(task, settings).OptionText, " -vn -ss 10.5");
}

TEST(BuildInputOptions, ATiltedSourceIsTakenAsStored)
{
    TTree task = PaddedWidescreenTask();
    // The engine turns a picture by its rotation mark unless told otherwise, and this option makes
    // it decode the picture as stored.
    task.SourceTilted = true;
    EXPECT_EQ(BuildInputOptions(task, BuilderSettings {}).OptionText, " -noautorotate");
}

} // namespace
} // namespace tessaly
