// Adding files, folders and drops through the real prober on generated
// media: rows, TaskIds, selection in turn, the profile applied, skipped
// files, the probe left closed.

#include "SourceAdder.h"
#include "OutputSettings.h"

#include "EngineLibrary.h"
#include "MediaFixtures.h"
#include "TestProfile.h"
#include "language/UiLanguage.h"

#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <malloc.h>

#include <fstream>

namespace tessaly::sources {
namespace {

// The folder is built on the first call and kept for the rest of the process, so the tests here
// share one set of files. A test that writes into it has to take its own file away again. If
// building throws, the static stays uninitialised and the next call tries again.
const std::filesystem::path& FixtureFolder()
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path made = testing::freshTestFolder("source-adder");
        std::string error;
        for (const char* name : { "mp4", "wav", "video-only" }) {
            const testing::FixtureSpec& spec = testing::standardFixture(name);
            // The file name is the spec's name plus its extension, which is where names such as
            // mp4.mp4 in the tests come from. A failure throws, so that no test runs on a
            // half-filled folder.
            if (!testing::writeFixture(spec, made / (spec.name + spec.extension), error))
                throw std::runtime_error(error);
        }
        // The extension is that of a media file but the content is not, so the file gets past a
        // choice by name and fails only when it is opened. The temporary stream closes at the end
        // of this statement, which puts the text on disk before the folder is used.
        std::ofstream(made / "broken.avi") << "not a media file";
        return made;
    }();
    return folder;
}

QString Fixture(const char* fileName)
{
    return QString::fromStdString((FixtureFolder() / fileName).string());
}

// The size is given as -1, -1 rather than as one of the listed sizes, yet a row made from the 320
// wide source is expected to end with a TargetWidth of 320.
TFormat VideoProfile()
{
    return testing::TestProfile(".mp4")
        .Name("MP4 Video")
        .SizeChoices("Smart Fit,320*240,640*480")
        .VideoRateChoices("512 kbps,1000 kbps", "25 fps,30 fps")
        .AudioRateChoices("128 kbps", "44100 Hz", "2 Channels Stereo")
        .Size(-1, -1)
        .VideoRates(1000000, 25)
        .AudioRates(128000, 44100, 2);
}

class SourceAdderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine is bound before any file is added, since the probe works through it.
        engine::EngineLibrary::instance().bindLinked(TessalyEngineApi());
        FixtureFolder();
        settings.SetHooks({ .enableAdvanced = [this](bool on) { advancedEnabled = on; } });
        // These hooks close the circle between adder and settings: the adder asks for the current
        // profile, which here is index 0 of a one-entry catalog, and passes selection changes on
        // to Tree1Change, which refills the panel. The designated names must stay in the order the
        // hook struct declares them.
        adder.SetHooks({
            .enableAddButtons = [this](bool on) { addButtonsEnabled.push_back(on); },
            .hideStartPicture = [this] { startPictureHidden = true; },
            .setTotalTime = [this](const QString& text) { totalTime = text; },
            .appendLog = [this](const QString& line) { log << line; },
            .reportSkipped = [this](const QStringList& skipped) { reports.push_back(skipped); },
            .reportNothingFound = [this](const QString& folder) { nothingFound << folder; },
            .applyCurrentProfile = [this] { settings.ShowProfile(0); },
            .selectionChanged = [this](const QModelIndex& row) { settings.Tree1Change(row); },
            .focusList = [this] { ++focusRequests; },
        });
        // This listens to the selection model itself and not to the adder's hook, so it notes each
        // change of the current row even where the adder holds back selectionChanged.
        QObject::connect(&list.Selection(), &QItemSelectionModel::currentChanged,
            [this](const QModelIndex& row) { selectedInTurn.push_back(list.Model().Record(row).TaskId); });
    }

    // Members are built in the order written and destroyed in reverse. The window must therefore
    // come before the panel that takes it as parent, and the list, panel, catalog and flag before
    // the settings and the adder that are given them.
    QWidget window;
    tasklist::TaskList list;
    panel::OutputSettingsPanel panelBoxes { &window };
    std::vector<TFormat> catalog { VideoProfile() };
    // One flag is shared by the settings and the adder. The tests check that it is clear again
    // after an add.
    HeldFlag panelUpdating;
    TaskIdSource taskIds;
    panel::OutputSettings settings { list, panelBoxes, catalog, panelUpdating };
    engine::TFFDecoder probe;
    SourceAdder adder { list, probe, taskIds, panelUpdating };

    bool advancedEnabled = false;
    // Each call is kept, not just the last state, so a test can tell one switch off and on for a
    // whole batch from a switch for each file.
    std::vector<bool> addButtonsEnabled;
    bool startPictureHidden = false;
    QString totalTime;
    QStringList log;
    std::vector<QStringList> reports;
    QStringList nothingFound;
    int focusRequests = 0;
    std::vector<int> selectedInTurn;
};

TEST_F(SourceAdderTest, ThreeFilesAreSelectedInTurnAndTakeTheProfile)
{
    // The result counts the rows added, not the files passed in.
    EXPECT_EQ(adder.AddFiles({ Fixture("mp4.mp4"), Fixture("video-only.mp4"), Fixture("wav.wav") }), 3);
    ASSERT_EQ(list.Model().TopLevelCount(), 3);
    EXPECT_EQ(selectedInTurn, (std::vector<int> { 0, 1, 2 }));
    EXPECT_EQ(list.FirstSelected(), list.Model().TopLevel(2));
    EXPECT_FALSE(panelUpdating.IsSet());
    EXPECT_EQ(addButtonsEnabled, (std::vector<bool> { false, true }));
    EXPECT_TRUE(startPictureHidden);
    // The hook overwrites totalTime, so only the last text sent is checked here.
    EXPECT_EQ(totalTime, "00:00:02.000");
    EXPECT_EQ(focusRequests, 1);

    const TTree& first = list.Model().Record(list.Model().TopLevel(0));
    EXPECT_EQ(first.Caption, "mp4.mp4");
    EXPECT_EQ(first.DurationText, "00:00:02");
    EXPECT_TRUE(first.HasVideo && first.HasAudio);
    EXPECT_EQ(first.SourceWidth, 320);
    EXPECT_EQ(first.SourceVideoCodec, "h264");
    EXPECT_EQ(first.SourceAudioCodec, "aac");
    EXPECT_DOUBLE_EQ(first.SourceFrameRate, 25.0);
    EXPECT_EQ(first.ProfileName, "MP4 Video");
    EXPECT_EQ(first.State, TaskState::Ready);
    EXPECT_EQ(first.TargetWidth, 320);

    // The audio file cannot take a video profile.
    const TTree& third = list.Model().Record(list.Model().TopLevel(2));
    EXPECT_FALSE(third.HasVideo);
    EXPECT_EQ(third.SourceWidth, -1);
    EXPECT_EQ(third.ProfileName, "---");
    EXPECT_EQ(third.State, TaskState::None);
    // The panel shows the selected third row: no profile, so empty boxes
    // (applying the profile still ends with the Advanced button enabled).
    EXPECT_EQ(panelBoxes.Video_size.count(), 0);
    EXPECT_EQ(panelBoxes.audio_quality.count(), 0);
    EXPECT_EQ(probe.ProbeReport(), "") << "the probe is closed after every file";
}

TEST_F(SourceAdderTest, UnreadableFilesAreSkippedAndTheSameFileAddsTwice)
{
    EXPECT_EQ(adder.AddFiles({ Fixture("mp4.mp4"), Fixture("broken.avi"), Fixture("mp4.mp4") }), 2);
    ASSERT_EQ(list.Model().TopLevelCount(), 2);
    EXPECT_EQ(list.Model().Record(list.Model().TopLevel(0)).TaskId, 0);
    EXPECT_EQ(list.Model().Record(list.Model().TopLevel(1)).TaskId, 1);
    // The broken file stood between the two good ones and used up no TaskId: the rows have 0 and
    // 1, and two were issued.
    EXPECT_EQ(taskIds.Issued(), 2);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains("broken.avi"));
    // The user hears of it once, by name and with a reason.
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_EQ(reports[0].size(), 1);
    EXPECT_TRUE(reports[0][0].startsWith("broken.avi: ")) << reports[0][0].toStdString();
    EXPECT_GT(reports[0][0].size(), QStringLiteral("broken.avi: ").size());
    EXPECT_FALSE(reports[0][0].contains(Fixture("broken.avi"))) << "named once, without its folder";
    adder.AddFiles({ Fixture("mp4.mp4") });
    EXPECT_EQ(reports.size(), 1u) << "an add that skipped nothing says nothing";
    // The panel shows the last row with its profile.
    EXPECT_TRUE(advancedEnabled);
    EXPECT_EQ(panelBoxes.Video_size.currentText(), "Smart Fit");
}

// The notice speaks the windows' language around the file's name and the
// libraries' own words; the log keeps the prober's English.
TEST_F(SourceAdderTest, InGermanTheNoticeSaysWhyInGermanAndTheLogStaysEnglish)
{
    platform::InstalledLanguage german;
    ASSERT_TRUE(german.Install(std::getenv("TESSALY_PROGRAM_DIR"), "de"));
    // Within this test the name list means this path and hides the fixture's task list.
    const std::filesystem::path list = FixtureFolder() / "list.m3u8";
    std::ofstream(list) << "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\npart.mp4\n";
    EXPECT_EQ(adder.AddFiles({ QString::fromStdString(list.string()), Fixture("broken.avi") }), 0);
    ASSERT_EQ(reports.size(), 1u);
    // One call carries both files in the order they were passed. The first reason is translated;
    // the second is the media library's own wording and is the same in the notice and the log. The
    // notice gives bare file names, the log full paths.
    EXPECT_EQ(reports[0],
        (QStringList { QString::fromUtf8("list.m3u8: ist eine Liste anderer Quellen (hls) und wird nicht geöffnet"),
            QStringLiteral("broken.avi: Invalid data found when processing input") }));
    EXPECT_EQ(log,
        (QStringList { QString::fromStdString(list.string() + ": is a list of other inputs (hls), which is not opened"),
            Fixture("broken.avi") + QStringLiteral(": Invalid data found when processing input") }));
    // The fixture folder outlives this test, so the extra file is removed from it.
    std::filesystem::remove(list);
}

// Files are chosen by extension, not content: UPPER.MP4 is taken despite its capitals, while
// skipped.m2ts is passed over without a log line although it holds the same media. The one log
// line is for broken.avi, which was tried and failed, and inner.wav is left out because subfolders
// were not asked for.
TEST_F(SourceAdderTest, FolderTakesItsOwnMediaFilesOnly)
{
    const std::filesystem::path folder = testing::freshTestFolder("source-adder-folder");
    std::filesystem::copy_file(FixtureFolder() / "mp4.mp4", folder / "UPPER.MP4");
    std::filesystem::copy_file(FixtureFolder() / "mp4.mp4", folder / "skipped.m2ts");
    std::filesystem::copy_file(FixtureFolder() / "broken.avi", folder / "broken.avi");
    std::filesystem::create_directories(folder / "sub");
    std::filesystem::copy_file(FixtureFolder() / "wav.wav", folder / "sub" / "inner.wav");

    EXPECT_EQ(adder.AddFolder(QString::fromStdString(folder.string())), 1);
    ASSERT_EQ(list.Model().TopLevelCount(), 1);
    EXPECT_EQ(list.Model().Record(list.Model().TopLevel(0)).Caption, "UPPER.MP4");
    EXPECT_EQ(log.size(), 1);
    EXPECT_FALSE(panelUpdating.IsSet());
    // The selection-change handler ran for the last row once adding ended.
    EXPECT_TRUE(advancedEnabled);
    EXPECT_EQ(panelBoxes.Video_size.currentText(), "Smart Fit");
}

TEST_F(SourceAdderTest, DroppedFilesAndFoldersAreAdded)
{
    const std::filesystem::path folder = testing::freshTestFolder("source-adder-drop");
    std::filesystem::copy_file(FixtureFolder() / "wav.wav", folder / "tone.wav");
    std::filesystem::copy_file(FixtureFolder() / "broken.avi", folder / "broken.avi");
    // The two rows are mp4.mp4 and tone.wav. broken.avi is met twice, once directly and once
    // inside the folder, which makes the two entries in the single report below.
    EXPECT_EQ(
        adder.AddDropped({ Fixture("mp4.mp4"), Fixture("broken.avi"), QString::fromStdString(folder.string()) }), 2);
    ASSERT_EQ(list.Model().TopLevelCount(), 2);
    EXPECT_EQ(list.Model().Record(list.Model().TopLevel(1)).Caption, "tone.wav");
    // Files and folders of one drop are one report.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].size(), 2);
}

TEST_F(SourceAdderTest, CancelledDialogsAddNothing)
{
    struct Cancelling : SourcePicker {
        // An empty optional is how a picker says that the user cancelled.
        std::optional<QStringList> PickFiles(QWidget*) override { return std::nullopt; }
        std::optional<PickedFolder> PickFolder(QWidget*) override { return std::nullopt; }
    };
    adder.UsePicker(std::make_unique<Cancelling>());
    adder.LumoButton_addClick(&window);
    adder.N34531Click(&window);
    EXPECT_EQ(list.Model().TopLevelCount(), 0);
    // A cancelled dialog ends the click before an add begins, so the buttons are not even switched
    // off and on.
    EXPECT_TRUE(addButtonsEnabled.empty());
}

// Add Folder as the dialog answers it: sorted by name, subfolders when the
// box is ticked, and a word when there is nothing to add.
TEST_F(SourceAdderTest, AddFolderSortsTakesSubfoldersAndSaysWhenNothingIsThere)
{
    struct Picking : SourcePicker {
        PickedFolder picked;
        std::optional<QStringList> PickFiles(QWidget*) override { return std::nullopt; }
        std::optional<PickedFolder> PickFolder(QWidget*) override { return picked; }
    };
    const std::filesystem::path folder = testing::freshTestFolder("source-adder-folder");
    std::filesystem::create_directories(folder / "more");
    std::filesystem::create_directories(folder / "empty");
    std::filesystem::copy_file(FixtureFolder() / "wav.wav", folder / "b.wav");
    std::filesystem::copy_file(FixtureFolder() / "mp4.mp4", folder / "A.mp4");
    std::filesystem::copy_file(FixtureFolder() / "wav.wav", folder / "more" / "c.wav");
    auto picker = std::make_unique<Picking>();
    // The reference is taken before ownership moves to the adder. Moving the pointer leaves the
    // object where it is, so later changes to picked are what the next click receives.
    Picking& answers = *picker;
    adder.UsePicker(std::move(picker));
    const auto captions = [this] {
        std::vector<std::string> names;
        for (int row = 0; row < list.Model().TopLevelCount(); ++row)
            names.push_back(list.Model().Record(list.Model().TopLevel(row)).Caption);
        return names;
    };

    answers.picked = { QString::fromStdString(folder.string()), false };
    adder.N34531Click(&window);
    // b.wav was copied before A.mp4, so this order comes from sorting and not from the order of
    // creation.
    EXPECT_EQ(captions(), (std::vector<std::string> { "A.mp4", "b.wav" }));
    list.Model().Clear();
    answers.picked.includeSubfolders = true;
    adder.N34531Click(&window);
    EXPECT_EQ(captions(), (std::vector<std::string> { "A.mp4", "b.wav", "c.wav" }));
    EXPECT_TRUE(nothingFound.isEmpty());

    answers.picked = { QString::fromStdString((folder / "empty").string()), true };
    adder.N34531Click(&window);
    EXPECT_EQ(nothingFound, QStringList { answers.picked.folder });
    // The three rows of the previous add are still there; finding nothing neither adds nor clears.
    EXPECT_EQ(list.Model().TopLevelCount(), 3);
}

// A row holds its record and nothing of the probe: no report text, picture
// or decoder stays behind per added file. Heap figures, read with freed
// blocks returned, so the sanitizer builds (their own allocator) skip it.
TEST_F(SourceAdderTest, ARowCostsItsRecordAndNoPictureOrDecoder)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own books";
#endif
    // The figure is turned into a double so that a heap that shrank gives a negative difference
    // instead of wrapping round as an unsigned one.
    const auto heapInUse = [] {
        malloc_trim(0);
        return static_cast<double>(mallinfo2().uordblks);
    };
    const QString sources[] = { Fixture("mp4.mp4"), Fixture("wav.wav"), Fixture("video-only.mp4") };
    const auto addRows = [&](int count) {
        // An ASSERT inside the lambda leaves only the lambda, not the test, so the row count is
        // checked again after the measurement.
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(adder.AddFiles({ sources[i % 3] }), 1);
    };
    // Six rows take each source twice before the baseline is read, so memory that is allocated
    // once on first use is not charged to the measured rows.
    addRows(6);
    const double before = heapInUse();
    const int measured = 60;
    addRows(measured);
    // If the heap grew by 3,072,000 bytes over the 60 rows, this gives 51,200 bytes or 50 KB a
    // row. The recording vectors of the fixture grow too and are counted, but they add only a few
    // bytes a row.
    const double perRowKb = (heapInUse() - before) / measured / 1024.0;
    EXPECT_EQ(list.Model().TopLevelCount(), 6 + measured);
    EXPECT_LT(perRowKb, 100.0) << "each added row keeps " << perRowKb << " KB";
}

TEST(SourcePicker, DialogsStartInTheRememberedFolderElseTheFirstOne)
{
    const std::filesystem::path folder = testing::freshTestFolder("source-picker-start");
    const QString there = QString::fromStdString(folder.string());
    // This folder is never created, so it stands for one that has been deleted since it was
    // remembered.
    const QString gone = QString::fromStdString((folder / "gone").string());
    EXPECT_EQ(StartFolder(there, gone), there);
    EXPECT_EQ(StartFolder(gone, there), there) << "a remembered folder that went is forgotten";
    EXPECT_EQ(StartFolder({}, there), there);
    EXPECT_EQ(StartFolder({}, gone), QDir::homePath());
}

} // namespace
} // namespace tessaly::sources
