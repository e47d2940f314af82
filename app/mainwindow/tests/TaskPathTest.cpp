// The windows and the command-line converter make the same task: for every
// shipped profile and a table of panel choices, the one prepare path is run
// twice, once with what the windows give it (a row whose boxes were set in
// the output settings panel, and the boxes as they stand) and once with
// what the converter gives it (a probed source and the same texts as its
// arguments), and both give the same option texts, word for word. The
// windows run in English and in each shipped language: the boxes show their
// words translated, and what they give the task stays the same.

#include "BoxEntries.h"
#include "FakeMediaLookup.h"
#include "FitSizeEntry.h"
#include "ListedSource.h"
#include "OptionBuilder.h"
#include "OutputSettings.h"
#include "PanelRules.h"
#include "ProfileCatalog.h"
#include "ProgramFolder.h"
#include "TaskSetup.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

namespace tessaly {
namespace {

using panel::PanelBox;
using panel::PanelChoices;

// The last of a profile's choices for a box, where it lists any.
std::optional<std::string> LastOf(const std::string& choices)
{
    const auto entries = panel::SplitProfileList(choices);
    return entries.empty() ? std::nullopt : std::optional(entries.back());
}

struct ChoiceCase {
    const char* name;
    std::function<PanelChoices(const TFormat&)> choose;
};

const ChoiceCase kChoiceCases[] = {
    { "as the profile shows it", [](const TFormat&) { return PanelChoices {}; } },
    { "the last entry of every profile box",
        [](const TFormat& profile) {
            return PanelChoices { .resolution = LastOf(profile.Resolutions),
                .videoBitRate = LastOf(profile.VideoBitrates),
                .frameRate = LastOf(profile.FrameRates),
                .videoEncoder = LastOf(profile.VideoEnclist),
                .channels = LastOf(profile.ChannelList),
                .audioEncoder = LastOf(profile.AudioEnclist),
                .audioBitRate = LastOf(profile.AudioBitrates),
                .sampleRate = LastOf(profile.SampleRates) };
        } },
    { "the fixed boxes",
        [](const TFormat&) {
            return PanelChoices { .aspect = "16:9", .norm = "Ntsc", .volume = "50", .subtitle = "Disable" };
        } },
    // An audio profile has no video bit-rate box.
    { "constant quality",
        [](const TFormat& profile) {
            return profile.Width == 0 ? PanelChoices {} : PanelChoices { .videoBitRate = "Quality: Good (CRF 22)" };
        } },
    { "a size to fit",
        [](const TFormat& profile) {
            return profile.Width == 0 ? PanelChoices {} : PanelChoices { .videoBitRate = "Fit to size: 25 MB" };
        } },
    { "VBR with the source's size",
        [](const TFormat& profile) {
            PanelChoices choices { .norm = "Pal", .volume = "Keep original", .vbrLevel = "Lowest" };
            if (const auto first = panel::SplitProfileList(profile.Resolutions); !first.empty())
                choices.resolution = first.front();
            return choices;
        } },
};

struct Options {
    std::string input;
    std::string output;
    std::string target;
    std::string firstPass;
};

Options Build(TTree task, const BuilderSettings& settings)
{
    const FakeMediaLookup media(false, 4);
    BuilderState state;
    const TInputOptions input = BuildInputOptions(task, settings);
    const TOutputOptions output = BuildOutputOptions(task, settings, media, state);
    return { input.OptionText, output.OptionText, output.TargetFile, output.FirstPassOptionText };
}

// The program's translation into language installed for as long as it
// lives; nothing for English.
class PanelLanguage {
public:
    explicit PanelLanguage(const std::string& language)
    {
        if (language == "en")
            return;
        installed_ = translator_.load(QString::fromStdString(std::string(TRANSLATIONS_FOLDER) + "/tessaly_" + language))
            && QCoreApplication::installTranslator(&translator_);
        EXPECT_TRUE(installed_) << language;
    }
    ~PanelLanguage()
    {
        if (installed_)
            QCoreApplication::removeTranslator(&translator_);
    }
    PanelLanguage(const PanelLanguage&) = delete;
    PanelLanguage& operator=(const PanelLanguage&) = delete;

private:
    QTranslator translator_;
    bool installed_ = false;
};

class TaskPathTest : public ::testing::TestWithParam<std::string> {
protected:
    TaskPathTest()
    {
        const auto loaded = profiles::LoadCatalog(CATALOG_FIXTURE);
        EXPECT_TRUE(loaded.ok()) << loaded.error.describe();
        catalog = loaded.profiles;
        folders = run::FoldersFor(outputFolder.path().toStdString(), settings::ProgramFolder("/opt/tessaly"));
    }

    // Picks text in the panel's box as a user would; false when the box
    // does not offer it.
    bool Pick(PanelBox box, const std::string& text)
    {
        if (box == PanelBox::VbrLevel) {
            panelBoxes.VBR_CHECK.setChecked(true);
            settings.VBR_CHECKClick();
        }
        QComboBox& combo = panelBoxes.Box(box);
        // A size to fit is typed into the dialog "Fit to size…" opens.
        const auto size = box == PanelBox::VideoBitRate ? panel::FitSizeOfText(text) : std::nullopt;
        if (size)
            settings.SetHooks({ .askFitSize = [size](std::int64_t) { return size; } });
        const int index = panel::EntryIndexOf(combo, size ? panel::kFitToSizeEntry : text);
        if (index < 0)
            return false;
        if (combo.itemText(index) != combo.itemData(index).toString())
            ++translatedPicks;
        combo.setCurrentIndex(index);
        return true;
    }

    // The task as the windows make it: a new row takes the profile, the
    // boxes are set one by one, and the start prepares the row with the
    // panel's boxes. Nothing when a choice is not among the boxes' entries.
    std::optional<Options> ThroughThePanel(int profileIndex, const PanelChoices& choices)
    {
        // The boxes a profile does not fill keep what the last task chose;
        // each case starts from their first entries.
        list.Model().Clear();
        for (QComboBox* box : { &panelBoxes.AspectRatio, &panelBoxes.Audio_Volume, &panelBoxes.Subtitle })
            box->setCurrentIndex(0);
        panelBoxes.VBR_CHECK.setChecked(false);
        const QModelIndex row = list.Model().AddTask(source);
        list.SelectOnly(row);
        settings.ShowProfile(profileIndex);
        for (const panel::PanelBoxRow& box : panel::kPanelBoxes)
            if (const auto& text = choices.*box.choice; text && !Pick(box.box, *text))
                return std::nullopt;
        const TFormat* shown = settings.ShownProfile();
        EXPECT_NE(shown, nullptr);
        TFormat shownCopy = *shown;
        const run::PreparedTask prepared = run::PrepareTask({ .origin = run::TaskOrigin::PanelRow,
            .source = &list.Model().Record(row),
            .profile = &shownCopy,
            .profileIndex = profileIndex,
            .choices = panelBoxes.Choices(),
            .folders = folders });
        return Build(prepared.task, prepared.settings);
    }

    // The task as tessaly-convert makes it from the same texts.
    std::optional<Options> AsArguments(int profileIndex, const PanelChoices& choices)
    {
        TFormat profile = catalog[static_cast<std::size_t>(profileIndex)];
        const run::PreparedTask prepared = run::PrepareTask({ .origin = run::TaskOrigin::ProbedFile,
            .source = &source,
            .profile = &profile,
            .profileIndex = profileIndex,
            .choices = choices,
            .folders = folders });
        EXPECT_TRUE(prepared.problems.empty()) << prepared.problems.front();
        if (prepared.profileRefused)
            return std::nullopt;
        return Build(prepared.task, prepared.settings);
    }

    // Before the panel, whose fixed boxes show their words from the start.
    PanelLanguage language { GetParam() };
    // Picked entries whose words the panel showed translated.
    int translatedPicks = 0;
    QTemporaryDir outputFolder;
    run::TaskFolders folders;
    TTree source = testing::ListedSourceRecord({ "/home/user/Videos/holiday.mp4" }, 1);
    QWidget window;
    tasklist::TaskList list;
    panel::OutputSettingsPanel panelBoxes { &window };
    std::vector<TFormat> catalog;
    HeldFlag panelUpdating;
    panel::OutputSettings settings { list, panelBoxes, catalog, panelUpdating };
};

TEST_P(TaskPathTest, ThePanelAndTheConverterGiveTheSameOptions)
{
    ASSERT_FALSE(catalog.empty());
    int compared = 0;
    for (std::size_t index = 0; index < catalog.size(); ++index) {
        const int profileIndex = static_cast<int>(index);
        for (const ChoiceCase& choice : kChoiceCases) {
            const PanelChoices choices = choice.choose(catalog[index]);
            const auto cli = AsArguments(profileIndex, choices);
            const auto gui = ThroughThePanel(profileIndex, choices);
            if (!cli || !gui)
                continue;
            const std::string what = catalog[index].Name + ", " + choice.name;
            EXPECT_EQ(gui->input, cli->input) << what;
            EXPECT_EQ(gui->output, cli->output) << what;
            EXPECT_EQ(gui->target, cli->target) << what;
            EXPECT_EQ(gui->firstPass, cli->firstPass) << what;
            ++compared;
        }
    }
    // Every profile suits the video source, and every case can be picked.
    EXPECT_EQ(compared, static_cast<int>(catalog.size() * std::size(kChoiceCases)));
    // The cases pick words ("Keep original", "Disable", "Lowest"), so a
    // language that kept them English would not be tested here.
    if (GetParam() != "en") {
        EXPECT_GT(translatedPicks, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TaskPathTest, ::testing::Values("en", "de", "fr", "es", "pt_BR", "zh_CN"),
    [](const ::testing::TestParamInfo<std::string>& language) { return language.param; });

} // namespace
} // namespace tessaly
