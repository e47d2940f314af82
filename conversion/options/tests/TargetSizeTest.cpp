// Fitting an output to a size: the bit rate left for the video, the
// smallest sensible size, the refusals, and the options of the two passes.

#include "TargetSize.h"
#include "BuilderFixture.h"
#include "FakeMediaLookup.h"
#include "OptionBuilder.h"
#include "tessaly/common/FileSizeText.h"

#include <gtest/gtest.h>

#include <functional>

namespace tessaly {
namespace {

using testing::PaddedWidescreenTask;

constexpr std::int64_t kMB = 1048576;

// The padded widescreen task for a minute: MP4, 25 fps, one AAC track at 160 kbit/s.
TTree MinuteTask()
{
    TTree task = PaddedWidescreenTask();
    task.Duration = 60'000'000;
    task.AudioTracks.resize(1);
    return task;
}

TEST(TargetSize, TheVideoGetsWhatTheAudioAndTheContainerLeave)
{
    struct Case {
        const char* name;
        std::function<void(TTree&)> change;
        std::int64_t sizeBytes;
        std::int64_t videoBps;
    };
    // 50 MB over 60 s are 6,990,506 bit/s; MP4 spends 8 bytes on each of
    // 25 + 47 packets a second (4,608 bit/s).
    const Case cases[] = {
        { "mp4", [](TTree&) {}, 50 * kMB, 6'825'898 },
        { "without audio", [](TTree& t) { t.HasAudio = false; }, 50 * kMB, 6'988'906 },
        { "two audio tracks",
            [](TTree& t) {
                t.AudioTrackChoice = { 1, 2 };
            },
            50 * kMB, 6'662'890 },
        { "the source's audio rate", [](TTree& t) { t.AudioBitRate = -1; }, 50 * kMB, 6'857'898 },
        // Half the length, twice the rate for the same size.
        { "clipped to 30 s",
            [](TTree& t) {
                t.ClipOn = true;
                t.ClipStart = 10'000'000;
                t.ClipEnd = 40'000'000;
            },
            50 * kMB, 13'816'405 },
        // A transport stream's cells take 2.2 % and more per packet.
        { "transport stream", [](TTree& t) { t.OutputExt = ".ts"; }, 50 * kMB, 6'610'906 },
        { "unknown length", [](TTree& t) { t.Duration = 0; }, 50 * kMB, 0 },
        { "the audio alone fills it", [](TTree&) {}, kMB, -24'798 },
    };
    for (const Case& c : cases) {
        TTree task = MinuteTask();
        c.change(task);
        EXPECT_EQ(FitVideoBitRate(task, c.sizeBytes), c.videoBps) << c.name;
    }
}

TEST(TargetSize, TheSmallestSensibleSizeIsTheFirstTenthOfAMegabyteThatLeavesTheLeastVideo)
{
    // The size named must be accepted when typed back as its text, and a
    // tenth of a megabyte less refused.
    for (const std::int64_t seconds : { 20, 60, 600, 7200 }) {
        TTree task = MinuteTask();
        task.Duration = seconds * 1'000'000;
        const std::int64_t smallest = SmallestFitSize(task);
        const std::optional<std::int64_t> typedBack = ReadFileSize(MegabytesText(smallest));
        ASSERT_TRUE(typedBack.has_value()) << seconds;
        EXPECT_EQ(*typedBack, smallest) << seconds << " s: " << MegabytesText(smallest);
        task.FitSizeBytes = smallest;
        EXPECT_FALSE(FitSizeRefusal(task).has_value()) << seconds << " s: " << MegabytesText(smallest);
        task.FitSizeBytes = *ReadFileSize(MegabytesText(smallest - kMB / 10));
        EXPECT_TRUE(FitSizeRefusal(task).has_value()) << seconds << " s: " << MegabytesText(smallest);
    }
    // 20 s need 0.7 MB, not a whole one; 3 s the least that can be named.
    const std::pair<std::int64_t, const char*> named[] = { { 20, "0.7 MB" }, { 3, "0.1 MB" } };
    for (const auto& [seconds, text] : named) {
        TTree task = MinuteTask();
        task.Duration = seconds * 1'000'000;
        EXPECT_EQ(MegabytesText(SmallestFitSize(task)), text) << seconds;
    }
}

TEST(TargetSize, RefusesWhatCannotBeFitted)
{
    struct Case {
        const char* name;
        std::function<void(TTree&)> change;
        const char* refusal; // a part of the text; empty: none
    };
    const Case cases[] = {
        { "no size asked", [](TTree& t) { t.FitSizeBytes = 0; }, "" },
        { "enough", [](TTree&) {}, "" },
        { "too small", [](TTree& t) { t.FitSizeBytes = 3 * kMB / 2; },
            "The size 1.5 MB is too small for 0:01:00 of video: the smallest sensible size is 1.9 MB" },
        { "too small for two hours",
            [](TTree& t) {
                t.Duration = 7'200'000'000;
                t.FitSizeBytes = 100 * kMB;
            },
            "too small for 2:00:00 of video: the smallest sensible size is 227.2 MB" },
        { "no length", [](TTree& t) { t.Duration = 0; }, "the length of the source is not known" },
        { "audio output", [](TTree& t) { t.TargetWidth = t.TargetHeight = 0; }, "this task writes no video" },
        { "merge group", [](TTree& t) { t.IsMerge = true; }, "merge group" },
    };
    for (const Case& c : cases) {
        TTree task = MinuteTask();
        task.FitSizeBytes = 50 * kMB;
        c.change(task);
        const auto refusal = FitSizeRefusal(task);
        if (*c.refusal == '\0') {
            EXPECT_FALSE(refusal.has_value()) << c.name << ": " << refusal.value_or("");
        } else {
            EXPECT_NE(refusal.value_or("").find(c.refusal), std::string::npos)
                << c.name << ": " << refusal.value_or("");
        }
    }
}

TEST(TargetSize, PassOptionsOfTheEncoders)
{
    const std::tuple<const char*, std::string, std::optional<std::string>> cases[] = {
        { "libx264", "/w/log", "-pass 2 -passlogfile /w/log" },
        { "libvpx-vp9", "/w/log", "-pass 2 -passlogfile /w/log" },
        { "mpeg4", "/w/log", "-pass 2 -passlogfile /w/log" },
        { "mpeg2video", "/w/my log", "-pass 2 -passlogfile \"/w/my log\"" },
        { "libx265", "/w/log", "-passlogfile /w/log -x265-params pass=2:stats=/w/log-0.log" },
        { "libx265", "/w/a b", "-passlogfile \"/w/a b\" -x265-params \"pass=2:stats=/w/a b-0.log\"" },
        // x265 reads its settings up to a colon; a quote cannot be written.
        { "libx265", "/w:1/log", std::nullopt },
        { "libx264", "/w/\"log", std::nullopt },
        // No first pass the libraries' builds take: one pass at the rate.
        { "libsvtav1", "/w/log", std::nullopt },
        { "aac", "/w/log", std::nullopt },
    };
    for (const auto& [encoder, prefix, options] : cases)
        EXPECT_EQ(PassOptions(encoder, 2, prefix), options) << encoder << " " << prefix;
    EXPECT_EQ(PassLogPrefix("/work/", "/out/a.mp4").rfind("/work/passlog-", 0), 0u);
    EXPECT_NE(PassLogPrefix("/work/", "/out/a.mp4"), PassLogPrefix("/work/", "/other/a.mp4"));
}

class FitOptions : public testing::TempFolderTest {
protected:
    TOutputOptions Build(TTree task)
    {
        BuilderState state;
        return BuildOutputOptions(task, settings_, FakeMediaLookup(false, 4), state);
    }
};

// The second pass is the task's own options with the fitted rate; the first
// reads the same without audio and subtitles into no file.
TEST_F(FitOptions, TwoPassesOfTheFittedRate)
{
    settings_.WorkFolder = InFolder("work/");
    TTree task = MinuteTask();
    task.FitSizeBytes = 50 * kMB;
    const TOutputOptions out = Build(task);
    const std::string prefix = PassLogPrefix(InFolder("work/"), out.TargetFile);
    EXPECT_NE(out.OptionText.find(" -b:v 6825k "), std::string::npos) << out.OptionText;
    EXPECT_EQ(out.OptionText.find("-b:v 2000k"), std::string::npos) << out.OptionText;
    const std::string second = " -pass 2 -passlogfile " + prefix;
    ASSERT_TRUE(out.OptionText.ends_with(second)) << out.OptionText;
    const std::string own = out.OptionText.substr(0, out.OptionText.size() - second.size());
    EXPECT_EQ(out.FirstPassOptionText, own + " -pass 1 -passlogfile " + prefix + " -an -sn -f null");

    // Without a work folder the statistics stay beside the output.
    settings_.WorkFolder.clear();
    const TOutputOptions beside = Build(task);
    EXPECT_NE(
        beside.OptionText.find("-passlogfile " + PassLogPrefix(InFolder(""), beside.TargetFile)), std::string::npos)
        << beside.OptionText;
}

TEST_F(FitOptions, WhenThereIsOnePassOrNone)
{
    struct Case {
        const char* name;
        std::function<void(TTree&, BuilderSettings&)> change;
        std::vector<std::string> present;
        std::vector<std::string> absent;
        bool twoPasses;
    };
    const Case cases[] = {
        // A size is never met by copying the source's stream.
        { "never copies",
            [](TTree& t, BuilderSettings&) {
                t.OutputExt = ".avi";
                t.SourceVideoCodec = "msmpeg4v2";
                t.VideoBitRate = t.FrameRate = -1;
                t.TargetWidth = t.TargetHeight = -1;
            },
            { "-b:v 6", "-pass 2" }, { "-c:v copy" }, true },
        { "one pass for SVT-AV1",
            [](TTree& t, BuilderSettings&) {
                t.OutputExt = ".mkv";
                t.VideoEncoder = "AV1";
            },
            { "-c:v libsvtav1", "-b:v 68", "-svtav1-params lp=4" }, { "-pass", "-x265-params" }, false },
        { "x265 keeps its statistics by its own settings", [](TTree& t, BuilderSettings&) { t.VideoEncoder = "H265"; },
            { "-x265-params pools=4:pass=2:stats=" }, { "-pass ", "-threads" }, true },
        { "VBR keeps its quantiser",
            [](TTree&, BuilderSettings& s) {
                s.VbrChecked = true;
                s.VbrLevel = 1;
            },
            { "-qscale 4" }, { "-pass", "-b:v 6" }, false },
        { "a quality gives way to the size", [](TTree& t, BuilderSettings&) { t.VideoQuality = 22; }, { "-b:v 6825k" },
            { "-crf" }, true },
        { "the least rate for a size too small", [](TTree& t, BuilderSettings&) { t.FitSizeBytes = kMB; },
            { "-b:v 100k" }, {}, true },
    };
    for (const Case& c : cases) {
        TTree task = MinuteTask();
        task.FitSizeBytes = 50 * kMB;
        BuilderSettings settings = settings_;
        c.change(task, settings);
        BuilderState state;
        const TOutputOptions out = BuildOutputOptions(task, settings, FakeMediaLookup(false, 4), state);
        for (const std::string& part : c.present)
            EXPECT_NE(out.OptionText.find(part), std::string::npos)
                << c.name << ": " << part << " in" << out.OptionText;
        for (const std::string& part : c.absent)
            EXPECT_EQ(out.OptionText.find(part), std::string::npos)
                << c.name << ": " << part << " in" << out.OptionText;
        EXPECT_EQ(!out.FirstPassOptionText.empty(), c.twoPasses) << c.name;
    }
}

} // namespace
} // namespace tessaly
