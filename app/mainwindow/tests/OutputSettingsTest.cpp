// The panel on a window over a task list: applying profiles, showing the
// selected task, writing box changes into the selected tasks, and the
// mirroring with the profile dialog's twin boxes.

#include "OutputSettings.h"
#include "TestProfile.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tessaly::panel {
namespace {

// Builds a catalogue entry whose width selects its kind: 0 makes an audio profile without size or
// video rate choices, -1 leaves the size to the source, and a positive width fixes it. No encoder
// choices are set, which the Smart Fit tests rely on.
TFormat Profile(const std::string& name, int width, int height)
{
    testing::TestProfile profile(width == 0 ? ".mp3" : ".mp4");
    profile.Name(name)
        .Size(width, height)
        .AudioRateChoices("96 kbps,128 kbps", "22050 Hz,44100 Hz", "1 Channel Mono,2 Channels Stereo")
        .VideoRates(1000000, 25)
        .AudioRates(128000, 44100, 2)
        .Norm(1);
    if (width != 0)
        profile.SizeChoices("Smart Fit,640*480,1280*720").VideoRateChoices("512 kbps,1000 kbps", "25 fps,29.97 fps");
    return profile;
}

// A task as it stands before any profile is applied: index -1 and the name "---". The length is
// one minute in microseconds, which keeps the estimated size easy to work out. A source without
// video has -1 for its width and height.
TTree Source(const std::string& caption, bool hasVideo)
{
    TTree task;
    task.Caption = caption;
    task.HasVideo = hasVideo;
    task.HasAudio = true;
    task.SourceWidth = hasVideo ? 320 : -1;
    task.SourceHeight = hasVideo ? 240 : -1;
    task.Duration = 60'000'000;
    task.SourceBitRate = 800000;
    task.SourceAudioBitRate = 64000;
    task.SourceFrameRate = 30;
    task.ProfileIndex = -1;
    task.ProfileName = "---";
    task.State = TaskState::None;
    return task;
}

// Joins a real task list, panel and catalogue, with hooks in place of the main window. Tests
// select rows, apply a profile or change a box, then compare the boxes with the task records. The
// members that settings is built from are declared before it, so they exist when it is constructed
// and outlive it on destruction.
class OutputSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings.SetHooks({
            .enableAdvanced = [this](bool on) { advancedEnabled = on; },
            .previewTask = [this](const QModelIndex&) { return previewSucceeds; },
            .showProfileInBar = [this](int index) { profileInBar = index; },
        });
    }

    QModelIndex Add(const std::string& caption, bool hasVideo = true)
    {
        return list.Model().AddTask(Source(caption, hasVideo));
    }

    void Select(std::initializer_list<QModelIndex> rows)
    {
        QItemSelection selection;
        for (const QModelIndex& row : rows)
            selection.select(row, row);
        // Replaces the old selection in one step, so no empty selection comes in between, which
        // would clear the panel. The Rows flag widens each index to its whole row.
        list.Selection().select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    void Apply(int profile) { settings.ShowProfile(profile); }

    TTree& Record(const QModelIndex& row) { return list.Model().Record(row); }

    QWidget window;
    tasklist::TaskList list;
    OutputSettingsPanel panel { &window };
    // Tests apply profiles by position: 0 takes its size from the source, 1 is audio only, and 2
    // is fixed at 1280 by 720.
    std::vector<TFormat> catalog { Profile("MP4 Video", -1, -1), Profile("MP3 Audio", 0, 0),
        Profile("HD 720", 1280, 720) };
    HeldFlag panelUpdating;
    OutputSettings settings { list, panel, catalog, panelUpdating };
    bool advancedEnabled = false;
    bool previewSucceeds = true;
    int profileInBar = -1;
};

TEST_F(OutputSettingsTest, AudioProfileOnAVideoTaskEmptiesTheVideoBoxes)
{
    const QModelIndex task = Add("a.avi");
    Select({ task });
    Apply(0);
    // Shows that the boxes were filled first, so their being empty later is the work of the audio
    // profile.
    EXPECT_GT(panel.Video_size.count(), 0);
    Apply(1);
    EXPECT_EQ(Record(task).ProfileName, "MP3 Audio");
    EXPECT_EQ(Record(task).TargetWidth, 0);
    for (QComboBox* box : { &panel.Video_size, &panel.video_quality, &panel.Video_FrameRate, &panel.Video_Encoder })
        EXPECT_EQ(box->count(), 0) << box->objectName().toStdString();
    EXPECT_EQ(panel.audio_quality.currentText(), "128 kbps");
    EXPECT_EQ(panel.Audio_Encoder.currentText(), "Smart Fit");
    EXPECT_TRUE(advancedEnabled);
}

TEST_F(OutputSettingsTest, VideoProfileOnAudioTasksChangesNothing)
{
    const QModelIndex video = Add("v.avi");
    const QModelIndex audio1 = Add("a.mp3", false);
    const QModelIndex audio2 = Add("b.mp3", false);
    // The audio profile is applied to the video task first so that the boxes show something. The
    // refused profile must then leave that display alone as well as the two records.
    Select({ video });
    Apply(1);
    const QString shown = panel.audio_quality.currentText();

    Select({ audio1, audio2 });
    const TTree before1 = Record(audio1), before2 = Record(audio2);
    Apply(2);
    EXPECT_EQ(Record(audio1), before1);
    EXPECT_EQ(Record(audio2), before2);
    EXPECT_EQ(panel.audio_quality.currentText(), shown);
    EXPECT_EQ(panel.Video_size.count(), 0);
}

TEST_F(OutputSettingsTest, EmptyEncoderListShowsSmartFitFromThenOn)
{
    Select({ Add("v.avi") });
    Apply(2);
    EXPECT_EQ(panel.Video_Encoder.count(), 1);
    EXPECT_EQ(panel.Video_Encoder.currentText(), "Smart Fit");
    // The fallback entry is written into the catalogue's own profile, not just into the box, so
    // later uses of that profile find it there.
    EXPECT_EQ(catalog[2].VideoEnclist, "Smart Fit");
    EXPECT_EQ(panel.Video_size.currentText(), "1280*720");
}

TEST_F(OutputSettingsTest, ResolutionBoxSetsTheTargetSize)
{
    const QModelIndex task = Add("v.avi");
    Select({ task });
    Apply(2);
    // The box already shows 1280*720 after Apply, so another entry has to be chosen before picking
    // that size again counts as a change. Smart Fit takes the source's 320 by 240.
    panel.Video_size.setCurrentText("Smart Fit");
    EXPECT_EQ(Record(task).TargetWidth, 320);
    EXPECT_EQ(Record(task).TargetHeight, 240);
    panel.Video_size.setCurrentText("1280*720");
    EXPECT_EQ(Record(task).TargetWidth, 1280);
    EXPECT_EQ(Record(task).TargetHeight, 720);
    // Video and sound together are 1,000,000 + 128,000 bits a second. Over 60 seconds, divided by
    // 8, that makes 8,460,000 bytes, shown in decimal megabytes.
    EXPECT_EQ(Record(task).EstimatedSizeText, "8.46 MB");
}

TEST_F(OutputSettingsTest, FrameRateChangeRewritesTheCommonValuesOfEverySelectedTask)
{
    const QModelIndex a = Add("a.avi"), b = Add("b.avi"), c = Add("c.avi");
    for (const QModelIndex& row : { a, b, c }) {
        Select({ row });
        Apply(0);
    }
    // The records are edited directly, behind the panel's back, to give the tasks different sizes
    // and bit rates. The later change must not level these out.
    Record(b).TargetWidth = 640;
    Record(b).TargetHeight = 480;
    Record(c).VideoBitRate = 512000;
    Record(c).State = TaskState::Done;
    Select({ a, b, c });
    panel.AspectRatio.setCurrentText("16:9");
    panel.Audio_Volume.setCurrentText("200");
    panel.Video_FrameRate.setCurrentText("29.97 fps");

    // Target width and video bit rate expected for a, b and c in turn. These stay each task's own,
    // while frame rate, aspect, volume, norm, sample rate and channels become the same for all
    // three, and the finished task returns to Ready.
    const std::pair<int, std::int64_t> kept[] = { { 320, 1000000 }, { 640, 1000000 }, { 320, 512000 } };
    int i = 0;
    for (const QModelIndex& row : { a, b, c }) {
        const TTree& task = Record(row);
        EXPECT_DOUBLE_EQ(task.FrameRate, 29.97);
        EXPECT_EQ(task.AspectText, "16:9");
        EXPECT_EQ(task.Volume, 200);
        EXPECT_EQ(task.NormIndex, 1);
        EXPECT_EQ(task.SampleRate, 44100);
        EXPECT_EQ(task.Channels, 2);
        EXPECT_EQ(task.State, TaskState::Ready);
        EXPECT_EQ(task.TargetWidth, kept[i].first);
        EXPECT_EQ(task.VideoBitRate, kept[i].second);
        ++i;
    }
}

TEST_F(OutputSettingsTest, ReselectingShowsTheProfilesNormButTheTaskKeepsItsOwn)
{
    const QModelIndex a = Add("a.avi"), b = Add("b.avi");
    Select({ a });
    Apply(0);
    panel.Norm.setCurrentIndex(2);
    EXPECT_EQ(Record(a).NormIndex, 2);
    // Selecting another task and coming back makes the panel fill again. It then shows the
    // profile's norm, 1, and filling the box must not write that over the task's own 2.
    Select({ b });
    Select({ a });
    EXPECT_EQ(panel.Norm.currentIndex(), 1);
    EXPECT_EQ(Record(a).NormIndex, 2);
    EXPECT_EQ(profileInBar, 0);
}

TEST_F(OutputSettingsTest, SelectionChangesFillOrClearTheBoxes)
{
    const QModelIndex withProfile = Add("a.avi"), without = Add("b.avi");
    Select({ withProfile });
    Apply(0);
    // This size differs from what the profile gave the task, so seeing it after reselecting proves
    // that the box is filled from the record.
    Record(withProfile).TargetWidth = 1280;
    Record(withProfile).TargetHeight = 720;

    Select({ without });
    EXPECT_EQ(panel.Video_size.count(), 0);
    EXPECT_FALSE(advancedEnabled);
    Select({ withProfile });
    EXPECT_EQ(panel.Video_size.currentText(), "1280*720");
    EXPECT_TRUE(advancedEnabled);

    // Several selected keep what was shown; a failed preview too.
    Select({ withProfile, without });
    EXPECT_EQ(panel.Video_size.currentText(), "1280*720");
    // With a working preview this selection would empty the boxes, as it did above, so the
    // unchanged text shows that a failed preview stops the refill. The updating flag must be
    // released on that way out too.
    previewSucceeds = false;
    Select({ without });
    EXPECT_EQ(panel.Video_size.currentText(), "1280*720");
    EXPECT_FALSE(panelUpdating.IsSet());

    list.Selection().clearSelection();
    EXPECT_EQ(panel.Video_size.count(), 0);
    EXPECT_FALSE(advancedEnabled);
}

TEST_F(OutputSettingsTest, DialogTwinsFollowWithoutLooping)
{
    QComboBox Video_size1(&window), video_quality1(&window), audio_quality1(&window);
    settings.SetDialogBoxes(&Video_size1, &video_quality1, &audio_quality1);
    QObject::connect(&Video_size1, &QComboBox::currentIndexChanged, &settings,
        [this] { settings.Video_sizeChange(PanelBox::Resolution, BoxCopy::DialogTwin); });
    QObject::connect(&audio_quality1, &QComboBox::currentIndexChanged, &settings,
        [this] { settings.Video_sizeChange(PanelBox::AudioBitRate, BoxCopy::DialogTwin); });

    const QModelIndex task = Add("v.avi");
    Select({ task });
    Apply(0);
    Video_size1.addItems({ "Smart Fit", "640*480", "1280*720" });
    audio_quality1.addItems({ "96 kbps", "128 kbps" });

    // The spies start after the twins are filled, because adding entries to an empty combo box
    // selects the first one and signals. Of the two choices that follow, one is made on each side,
    // so each box should signal twice: once for its own choice and once for the mirrored one.
    QSignalSpy mainChanges(&panel.Video_size, &QComboBox::currentIndexChanged);
    QSignalSpy twinChanges(&Video_size1, &QComboBox::currentIndexChanged);
    panel.Video_size.setCurrentIndex(1);
    EXPECT_EQ(Video_size1.currentIndex(), 1);
    Video_size1.setCurrentIndex(2);
    EXPECT_EQ(panel.Video_size.currentIndex(), 2);
    EXPECT_EQ(Record(task).TargetWidth, 1280);
    EXPECT_EQ(mainChanges.size(), 2);
    EXPECT_EQ(twinChanges.size(), 2);

    audio_quality1.setCurrentIndex(0);
    EXPECT_EQ(panel.audio_quality.currentIndex(), 0);
    EXPECT_EQ(Record(task).AudioBitRate, 96000);
}

TEST_F(OutputSettingsTest, NothingIsWrittenWhileThePanelIsBeingFilled)
{
    const QModelIndex task = Add("v.avi");
    Select({ task });
    Apply(0);
    // The hold is kept in a named variable so that the flag stays set until the test ends. The box
    // itself still changes below, but the task keeps the profile's 25.
    const HeldFlag::Hold filling = panelUpdating.Set();
    panel.Video_FrameRate.setCurrentText("29.97 fps");
    EXPECT_DOUBLE_EQ(Record(task).FrameRate, 25);
}

TEST_F(OutputSettingsTest, VbrShowsItsBoxOverTheBitRate)
{
    Select({ Add("v.avi") });
    Apply(0);
    // A widget counts as visible only when its window is shown, so without this the check on
    // Vbr_value could not succeed.
    window.show();
    // Each heading starts a line of its own, after an empty one.
    const QStringList hintLines = panel.VBR_CHECK.toolTip().split('\n');
    EXPECT_EQ(hintLines.size(), 16);
    EXPECT_EQ(hintLines.front(), "What is VBR:");
    for (const char* heading : { "Advantages and disadvantages of VBR:", "Help Me Choose:" }) {
        const qsizetype at = hintLines.indexOf(heading);
        // Stricter than being found: indexOf gives -1 for a missing heading, and a heading at 0
        // would have no line before it to look at.
        ASSERT_GT(at, 0) << heading;
        EXPECT_EQ(hintLines[at - 1], "");
    }
    panel.VBR_CHECK.click();
    EXPECT_TRUE(panel.Vbr_value.isVisible());
    EXPECT_EQ(panel.Vbr_value.pos(), QPoint(290, 351));
    EXPECT_EQ(panel.video_quality.pos(), QPoint(290, 351));
    panel.VBR_CHECK.click();
    EXPECT_FALSE(panel.Vbr_value.isVisible());
}

TEST_F(OutputSettingsTest, ClearingThePanel)
{
    Select({ Add("v.avi") });
    Apply(0);
    settings.ClearPanel();
    // An emptied combo box has no current entry, which Qt reports as -1. Boxes filled from the
    // profile lose their entries, while fixed ones such as Norm keep theirs.
    EXPECT_EQ(panel.Video_size.currentIndex(), -1);
    EXPECT_EQ(panel.audio_quality.count(), 0);
    EXPECT_EQ(panel.Norm.count(), 3) << "the fixed boxes keep their entries";
    EXPECT_FALSE(advancedEnabled);
    EXPECT_FALSE(panelUpdating.IsSet());
}

} // namespace
} // namespace tessaly::panel
