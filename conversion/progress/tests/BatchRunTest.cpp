// A batch through the converter component: refused starts queue nothing and
// say why; the converter's events move rows and reach the main window.

#include "BatchRun.h"
#include "FakeMediaLookup.h"
#include "TFFDecoder.h"
#include "TFFEncoder.h"
#include "TaskListModel.h"
#include "language/UiLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace tessaly;

namespace {

// Stands in for the main window: it keeps what BatchRun reports so that a test can compare it
// afterwards, and gives fixed answers to the questions BatchRun may ask, so no test waits for a
// user.
class RecordingView : public progress::BatchRunView {
public:
    void Warn(const QString& text) override { warnings << text; }
    void ConversionFailed(const QString& text) override { failures << text; }
    void TrayProgress(int image, const QString& hint) override
    {
        // The image changes with each call, but an empty hint leaves the last text in place, so
        // trayHint holds the last hint that said something.
        trayImage = image;
        if (!hint.isEmpty())
            trayHint = hint;
    }
    bool InTray() const override { return false; }
    void TaskFinished() override { ++finished; }
    void BatchEnded() override { ++ended; }
    bool KeepSilentSources() override { return true; }
    void MergeFailed() override { ++mergeFailures; }

    QStringList warnings;
    QStringList failures;
    // The value before the first tray call; the refusal tests check that it is still there, which
    // shows that a refused start leaves the tray alone.
    int trayImage = -1;
    QString trayHint;
    int finished = 0;
    int ended = 0;
    int mergeFailures = 0;
};

TTree Row(std::int32_t id, const std::string& profile, TaskState state)
{
    TTree row;
    row.TaskId = id;
    row.ProfileName = profile;
    row.State = state;
    return row;
}

// Members are built in the order they stand here and destroyed in reverse. The run is made from
// the encoder, probe, list, state, lookup, view and line list, so it has to stay below them.
struct RunFixture : ::testing::Test {
    engine::TFFEncoder encoder;
    engine::TFFDecoder probe;
    tasklist::TaskListModel tasks;
    BuilderState state;
    FakeMediaLookup media { false, 2 };
    RecordingView view;
    tools::OldFilmLineList oldFilmLines;
    progress::BatchRun run { encoder, probe, tasks, state, media, view, oldFilmLines };
    std::filesystem::path temp = std::getenv("TESSALY_TEST_TMP") ? std::getenv("TESSALY_TEST_TMP") : "/tmp";

    void SetUp() override
    {
        std::filesystem::create_directories(temp);
        // TESSALY_PROGRAM_DIR has to be set for these tests, since a path cannot be made from a
        // null pointer.
        encoder.LoadEngine(std::filesystem::path(std::getenv("TESSALY_PROGRAM_DIR")) / "LibAV");
    }

    progress::StartRequest Request(const std::filesystem::path& folder, const std::filesystem::path& clip)
    {
        progress::StartRequest request;
        request.folders.output = folder.string();
        request.oldFilmClip = clip;
        return request;
    }
};

TEST_F(RunFixture, RefusedStartsSayWhyAndQueueNothing)
{
    tasks.AddTask(Row(1, "---", TaskState::None));
    tasks.AddTask(Row(2, "MP4", TaskState::Done));
    EXPECT_EQ(run.Queue(Request(temp / "no-such-folder", temp / "x")), progress::QueueOutcome::Refused);
    // The whole list is compared, so the missing folder must be the one thing reported, although
    // this test does not create the clip path either.
    EXPECT_EQ(view.warnings, QStringList { progress::MissingOutputFolderText() });

    // The folder exists this time, which leaves the clip as the reason to refuse. The earlier
    // warning is still in the list, so the next check looks at the last one.
    EXPECT_EQ(run.Queue(Request(temp, temp / "no-such-oldfilm.dat")), progress::QueueOutcome::Refused);
    EXPECT_EQ(view.warnings.back(), QStringLiteral("Can not find required files, please reinstall!"));
    EXPECT_EQ(encoder.QueuedTaskCount(), 0);
    EXPECT_EQ(view.trayImage, -1);
}

// The window's start refuses an encoder the container cannot hold with
// the warning that names both, and queues nothing.
// A row whose source is there and whose video encoder WebM cannot hold.
TTree UnusableEncoderRow(const std::filesystem::path& folder)
{
    TTree row = Row(3, "WebM Video (VP8)", TaskState::Ready);
    row.Caption = "clip.mp4";
    row.SourcePath = (folder / "clip.mp4").string();
    // One byte is enough to make the source exist. The temporary stream closes at the end of the
    // statement, so the file is written before Queue looks at the row.
    std::ofstream(row.SourcePath).put('x');
    row.OutputExt = ".webm";
    row.TargetWidth = row.TargetHeight = -1;
    row.VideoEncoder = "H264";
    return row;
}

TEST_F(RunFixture, AnUnusableEncoderIsWarnedOfAndQueuesNothing)
{
    const TTree row = UnusableEncoderRow(temp);
    tasks.AddTask(row);
    EXPECT_EQ(run.Queue(Request(temp, temp / "x")), progress::QueueOutcome::Refused);
    // An ASSERT rather than an EXPECT, because front() on an empty list is not allowed.
    ASSERT_EQ(view.warnings.size(), 1);
    EXPECT_EQ(view.warnings.front(),
        QStringLiteral("clip.mp4: The video encoder \"H264\" writes video that WEBM (.webm) files cannot hold."));
    EXPECT_EQ(encoder.QueuedTaskCount(), 0);
    EXPECT_EQ(view.trayImage, -1);
    std::filesystem::remove(row.SourcePath);
}

// The refusal in the windows' language; the box text and the container
// stay as the row has them.
TEST_F(RunFixture, AnUnusableEncoderIsWarnedOfInTheWindowsLanguage)
{
    // Lives to the end of the test, so the language is in place while Queue builds its warning.
    platform::InstalledLanguage german;
    ASSERT_TRUE(german.Install(std::getenv("TESSALY_PROGRAM_DIR"), "de"));
    const TTree row = UnusableEncoderRow(temp);
    tasks.AddTask(row);
    EXPECT_EQ(run.Queue(Request(temp, temp / "x")), progress::QueueOutcome::Refused);
    ASSERT_EQ(view.warnings.size(), 1);
    EXPECT_EQ(view.warnings.front(),
        QStringLiteral("clip.mp4: Der Video-Encoder „H264“ schreibt Video, das WEBM (.webm)-Dateien nicht aufnehmen "
                       "können."));
    EXPECT_EQ(encoder.QueuedTaskCount(), 0);
    std::filesystem::remove(row.SourcePath);
}

TEST_F(RunFixture, EventsMoveRowsAndAFailureLetsTheBatchGoOn)
{
    tasks.AddTask(Row(7, "MP4", TaskState::Ready));
    tasks.AddTask(Row(8, "MP4", TaskState::Ready));
    // Without a running batch the events change nothing.
    run.FFVCLTerminate({ -1, false, false, {} });
    EXPECT_EQ(view.ended, 0);

    // The tag is set by hand, so the events below meet a running batch without a conversion having
    // been started.
    encoder.SetTag(tessaly::engine::TFFEncoder::RunMark::Running);
    // The first value is the task's place in the batch, counted from 0; the event with -1 further
    // down is the end of the whole batch. A failed task is reported at once but must not end the
    // batch.
    run.FFVCLTerminate({ 0, false, true, "broken" });
    EXPECT_EQ(view.failures.size(), 1);
    EXPECT_TRUE(view.failures.front().startsWith(QStringLiteral("Conversion failed!")));
    EXPECT_EQ(view.ended, 0);
    run.FFVCLTerminate({ -1, false, false, {} });
    EXPECT_EQ(view.ended, 1);
    EXPECT_EQ(encoder.Tag(), tessaly::engine::TFFEncoder::RunMark::Idle);
    EXPECT_EQ(view.trayImage, 10);
    EXPECT_EQ(view.trayHint, QStringLiteral("100 % Processed"));

    // A row left in Converting goes back to Ready and can be converted again, while a Done row
    // keeps its result.
    tasks.Record(tasks.TopLevel(0)).State = TaskState::Converting;
    tasks.Record(tasks.TopLevel(1)).State = TaskState::Done;
    run.ResetRows();
    EXPECT_EQ(tasks.Record(tasks.TopLevel(0)).State, TaskState::Ready);
    EXPECT_EQ(tasks.Record(tasks.TopLevel(1)).State, TaskState::Done);
}

// The batch's end tells which done tasks read sources cut short, one line
// each, as the completion question shows them.
TEST_F(RunFixture, SourcesCutShortAreKeptForTheBatchsEnd)
{
    tasks.AddTask(Row(7, "MP4", TaskState::Ready));
    tasks.AddTask(Row(8, "MP4", TaskState::Ready));
    encoder.SetTag(tessaly::engine::TFFEncoder::RunMark::Running);
    engine::TTerminateInfo cut { 0, true, false, {}, "/out/cut.mp4" };
    // Both times are in microseconds: 480'000 reads as 0:00.48 and 2'023'000 as 0:02.02, as the
    // text has two decimals.
    cut.SourceCutShort = engine::TSourceCutShort { "/in/cut.mkv", 480'000, 2'023'000 };
    run.FFVCLTerminate(cut);
    run.FFVCLTerminate({ 1, true, false, {}, "/out/whole.mp4" });
    // The closing event is not a task, so the count below is 2 and not 3.
    run.FFVCLTerminate({ -1, true, false, {} });
    EXPECT_EQ(view.finished, 2) << "a cut source's task is done like any other";
    EXPECT_TRUE(view.failures.isEmpty());
    ASSERT_EQ(run.CutShortSources().size(), 1u);
    // The notice names the source file without its folder, not the output cut.mp4.
    EXPECT_EQ(progress::CutShortNoticesText(run.CutShortSources()).toStdString(),
        "cut.mkv ended at 0:00.48 of its 0:02.02: the file seems cut short");
    EXPECT_TRUE(progress::CutShortNoticesText({}).isEmpty());
}

} // namespace
