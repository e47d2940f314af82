// Profile and panel texts into a task record, as the panel and the clip tool
// set them.

#include "TaskSetup.h"

#include "PanelRules.h"
#include "TestProfile.h"

#include <gtest/gtest.h>

namespace {

using namespace tessaly;

// The order of the size list matters here: later tests expect box index 0 for "Smart Fit", 1 for
// the profile's own 320*240 and 2 for 1280*720.
TFormat Mp4Profile()
{
    return tessaly::testing::TestProfile(".mp4")
        .Name("MP4 Video")
        .SizeChoices("Smart Fit,320*240,1280*720")
        .Size(320, 240)
        .VideoRates(768000, 25)
        .AudioRates(128000, 44100, 2)
        .VideoEncoders("", "libx264")
        .AudioEncoders("Smart Fit,aac", "aac");
}

// A 640*360 source with picture and sound. Later checks lean on these values: "Smart Fit" must
// give back the width 640, a clip end is held to the duration 10'000'000, and the volume -1 is
// what "Keep original" restores.
TTree VideoSource()
{
    TTree task;
    task.HasVideo = task.HasAudio = true;
    task.SourceWidth = 640;
    task.SourceHeight = 360;
    task.SourceFrameRate = 30;
    task.SourceSampleRate = 48000;
    task.SourceChannels = 2;
    task.Duration = 10'000'000;
    task.Volume = -1;
    return task;
}

TEST(TaskSetup, SettingsAreTheBoxesAsShowingTheProfileLeavesThem)
{
    TFormat profile = Mp4Profile();
    TTree task = VideoSource();
    // The profile goes into the task before the settings are made, since SettingsForProfile takes
    // both. An assertion stops the test here, because settings built from a refused profile would
    // tell nothing.
    ASSERT_TRUE(panel::ApplyProfile(task, profile, 7));
    auto settings = run::SettingsForProfile(profile, task, { "/out/", "/prog/Merge/" });
    EXPECT_EQ(settings.VideoSizeIndex, 1);
    // "aac" is the second entry of "Smart Fit,aac", hence index 1.
    EXPECT_EQ(settings.AudioEncoderIndex, 1);
    EXPECT_EQ(settings.NormText, "Auto");
    EXPECT_EQ(settings.OutputFolder, "/out/");

    // An audio profile leaves the resolution box empty; an empty encoder
    // list shows "Smart Fit", which the profile keeps for later choices.
    TFormat audio = Mp4Profile();
    audio.Width = audio.Height = 0;
    audio.Resolutions.clear();
    audio.AudioEnclist.clear();
    audio.Norm = 2;
    ASSERT_TRUE(panel::ApplyProfile(task, audio, 8));
    settings = run::SettingsForProfile(audio, task, { "/out/", "/prog/Merge/" });
    EXPECT_EQ(settings.VideoSizeIndex, -1);
    EXPECT_EQ(settings.AudioEncoderIndex, 0);
    EXPECT_EQ(settings.NormText, "Ntsc");
    // The list was cleared above and now holds "Smart Fit", so these calls write to the profile
    // they are given. Pass a copy where the caller's profile must stay as it is.
    EXPECT_EQ(audio.AudioEnclist, "Smart Fit");
    run::PanelChoices choices;
    choices.audioEncoder = "libmp3lame";
    // "libmp3lame" is not in the list, which holds just "Smart Fit". It is still accepted: the
    // task takes the name while the box index stays at 0.
    EXPECT_TRUE(run::ApplyPanelChoices(task, settings, audio, choices).empty());
    EXPECT_EQ(task.AudioEncoder, "libmp3lame");
    EXPECT_EQ(settings.AudioEncoderIndex, 0);
}

// The MP4 profile shown for a video source, where the converter's own
// choices start.
struct ShownProfile {
    // The three members are ready before the constructor body runs, which then fills the task from
    // the profile and makes the settings from both. Choose works on these same members, so one
    // call builds on what the call before it left.
    TFormat profile = Mp4Profile();
    TTree task = VideoSource();
    BuilderSettings settings;

    ShownProfile()
    {
        panel::ApplyProfile(task, profile, 0);
        settings = run::SettingsForProfile(profile, task, { "/out/", "/prog/Merge/" });
    }
    std::vector<std::string> Choose(const run::PanelChoices& choices)
    {
        return run::ApplyPanelChoices(task, settings, profile, choices);
    }
};

TEST(TaskSetup, PanelTextsAsThePanelReadsThem)
{
    ShownProfile shown;
    // References, so the checks below see what Choose changes inside shown.
    TTree& task = shown.task;
    BuilderSettings& settings = shown.settings;
    run::PanelChoices choices;
    choices.resolution = "1280*720";
    choices.videoBitRate = "1500 kbps";
    choices.audioBitRate = "96 kbps";
    choices.frameRate = "29.97 fps";
    choices.sampleRate = "22050 Hz";
    choices.channels = "1 Channel Mono";
    choices.volume = "200";
    choices.norm = "Pal";
    choices.subtitle = "Disable";
    choices.vbrLevel = "Medium";
    EXPECT_TRUE(shown.Choose(choices).empty());
    EXPECT_EQ(task.TargetWidth, 1280);
    EXPECT_EQ(task.TargetHeight, 720);
    EXPECT_EQ(settings.VideoSizeIndex, 2);
    // The number before "kbps" is multiplied by 1000: 1500 becomes 1500000, and 96 becomes 96000
    // for the sound.
    EXPECT_EQ(task.VideoBitRate, 1500000);
    EXPECT_EQ(task.AudioBitRate, 96000);
    EXPECT_DOUBLE_EQ(task.FrameRate, 29.97);
    EXPECT_EQ(task.SampleRate, 22050);
    EXPECT_EQ(task.Channels, 1);
    EXPECT_EQ(task.Volume, 200);
    EXPECT_EQ(settings.NormText, "Pal");
    EXPECT_EQ(settings.SubtitleIndex, 1);
    EXPECT_TRUE(settings.VbrChecked);
    EXPECT_EQ(settings.VbrLevel, 1);

    // Emptied first, so the second call carries two choices and no leftovers. The task still holds
    // the first call's values, so the checks show 1280 going back to 640 and volume 200 going back
    // to -1.
    choices = {};
    choices.resolution = "Smart Fit";
    choices.volume = "Keep original";
    shown.Choose(choices);
    EXPECT_EQ(task.TargetWidth, 640);
    EXPECT_EQ(task.Volume, -1);
    EXPECT_EQ(settings.VideoSizeIndex, 0);
}

TEST(TaskSetup, TextsThePanelCannotShowAreReportedAndChangeNothing)
{
    ShownProfile shown;
    TTree& task = shown.task;
    BuilderSettings& settings = shown.settings;
    run::PanelChoices choices;
    choices.videoBitRate = "fast";
    choices.volume = "300";
    choices.aspect = "5:4";
    choices.vbrLevel = "Extreme";
    choices.sampleRate = "44.1 kHz"; // not 44 Hz
    // A copy, not a reference: task refers to the record that Choose may change, so a reference
    // would compare the record with itself.
    const TTree before = task;
    // One message for each of the five bad texts, so a bad text does not stop the check of the
    // others.
    EXPECT_EQ(shown.Choose(choices).size(), 5u);
    EXPECT_EQ(task.VideoBitRate, before.VideoBitRate);
    EXPECT_EQ(task.SampleRate, before.SampleRate);
    EXPECT_EQ(task.Volume, -1);
    EXPECT_FALSE(settings.VbrChecked);
}

// A target that writes one size whatever the task asks for refuses a size
// the profile does not list instead of quietly writing its own; an entry of
// the profile's list is taken as the panel takes it.
TEST(TaskSetup, SizesATargetCannotWriteAreReported)
{
    // A refused row must give one message holding both its problem text and the size asked for.
    // The ".mp4" row shows that a target without a fixed size takes 355*201 although the profile
    // does not list it, and the ".dvd" rows show the fixed size following the norm.
    const struct {
        const char* extension;
        const char* norm; // nullptr: the profile's
        const char* size;
        const char* problem; // nullptr: accepted
    } cases[] = {
        { ".ipod", nullptr, "355*201", "always writes 320*240 pictures" },
        { ".psp", nullptr, "1920*1080", "always writes 320*240 pictures" },
        { ".psp", nullptr, "Smart Fit", nullptr },
        { ".ipod", nullptr, "320*240", nullptr },
        { ".dvd", "Ntsc", "720*576", "always writes 720*480 pictures" },
        { ".dvd", "Ntsc", "720*480", nullptr },
        { ".vcd", "Pal", "352*288", nullptr },
        { ".mp4", nullptr, "355*201", nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.extension) + " " + c.size);
        ShownProfile shown;
        // Set after the profile is shown, so each row keeps the MP4 profile's size list and its
        // 320*240 and differs in the target alone. The fresh ShownProfile keeps one row's norm
        // from reaching the next.
        shown.task.OutputExt = c.extension;
        run::PanelChoices choices;
        choices.resolution = c.size;
        if (c.norm)
            choices.norm = c.norm;
        const auto problems = shown.Choose(choices);
        if (!c.problem) {
            // The streamed text is evaluated just when the check fails, that is when problems has
            // a first entry, so front() is not called on an empty list.
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            // Asserted, since front() below needs an entry. A failure here ends the whole test,
            // and later rows are not run.
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
            EXPECT_NE(problems.front().find(c.size), std::string::npos) << problems.front();
        }
    }
}

TEST(TaskSetup, ClipRange)
{
    TTree task = VideoSource();
    BuilderSettings settings;
    // A result that tests true means the clip was refused. The end asked for, 20'000'000, lies
    // past the duration of 10'000'000, which shortens the clip but does not refuse it.
    EXPECT_FALSE(run::ApplyClip(task, settings, { 2'000'000, 20'000'000, ClipMode::Speed }));
    EXPECT_TRUE(task.ClipOn);
    EXPECT_EQ(task.ClipStart, 2'000'000);
    EXPECT_EQ(task.ClipEnd, 10'000'000); // held to the source's length
    EXPECT_EQ(settings.Clip, ClipMode::Speed);

    TTree other = VideoSource();
    // The start 12'000'000 lies past the source's end, so no clip is left to make and the task
    // keeps its clip switched off.
    EXPECT_TRUE(run::ApplyClip(other, settings, { 12'000'000, std::nullopt, ClipMode::Accuracy }));
    EXPECT_FALSE(other.ClipOn);
}

} // namespace
