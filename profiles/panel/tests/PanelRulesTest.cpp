// The panel's decisions: splitting choice lists, looking entries up, the
// estimated size, applying a profile and writing the boxes back through
// the table of boxes.

#include "PanelRules.h"
#include "PanelBoxes.h"
#include "TestProfile.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace tessaly::panel {
namespace {

// Quotes keep a comma inside an entry, and a doubled quote inside them stands for one: the text
// "say ""hi""",b gives say "hi" and b. Blanks and tabs before an entry are dropped, and two commas
// in a row leave an empty entry between them.
TEST(PanelRules, SplitProfileList)
{
    const struct {
        const char* text;
        std::vector<std::string> entries;
    } cases[] = {
        { "", {} },
        { "a,b", { "a", "b" } },
        { " a,\t b", { "a", "b" } },
        { "a,", { "a", "" } },
        { "a,,b", { "a", "", "b" } },
        { "\"x, y\",z", { "x, y", "z" } },
        { "\"say \"\"hi\"\"\",b", { "say \"hi\"", "b" } },
        { "Smart Fit,320*240", { "Smart Fit", "320*240" } },
        { "a, b,\"c,d\",\"e\"\"f\",", { "a", "b", "c,d", "e\"f", "" } },
        // Only a comma that ends the text adds an empty entry; blanks after
        // it are dropped like those before any entry.
        { " ", {} },
        { "a, ", { "a" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitProfileList(c.text), c.entries) << c.text;
}

TEST(PanelRules, EntriesAreFoundIgnoringCaseElseTheFirst)
{
    const std::vector<std::string> rates { "64 kbps", "128 kbps" };
    // The result is an index, with 0 as the fallback when no entry matches and -1 for an empty
    // list. A 0 therefore does not tell a caller that the first entry was meant: "96 kbps" is not
    // in the list and still gives 0.
    EXPECT_EQ(FindEntry(rates, "128 KBPS"), 1);
    EXPECT_EQ(FindEntry(rates, "96 kbps"), 0);
    EXPECT_EQ(FindEntry({}, "96 kbps"), -1);
}

TEST(PanelRules, LookupTexts)
{
    EXPECT_EQ(ResolutionEntryText(1280, 720), "1280*720");
    // Rates are held in bits per second and written in thousands: 1500000 becomes "1500 kbps" and
    // 22500 becomes "22.5 kbps". A bit rate of -1 is written as "0 kbps", while a frame rate of -1
    // becomes "Keep original".
    EXPECT_EQ(VideoBitRateEntryText(1500000), "1500 kbps");
    EXPECT_EQ(VideoBitRateEntryText(-1), "0 kbps");
    EXPECT_EQ(FrameRateEntryText(29.97), "29.97 fps");
    EXPECT_EQ(FrameRateEntryText(25), "25 fps");
    EXPECT_EQ(FrameRateEntryText(-1), "Keep original");
    EXPECT_EQ(AudioBitRateEntryText(128000), "128 kbps");
    EXPECT_EQ(AudioBitRateEntryText(22500), "22.5 kbps");
    EXPECT_EQ(SampleRateEntryText(44100), "44100 Hz");
    // Of the counts tried here, 1, 2 and 6 have words; 4 and -1 come out as the bare number.
    const std::pair<int, const char*> channels[]
        = { { 1, "1 Channel Mono" }, { 2, "2 Channels Stereo" }, { 6, "6 Channels" }, { 4, "4" }, { -1, "-1" } };
    for (const auto& [count, text] : channels)
        EXPECT_EQ(ChannelsEntryText(count), text);
}

TEST(PanelRules, BoxTextsAreReadAsTheBoxWritesThem)
{
    EXPECT_EQ(VideoBitRateOfText("1500 kbps"), 1500000);
    // The blank before the unit is required here. A frame rate may leave its unit out, as "30"
    // does, but other text after the number, as in "30p", makes it unreadable.
    EXPECT_EQ(VideoBitRateOfText("1500kbps"), std::nullopt);
    EXPECT_EQ(VideoBitRateOfText(""), std::nullopt);
    EXPECT_EQ(AudioBitRateOfText("22.5 kbps"), 22500);
    EXPECT_EQ(FrameRateOfText("29.97 fps"), 29.97);
    EXPECT_EQ(FrameRateOfText("30"), 30);
    EXPECT_EQ(FrameRateOfText("30p"), std::nullopt);
    // Here -1 is a value that was read, and std::nullopt marks a text that could not be read.
    // Callers must keep the two apart.
    EXPECT_EQ(FrameRateOfText("Keep original"), -1);
    EXPECT_EQ(FrameRateOfText("keep ORIGINAL"), -1);
    EXPECT_EQ(SampleRateOfText("44100 Hz"), 44100);
    EXPECT_EQ(SampleRateOfText("44.1 kHz"), std::nullopt);
    EXPECT_EQ(ChannelsOfText("6 Channels"), 6);
    EXPECT_EQ(ChannelsOfText("Mono"), std::nullopt);
    EXPECT_EQ(VolumeOfText("200"), 200);
    // This reader gives no value for the words; WriteChoices still accepts them for the volume box
    // and stores -1.
    EXPECT_EQ(VolumeOfText("Keep original"), std::nullopt);

    TTree task;
    task.TargetWidth = 640;
    task.TargetHeight = 480;
    // Comparing with a full copy catches a refused text that has already written one side of the
    // size.
    const TTree before = task;
    EXPECT_FALSE(WriteResolution(task, "720p"));
    EXPECT_EQ(task, before);
}

TEST(PanelRules, EstimatedSize)
{
    TTree task;
    // Durations are in microseconds and MB means 1,000,000 bytes: 60 s at 1000000 + 128000 bits
    // per second is 67,680,000 bits, or 8,460,000 bytes.
    task.Duration = 60'000'000;
    EXPECT_EQ(EstimatedSizeText(task, 1000000, 128000), "8.46 MB");
    task.Duration = 10'000'000;
    task.SourceBitRate = 2000000;
    task.SourceAudioBitRate = 128000;
    // A rate of -1 takes the source's: 2000000 + 128000 bits per second over 10 s is 2,660,000
    // bytes.
    EXPECT_EQ(EstimatedSizeText(task, -1, 128000), "2.66 MB");
    EXPECT_EQ(EstimatedSizeText(task, -1, -1), "2.66 MB");
    // Only the low 32 bits of a rate count.
    EXPECT_EQ(EstimatedSizeText(task, (std::int64_t { 1 } << 32) + 2000000, 128000), "2.66 MB");
    // Clipped to 4 s of the 10: the range only, and the whole again once
    // the clip is off.
    task.ClipStart = 2'000'000;
    // 4 s at 2128000 bits per second is 1,064,000 bytes, shown as "1.06 MB". The range stays in
    // the task when ClipOn goes false, so the flag decides whether it counts.
    task.ClipEnd = 6'000'000;
    task.ClipOn = true;
    EXPECT_EQ(EstimatedSizeText(task, -1, -1), "1.06 MB");
    task.ClipOn = false;
    EXPECT_EQ(EstimatedSizeText(task, -1, -1), "2.66 MB");
}

// A width of 0 makes an audio-only profile, and -1 one that keeps the source's size. The rates,
// the sample rate and the channel count each name the second entry of their list, so a box that
// wrongly fell back to its first entry would show index 0 where the tests expect 1.
TFormat Profile(int width, int height)
{
    return testing::TestProfile(width == 0 ? ".mp3" : ".mp4")
        .Name(width == 0 ? "MP3 Audio" : "MP4 Video")
        .Extra("x")
        .Size(width, height)
        .SizeChoices("Smart Fit,640*480,1280*720")
        .VideoRateChoices("512 kbps,1000 kbps", "25 fps,29.97 fps")
        .AudioRateChoices("96 kbps,128 kbps", "22050 Hz,44100 Hz", "1 Channel Mono,2 Channels Stereo")
        .VideoRates(1000000, 29.97)
        .AudioRates(128000, 44100, 2)
        .Norm(1)
        .VideoEncoders("", "libx264")
        .AudioEncoders("", "aac");
}

// The bit rates, frame rate and sample rate differ from those of Profile, so a value still taken
// from the source after a profile is applied shows up. Without video, both sides of the picture
// are -1.
TTree Source(bool hasVideo)
{
    TTree task;
    task.HasVideo = hasVideo;
    task.HasAudio = true;
    task.SourceWidth = hasVideo ? 320 : -1;
    task.SourceHeight = hasVideo ? 240 : -1;
    task.Duration = 60'000'000;
    task.SourceBitRate = 800000;
    task.SourceAudioBitRate = 64000;
    task.SourceFrameRate = 25;
    task.SourceSampleRate = 48000;
    task.SourceChannels = 2;
    task.State = TaskState::None;
    return task;
}

TEST(PanelRules, ApplyProfile)
{
    TTree video = Source(true);
    // A profile without video may be applied to a source that has it; the target width then
    // becomes 0.
    ASSERT_TRUE(ApplyProfile(video, Profile(0, 0), 3));
    EXPECT_EQ(video.ProfileIndex, 3);
    EXPECT_EQ(video.OutputExt, ".mp3");
    EXPECT_EQ(video.TargetWidth, 0);
    EXPECT_EQ(video.State, TaskState::Ready);
    EXPECT_EQ(video.EstimatedSizeText, "8.46 MB");

    TTree audio = Source(false);
    const TTree before = audio;
    // A video profile is refused for a source without video, and the task must come out of the
    // refusal unchanged.
    EXPECT_FALSE(ApplyProfile(audio, Profile(640, 480), 1));
    EXPECT_EQ(audio, before);

    TTree keeps = Source(true);
    // The profile's -1 is replaced by the source's 320 and 240, so the task holds a real size
    // afterwards.
    ASSERT_TRUE(ApplyProfile(keeps, Profile(-1, -1), 2));
    EXPECT_EQ(keeps.TargetWidth, 320);
    EXPECT_EQ(keeps.TargetHeight, 240);
    EXPECT_EQ(keeps.NormIndex, 1);
    EXPECT_EQ(keeps.Extra, "x");
}

TEST(PanelRules, FillShowsTheTasksValues)
{
    TFormat audioProfile = Profile(0, 0);
    TTree task = Source(true);
    ApplyProfile(task, audioProfile, 0);
    PanelFill fill = FillFor(audioProfile, task, ResolutionShown::ProfileSize);
    // The profile was given size and video rate lists, yet a profile of size 0 leaves the video
    // boxes empty; -1 is the selection that goes with an empty list.
    EXPECT_TRUE(fill.Video_size.entries.empty());
    EXPECT_EQ(fill.Video_size.selected, -1);
    EXPECT_TRUE(fill.Video_Encoder.entries.empty());
    EXPECT_EQ(fill.audio_quality.selected, 1);
    EXPECT_EQ(fill.Audio_Encoder.entries, std::vector<std::string> { "Smart Fit" });
    EXPECT_EQ(audioProfile.AudioEnclist, "Smart Fit") << "the profile keeps the filled-in list";

    TFormat videoProfile = Profile(-1, -1);
    videoProfile.VideoEnclist = "libx264,mpeg4";
    // This replaces the audio profile's values in the same task: the target goes from 0 to the
    // source's 320x240, which is why the size box selects "Smart Fit" below.
    ApplyProfile(task, videoProfile, 1);
    fill = FillFor(videoProfile, task, ResolutionShown::TaskSize);
    EXPECT_EQ(fill.Video_size.selected, 0) << "target = source shows Smart Fit";
    EXPECT_EQ(fill.Video_FrameRate.selected, 1);
    EXPECT_EQ(fill.Video_Encoder.selected, 0);
    EXPECT_EQ(fill.Channels.selected, 1);
    EXPECT_EQ(fill.Norm, 1);
    task.TargetWidth = 1280;
    task.TargetHeight = 720;
    // Now that the target differs from the source, it is looked up as "1280*720", the third entry
    // of the size list.
    EXPECT_EQ(FillFor(videoProfile, task, ResolutionShown::TaskSize).Video_size.selected, 2);
}

// The bit-rate box's quality entries: read as the CRF they name, shown
// after the rates, and left again by choosing a rate.
TEST(PanelRules, QualityEntries)
{
    // A quality needs both the "Quality:" prefix and a number; 0 and 51 are accepted, and 52 is
    // already out of range.
    const std::pair<const char*, std::optional<std::int32_t>> texts[] = {
        { "Quality: High (CRF 18)", 18 },
        { "quality: crf 0", 0 },
        { "Quality: CRF 51", 51 },
        { "Quality: CRF 52", std::nullopt },
        { "Quality: High", std::nullopt },
        { "CRF 18", std::nullopt },
        { "1000 kbps", std::nullopt },
    };
    for (const auto& [text, quality] : texts)
        EXPECT_EQ(QualityOfText(text), quality) << text;
    // 22 has an entry with a word of its own; 30 has none and falls back to the bare "CRF" form.
    EXPECT_EQ(QualityEntryText(22), "Quality: Good (CRF 22)");
    EXPECT_EQ(QualityEntryText(30), "Quality: CRF 30");

    TFormat profile = Profile(-1, -1);
    TTree task = Source(true);
    ApplyProfile(task, profile, 0);
    PanelFill fill = FillFor(profile, task, ResolutionShown::TaskSize);
    // The quality entries follow the rates, so their indexes start at the number of rates. With
    // two rates here, "Quality: Small (CRF 28)", the third quality entry, is index 4.
    const std::size_t rates = SplitProfileList(profile.VideoBitrates).size();
    ASSERT_EQ(fill.video_quality.entries.size(), rates + kQualityEntries.size());
    EXPECT_EQ(fill.video_quality.entries[rates], "Quality: High (CRF 18)");

    EXPECT_TRUE(WriteChoices(task, { .videoBitRate = "Quality: Small (CRF 28)" }).empty());
    EXPECT_EQ(task.VideoQuality, 28);
    fill = FillFor(profile, task, ResolutionShown::TaskSize);
    EXPECT_EQ(fill.video_quality.selected, static_cast<int>(rates + 2));
    // WriteChoices returns one text for each choice it could not apply, so an empty result means
    // that all of them were written.
    EXPECT_EQ(WriteChoices(task, { .videoBitRate = "Quality: CRF 99" }).size(), 1u);
    EXPECT_EQ(task.VideoQuality, 28) << "an unreadable text changes nothing";
    EXPECT_TRUE(WriteChoices(task, { .videoBitRate = "800 kbps" }).empty());
    // Bit rate and quality exclude each other: choosing a rate sets the quality to -1, the value
    // for none.
    EXPECT_EQ(task.VideoQuality, -1);
    EXPECT_EQ(task.VideoBitRate, 800000);
    // A quality is set first so that applying the profile has something to clear.
    WriteChoices(task, { .videoBitRate = "Quality: CRF 20" });
    ApplyProfile(task, profile, 0);
    EXPECT_EQ(task.VideoQuality, -1) << "a profile brings its bit rate";
    profile.Video_Quality = 28; // a user profile saved in the quality mode
    ApplyProfile(task, profile, 0);
    EXPECT_EQ(task.VideoQuality, 28);
}

TEST(PanelBoxes, WritingTheChoicesIntoATask)
{
    // The resolution and the video bit rate are not set in these choices, so writing them must
    // leave those task values alone.
    PanelChoices choices;
    choices.frameRate = "29.97 fps";
    choices.videoEncoder = "mpeg4";
    choices.aspect = "16:9";
    choices.norm = "Ntsc";
    choices.channels = "1 Channel Mono";
    choices.audioEncoder = "libmp3lame";
    choices.volume = "Keep original";
    choices.sampleRate = "22050 Hz";
    choices.subtitle = "Disable";

    TTree task = Source(true);
    task.VideoBitRate = 1000000;
    task.AudioBitRate = 128000;
    task.TargetWidth = 320;
    task.TargetHeight = 240;
    // Any level but -1 would do: it makes the change to -1 by "Keep original" visible.
    task.Volume = 100;
    EXPECT_TRUE(WriteChoices(task, choices).empty());
    EXPECT_EQ(task.TargetWidth, 320) << "a box not chosen keeps the task's value";
    EXPECT_EQ(task.VideoBitRate, 1000000);
    EXPECT_DOUBLE_EQ(task.FrameRate, 29.97);
    EXPECT_EQ(task.VideoEncoder, "mpeg4");
    EXPECT_EQ(task.AspectText, "16:9");
    EXPECT_EQ(task.NormIndex, 2);
    EXPECT_EQ(task.Channels, 1);
    EXPECT_EQ(task.SampleRate, 22050);
    EXPECT_EQ(task.Volume, -1);
    EXPECT_EQ(task.State, TaskState::Ready);
    // No bit rate was chosen, yet the estimate is filled in from the task's own 1000000 and 128000
    // bits per second over 60 s.
    EXPECT_EQ(task.EstimatedSizeText, "8.46 MB");

    const struct {
        const char* text;
        int width, height;
    } sizes[] = { { "1280*720", 1280, 720 }, { "Smart Fit", 320, 240 }, { "abc*480", 320, 480 }, { "720*", 720, 480 } };
    task.TargetWidth = 1280;
    task.TargetHeight = 720;
    // The rows share one task, so their order matters. A side that cannot be read keeps the task's
    // current target: "720*" leaves the height at the 480 written by the row before, not at the
    // source's 240.
    for (const auto& c : sizes) {
        EXPECT_TRUE(WriteChoices(task, { .resolution = c.text }).empty()) << c.text;
        EXPECT_EQ(task.TargetWidth, c.width) << c.text;
        EXPECT_EQ(task.TargetHeight, c.height) << c.text;
    }

    EXPECT_TRUE(WriteChoices(task, { .videoBitRate = "2000 kbps", .audioBitRate = "22.5 kbps" }).empty());
    EXPECT_EQ(task.VideoBitRate, 2000000);
    EXPECT_EQ(task.AudioBitRate, 22500);

    // Texts no box offers are reported, one per box, and change nothing:
    // an unreadable volume is not turned into "Keep original".
    const TTree before = task;
    // A number can be refused as well: the volume 300 is outside the range, although 200 and 17
    // are accepted.
    const auto problems = WriteChoices(task,
        { .resolution = "nothing",
            .videoBitRate = "fast",
            .frameRate = "auto",
            .aspect = "5:4",
            .norm = "Secam",
            .channels = "",
            .volume = "300",
            .audioBitRate = "good",
            .sampleRate = "",
            .vbrLevel = "Extreme" });
    EXPECT_EQ(problems.size(), 10u);
    EXPECT_EQ(problems.front(), "resolution: \"nothing\" is not a value the panel offers");
    // The chosen values are compared one by one, so this says nothing about the task's state or
    // its estimated size.
    EXPECT_EQ(task.TargetWidth, before.TargetWidth);
    EXPECT_EQ(task.VideoBitRate, before.VideoBitRate);
    EXPECT_EQ(task.AudioBitRate, before.AudioBitRate);
    EXPECT_DOUBLE_EQ(task.FrameRate, before.FrameRate);
    EXPECT_EQ(task.AspectText, before.AspectText);
    EXPECT_EQ(task.NormIndex, before.NormIndex);
    EXPECT_EQ(task.SampleRate, before.SampleRate);
    EXPECT_EQ(task.Channels, before.Channels);
    EXPECT_EQ(task.Volume, before.Volume);
    EXPECT_TRUE(WriteChoices(task, { .volume = "17" }).empty()) << "any level of the range, not only the steps";
    EXPECT_EQ(task.Volume, 17);
}

TEST(PanelBoxes, EveryBoxHasOneRowAndItsOwnOption)
{
    std::set<std::string_view> options;
    for (std::size_t i = 0; i < kPanelBoxes.size(); ++i) {
        // A box's enum value must equal its row's index, so a row added or moved in the table
        // needs the same change in the enum.
        EXPECT_EQ(static_cast<std::size_t>(kPanelBoxes[i].box), i) << kPanelBoxes[i].option;
        // Comparing addresses shows that RowOf returns the table's own row and not a copy.
        EXPECT_EQ(&RowOf(kPanelBoxes[i].box), &kPanelBoxes[i]);
        // The insertion reports false for a name already in the set, which catches two boxes
        // sharing an option.
        EXPECT_TRUE(options.insert(kPanelBoxes[i].option).second) << kPanelBoxes[i].option;
    }
}

// Number functions that follow the locale would stop at the point in "29.97" here, or write a
// comma. The child exits with 0 only if the locale was really set and both reading and writing
// kept the point.
TEST(PanelRules, BoxNumbersReadWithAPointUnderADecimalCommaLocale)
{
    const char* localeFolder = std::getenv("TESSALY_TEST_LOCALES");
    // Checked before the child starts, because there a locale that cannot be set counts as a
    // failure, not as a skip.
    if (!localeFolder || !std::filesystem::exists(std::filesystem::path(localeFolder) / "de_DE.UTF-8"))
        GTEST_SKIP() << "no decimal-comma locale available";
    // In a child process, so the locale does not leak into other tests.
    EXPECT_EXIT(
        {
            ::setenv("LOCPATH", localeFolder, 1);
            const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
            TTree task = Source(true);
            WriteChoices(task, { .frameRate = "29.97 fps", .audioBitRate = "22.5 kbps" });
            const bool read = task.FrameRate == 29.97 && task.AudioBitRate == 22500;
            const bool written = FrameRateEntryText(29.97) == "29.97 fps";
            std::_Exit(german && read && written ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace tessaly::panel
