// Engine events into the progress table, row states and texts.

#include "BatchProgress.h"
#include "TTree.h"

#include <gtest/gtest.h>

namespace {

using namespace tessaly;

// The rows a batch reports into, with the lookup BatchProgress needs to reach them. The finder
// captures this and hands out pointers into the vector, so the Rows object has to outlive the
// finder, and rows must not grow while such a pointer is in use.
struct Rows {
    std::vector<TTree> rows;
    run::BatchProgress::RowFinder finder()
    {
        return [this](std::int32_t id) -> TTree* {
            for (auto& row : rows)
                if (row.TaskId == id)
                    return &row;
            // An id without a row gives null. RemainingTimeFromElapsed relies on it: its Rows is
            // empty, yet Progress still has to fill the table.
            return nullptr;
        };
    }
};

TEST(BatchProgress, ProgressMarksConvertingAndGivesTrayStep)
{
    Rows rows { { TTree { .TaskId = 3, .State = TaskState::Ready },
        TTree { .TaskId = 8, .State = TaskState::Ready } } };
    // The two lists run in parallel: position i holds the row id and the planned file of engine
    // task i. Events name a task by that position, so index 1 below reaches the row with id 8.
    run::BatchProgress progress({ 3, 8 }, { "/o/a.mp4", "/o/b.mp4" });
    EXPECT_EQ(progress.Progress({ 1, 5'000'000, 10'000'000 }, rows.finder()), 7); // 50 + 25 %
    EXPECT_EQ(rows.rows[1].State, TaskState::Converting);
    EXPECT_EQ(rows.rows[0].State, TaskState::Ready);
    EXPECT_EQ(run::PercentText(progress.Table()[1]), "50 %");
    EXPECT_EQ(run::PercentText(progress.Table()[0]), "Waiting");

    // Past its announced length the total stays a second ahead.
    progress.Progress({ 0, 12'000'000, 10'000'000 }, rows.finder());
    // 12 s are done of an announced 10 s, so the total becomes 12 + 1 = 13 s. That keeps the share
    // below one while the task still runs.
    EXPECT_EQ(progress.Table()[0].totalUs, 13'000'000);
}

TEST(BatchProgress, TerminationByOutcome)
{
    Rows rows { { TTree { .TaskId = 1, .State = TaskState::Converting },
        TTree { .TaskId = 2, .State = TaskState::Converting },
        TTree { .TaskId = 3, .State = TaskState::Converting } } };
    run::BatchProgress progress({ 1, 2, 3 }, { "/o/a", "/o/b", "/o/c" });

    // The event holds the task's index, whether it ran to its end, whether it failed, and the
    // failure text.
    auto done = progress.Terminate({ 0, true, false, {} }, rows.finder());
    EXPECT_TRUE(done.taskFinished);
    EXPECT_EQ(rows.rows[0].State, TaskState::Done);
    EXPECT_EQ(progress.LastOutputFile(), "/o/a");

    // Set before the event, because Terminate takes the caption from the row when it fills
    // failedCaption.
    rows.rows[1].Caption = "b.avi";
    // Both flags are set here, and the failure wins: the row becomes Failed and taskFinished stays
    // false. The reason is the text without the task's own target path, "/o/b: ".
    auto failed = progress.Terminate({ 1, true, true, "/o/b: Read-only file system" }, rows.finder());
    EXPECT_TRUE(failed.failed);
    EXPECT_FALSE(failed.taskFinished);
    EXPECT_EQ(failed.failureText, "/o/b: Read-only file system");
    EXPECT_EQ(failed.failedCaption, "b.avi");
    EXPECT_EQ(failed.failureReason, "Read-only file system");
    EXPECT_EQ(rows.rows[1].State, TaskState::Failed);
    EXPECT_EQ(rows.rows[1].FailureReason, "Read-only file system");
    EXPECT_EQ(run::PercentText(progress.Table()[1]), "Failed");
    // A failed task does not become the last output, so the file of the task finished before it
    // stays.
    EXPECT_EQ(progress.LastOutputFile(), "/o/a");

    // With both flags false the task was stopped. Terminate leaves the row's state as it was, here
    // Converting.
    auto stopped = progress.Terminate({ 2, false, false, {} }, rows.finder());
    EXPECT_FALSE(stopped.taskFinished);
    EXPECT_EQ(rows.rows[2].State, TaskState::Converting);

    // Index -1 stands for the whole batch and matches no task, so it must not be used to look into
    // the table.
    auto end = progress.Terminate({ -1, true, false, {} }, rows.finder());
    EXPECT_TRUE(end.batchEnded);
    // The failed task still reads "Failed" once the batch is over.
    std::vector<std::string> shown;
    for (const auto& row : progress.Table())
        shown.push_back(run::PercentText(row));
    // The third task was stopped without keeping a file, and the batch's end still sets it to "100
    // %". A failed task is left out of that.
    EXPECT_EQ(shown, std::vector<std::string>({ "100 %", "Failed", "100 %" }));
    EXPECT_EQ(run::RemainingText(progress.Table()[1]), "");
    // A stopped task neither finished nor failed; the batch's end is no task.
    EXPECT_EQ(progress.FinishedCount(), 1);
    EXPECT_EQ(progress.FailedCount(), 1);
}

// A stopped task that kept its output is told as partial, with how much it
// kept, and stays so after the batch's end.
TEST(BatchProgress, AStoppedTaskSaysWhatItKept)
{
    Rows rows { { TTree { .TaskId = 1, .State = TaskState::Converting },
        TTree { .TaskId = 2, .State = TaskState::Converting },
        TTree { .TaskId = 3, .State = TaskState::Converting } } };
    run::BatchProgress progress({ 1, 2, 3 }, { "/o/a.mp4", "/o/b.mp4", "/o/c.mp4" });
    // The last three fields are the kept file, its length and the full length in microseconds.
    // 17'340'000 is shown with one decimal as 17.3 s.
    const auto kept = progress.Terminate({ 0, false, false, {}, "/o/a.mp4", 17'340'000, 60'000'000 }, rows.finder());
    EXPECT_EQ(kept.stoppedText, "stopped: kept 17.3 s of 60.0 s");
    // A full length of 0 means it is not known, so the "of" part is left out rather than shown as
    // 0.0 s.
    const auto unknownLength = progress.Terminate({ 1, false, false, {}, "/o/b.mp4", 2'000'000, 0 }, rows.finder());
    EXPECT_EQ(unknownLength.stoppedText, "stopped: kept 2.0 s");
    // An empty file name means nothing was kept, which gives no stopped text.
    const auto nothingKept = progress.Terminate({ 2, false, false, {}, "" }, rows.finder());
    EXPECT_EQ(nothingKept.stoppedText, "");
    progress.Terminate({ -1, false, false, {} }, rows.finder());
    EXPECT_EQ(run::PercentText(progress.Table()[0]), "stopped: kept 17.3 s of 60.0 s");
    EXPECT_EQ(run::PercentText(progress.Table()[2]), "100 %");
    EXPECT_EQ(progress.FinishedCount(), 0);
}

TEST(BatchProgress, BatchEndedNoticeCountsFinishedAndFailedTasks)
{
    EXPECT_EQ(run::BatchEndedNoticeText(3, 1), "Conversion finished: 3 done, 1 failed");
    EXPECT_EQ(run::BatchEndedNoticeText(1, 0), "Conversion finished: 1 done, 0 failed");
    EXPECT_EQ(run::BatchEndedNoticeText(0, 2), "Conversion finished: 0 done, 2 failed");
}

TEST(BatchProgress, NamesTheFileTheEngineWrote)
{
    // A file of the planned name appeared after planning: the engine wrote
    // the next numbered name, finished or stopped, and reports it.
    Rows rows { { TTree { .TaskId = 1 }, TTree { .TaskId = 2 }, TTree { .TaskId = 3 } } };
    run::BatchProgress progress({ 1, 2, 3 }, { "/o/a_(new).mp4", "/o/b_(new).mp4", "/o/c_(new).mp4" });

    // The reported name replaces the planned one in the target list, and since the task finished
    // it becomes the last output too.
    progress.Terminate({ 0, true, false, {}, "/o/a_(new_1).mp4" }, rows.finder());
    EXPECT_EQ(progress.LastOutputFile(), "/o/a_(new_1).mp4");
    EXPECT_EQ(progress.TargetFile(0), "/o/a_(new_1).mp4");

    // A stopped task corrects its own target name but does not move the last output on.
    progress.Terminate({ 1, false, false, {}, "/o/b_(new_2).mp4" }, rows.finder());
    EXPECT_EQ(progress.TargetFile(1), "/o/b_(new_2).mp4");
    EXPECT_EQ(progress.LastOutputFile(), "/o/a_(new_1).mp4");

    // Without a reported name the planned one has to stay, or the failed task would be left with
    // no name.
    progress.Terminate({ 2, true, true, "Disk full", {} }, rows.finder());
    EXPECT_EQ(progress.TargetFile(2), "/o/c_(new).mp4");
}

TEST(BatchProgress, RemainingTimeFromElapsed)
{
    run::BatchProgress progress({ 1 }, { "/o/a" });
    Rows rows;
    progress.Progress({ 0, 1'000'000, 4'000'000 }, rows.finder());
    // No Tick has run yet, so the elapsed time is 0 and the estimate is 0 as well, although a
    // quarter is done.
    EXPECT_EQ(run::RemainingText(progress.Table()[0]), "00 : 00 : 00");
    progress.Tick();
    progress.Tick();
    EXPECT_EQ(progress.Table()[0].elapsedUs, 2'000'000);
    // One of four seconds is done after two ticks of a second each: 2 / 0.25 = 8 s in all, less
    // the 2 s gone, leaves 6.
    EXPECT_EQ(run::RemainingText(progress.Table()[0]), "00 : 00 : 06");
    EXPECT_EQ(run::RemainingText(run::TaskProgress {}), "");
    // A position beyond the total is held at 99 %, so that a task still running does not read as
    // complete.
    EXPECT_EQ(run::PercentText({ 150, 100, 0 }), "99 %");
}

TEST(BatchProgress, OverallProgressAndTimeLeftOfTheWholeBatch)
{
    Rows rows { { TTree { .TaskId = 1 }, TTree { .TaskId = 2 }, TTree { .TaskId = 3 }, TTree { .TaskId = 4 } } };
    run::BatchProgress progress({ 1, 2, 3, 4 }, { "/o/a", "/o/b", "/o/c", "/o/d" });
    EXPECT_EQ(progress.OverallPercent(), 0);
    EXPECT_EQ(run::BatchRemainingText(progress), "");
    progress.Terminate({ 0, true, false, {} }, rows.finder()); // done: whole
    progress.Terminate({ 1, true, true, "broken" }, rows.finder()); // failed: ended, whole
    progress.Progress({ 2, 5'000'000, 10'000'000 }, rows.finder()); // half
    // Tasks weigh the same whatever their length. 2.5 / 4 is 62.5 %, which is rounded up to 63.
    EXPECT_EQ(progress.OverallPercent(), 63); // (1 + 1 + 0.5 + 0) / 4
    for (int second = 0; second < 25; ++second)
        progress.Tick();
    EXPECT_EQ(progress.ElapsedUs(), 25'000'000);
    // 63 % in 25 s: some 15 s to go.
    EXPECT_EQ(run::BatchRemainingText(progress), "00 : 00 : 14");
}

TEST(BatchProgress, FailureTextCarriesTheFullWidthCommaAndNamesFileAndReason)
{
    const std::string text = run::ConversionFailedText("clip.avi", "No space left on device");
    // The literal is split after the comma's three UTF-8 bytes because a hex escape takes in every
    // hex digit that follows. Joined up, the F of "Frame" would be read as part of \x8C.
    EXPECT_NE(text.find("(video and audio)\xEF\xBC\x8C"
                        "Frame Rate"),
        std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix.
    EXPECT_EQ(text.rfind("Conversion failed!\r\r", 0), 0u);
    const std::string lastLine = "\r\rclip.avi: No space left on device";
    EXPECT_EQ(text.substr(text.size() - lastLine.size()), lastLine);
}

TEST(BatchProgress, FailureReasonLosesTheLeadingPathOfTheTasksFiles)
{
    struct Case {
        const char* text;
        const char* reason;
    };
    // Only a leading path from the list passed in is cut, be it the task's output or its source. A
    // path of another file stays, since it tells the user something new, and a text without a path
    // passes unchanged.
    const Case cases[] = {
        { "/src/a.avi: Invalid data found when processing input", "Invalid data found when processing input" },
        { "/out/a_(new).mp4: Read-only file system", "Read-only file system" },
        { "/elsewhere/a.avi: gone", "/elsewhere/a.avi: gone" },
        { "Cannot open the encoder", "Cannot open the encoder" },
        { "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(run::FailureReason(c.text, { "/out/a_(new).mp4", "/src/a.avi" }), c.reason) << c.text;
}

} // namespace
