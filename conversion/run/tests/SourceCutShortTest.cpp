// A task done over a source cut short: its notice and its row.

#include "SourceCutShort.h"
#include "BatchProgress.h"
#include "TTree.h"

#include <gtest/gtest.h>

namespace {

using namespace tessaly;

TEST(SourceCutShort, TimesInMinutesSecondsAndHundredths)
{
    const struct {
        std::int64_t timeUs;
        const char* text;
    } cases[] = {
        { 0, "0:00.00" },
        { 480'000, "0:00.48" },
        { 2'029'999, "0:02.02" }, // hundredths are cut, never rounded up past the data
        { 59'999'999, "0:59.99" },
        { 723'500'000, "12:03.50" },
        { 3'600'000'000, "1:00:00.00" },
        { 3'723'450'000, "1:02:03.45" },
        { -5, "0:00.00" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(run::CutShortTimeText(c.timeUs), c.text) << c.timeUs;
}

TEST(SourceCutShort, NoticeNamesTheFileWithoutItsFolder)
{
    const engine::TSourceCutShort cut { "/home/me/Downloads/cut.mkv", 480'000, 2'023'000 };
    EXPECT_EQ(run::SourceCutShortText(cut), "cut.mkv ended at 0:00.48 of its 0:02.02: the file seems cut short");
    EXPECT_EQ(run::SourceCutShortRowText(cut), "cut short: 0:00.48 of 0:02.02");
    // A translation may put the places in its own order.
    EXPECT_EQ(run::SourceCutShortText(cut, "%3 / %2 (%1)"), "0:02.02 / 0:00.48 (cut.mkv)");
}

// The task is done like any other (it counts as finished, its row reads
// "Done") and its row keeps the cut through the batch's end.
TEST(SourceCutShort, ADoneTaskKeepsItsCutThroughTheBatchsEnd)
{
    std::vector<TTree> rows { TTree { .TaskId = 1, .State = TaskState::Converting },
        TTree { .TaskId = 2, .State = TaskState::Converting } };
    const auto finder = [&rows](std::int32_t id) -> TTree* {
        for (auto& row : rows)
            if (row.TaskId == id)
                return &row;
        return nullptr;
    };
    run::BatchProgress progress({ 1, 2 }, { "/o/cut.mp4", "/o/whole.mp4" });
    engine::TTerminateInfo cutEnd { 0, true, false, {}, "/o/cut.mp4", 480'000, 2'023'000 };
    cutEnd.SourceCutShort = engine::TSourceCutShort { "/in/cut.mkv", 480'000, 2'023'000 };
    const auto cut = progress.Terminate(cutEnd, finder);
    EXPECT_TRUE(cut.taskFinished);
    EXPECT_EQ(cut.sourceCutShort, cutEnd.SourceCutShort);
    const auto whole = progress.Terminate({ 1, true, false, {}, "/o/whole.mp4" }, finder);
    EXPECT_FALSE(whole.sourceCutShort);
    progress.Terminate({ -1, true, false, {} }, finder);

    EXPECT_EQ(rows[0].State, TaskState::Done);
    EXPECT_EQ(progress.FinishedCount(), 2);
    EXPECT_EQ(progress.Table()[0].cutShort, cutEnd.SourceCutShort);
    EXPECT_FALSE(progress.Table()[1].cutShort);
}

} // namespace
