// Queueing a batch: which rows go, the output wrapper, the batch size.

#include "BatchQueue.h"
#include "FakeMediaLookup.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace tessaly;

// Records what was queued; fails SetOutput for targets it is told to.
class RecordingQueue : public run::TaskQueue {
public:
    int AddTask(const TInputOptions& input) override
    {
        added.push_back(input.SourceFile);
        return static_cast<int>(added.size()) - 1;
    }
    int AddInput(int, const TInputOptions& input) override
    {
        added.push_back(input.SourceFile);
        return 0;
    }
    int SetOutput(int, const TOutputOptions& output) override
    {
        return failTarget ? -1 : (outputs.push_back(output), 0);
    }
    void RemoveTask(int task) override { removed.push_back(task); }
    std::string FailureText() const override { return "disk full"; }

    bool failTarget = false;
    std::vector<std::string> added;
    std::vector<TOutputOptions> outputs;
    std::vector<int> removed;
};

TTree ReadyTask(std::int32_t id, const std::string& profile, const std::string& state)
{
    TTree task;
    task.TaskId = id;
    task.SourcePath = "/src/clip" + std::to_string(id) + ".avi";
    task.OutputBaseName = task.SourcePath;
    task.ProfileName = profile;
    task.StateText = state;
    task.OutputExt = ".mp3";
    task.HasAudio = true;
    task.SourceWidth = task.SourceHeight = -1;
    task.SampleRate = task.AudioBitRate = -1;
    task.Channels = -1;
    task.Volume = -1;
    task.Duration = 1'000'000;
    return task;
}

TEST(BatchQueue, SkipsRowsWithoutProfileAndDoneRows)
{
    std::vector<TTree> rows = { ReadyTask(4, "MP3", "Ready"), ReadyTask(5, "---", "---"), ReadyTask(6, "MP3", "Done"),
        ReadyTask(9, "MP3", "Ready") };
    std::vector<run::QueuedWork> work;
    for (auto& row : rows)
        work.push_back({ &row, BuilderSettings { .OutputFolder = "/out/" } });
    RecordingQueue queue;
    BuilderState state;
    const auto result = run::QueueTasks(queue, work, FakeMediaLookup(false, 2), state);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.TaskIdByIndex, (std::vector<std::int32_t> { 4, 9 }));
    ASSERT_EQ(queue.outputs.size(), 2u);
    EXPECT_EQ(queue.outputs[0].OwnerTag, 4);
    EXPECT_EQ(queue.outputs[1].TargetFile.rfind("/out/clip9", 0), 0u);
}

TEST(BatchQueue, LeftOutRowsAreNamedToTheUser)
{
    const auto queued = [](std::vector<std::pair<std::string, std::string>> profileAndState) {
        std::vector<TTree> rows;
        for (const auto& [profile, state] : profileAndState) {
            rows.push_back(ReadyTask(static_cast<std::int32_t>(rows.size()), profile, state));
            rows.back().Caption = "clip" + std::to_string(rows.size() - 1) + ".avi";
        }
        std::vector<run::QueuedWork> work;
        for (auto& row : rows)
            work.push_back({ &row, BuilderSettings { .OutputFolder = "/out/" } });
        RecordingQueue queue;
        BuilderState state;
        return run::SkippedTasksText(run::QueueTasks(queue, work, FakeMediaLookup(false, 2), state));
    };
    // Rows left out beside queued ones: only those without a profile matter.
    EXPECT_EQ(queued({ { "MP3", "Ready" }, { "MP3", "Done" } }), "");
    EXPECT_EQ(queued({ { "MP3", "Ready" }, { "---", "---" } }),
        "Not converted: no output profile fits the source of these tasks (profile \"---\"). Choose another profile "
        "for them:\n    clip1.avi");
    // Nothing queued: the done rows are named too, so Convert never does
    // nothing without a word.
    const std::string nothing = queued({ { "---", "---" }, { "MP3", "Done" } });
    EXPECT_NE(nothing.find("clip0.avi\n\nNot converted again: these tasks are done already."), std::string::npos);
    EXPECT_NE(nothing.find("again:\n    clip1.avi"), std::string::npos);
    EXPECT_EQ(queued({}), "Nothing to convert: check the tasks to convert in the task list.");
    // A long list is cut short.
    const std::string many = queued(std::vector<std::pair<std::string, std::string>>(13, { "---", "---" }));
    EXPECT_NE(many.find("clip9.avi\n    ... and 3 more"), std::string::npos);
    EXPECT_EQ(many.find("clip10.avi"), std::string::npos);
}

TEST(BatchQueue, OutputFailureRemovesTheTaskAndStops)
{
    std::vector<TTree> rows = { ReadyTask(1, "MP3", "Ready"), ReadyTask(2, "MP3", "Ready") };
    std::vector<run::QueuedWork> work
        = { { &rows[0], { .OutputFolder = "/out/" } }, { &rows[1], { .OutputFolder = "/out/" } } };
    RecordingQueue queue;
    queue.failTarget = true;
    BuilderState state;
    const auto result = run::QueueTasks(queue, work, FakeMediaLookup(false, 2), state);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failureText, "disk full");
    EXPECT_EQ(queue.added.size(), 1u);
    EXPECT_EQ(queue.removed, std::vector<int> { 0 });
    EXPECT_TRUE(result.TaskIdByIndex.empty());
}

// A later task's encoder that cannot write its output keeps the whole
// batch from starting: nothing is queued, and the refusal names the row.
TEST(BatchQueue, AnUnusableEncoderQueuesNothing)
{
    std::vector<TTree> rows
        = { ReadyTask(1, "MP3", "Ready"), ReadyTask(2, "MKA", "Ready"), ReadyTask(3, "MP3", "Done") };
    rows[1].Caption = "clip2.avi";
    rows[1].OutputExt = ".mka";
    rows[1].AudioEncoder = "libnothing";
    // A done row is not converted, so its encoder is not asked about.
    rows[2].AudioEncoder = "libnothing";
    std::vector<run::QueuedWork> work;
    for (auto& row : rows)
        work.push_back({ &row, BuilderSettings { .OutputFolder = "/out/" } });
    for (const bool planOnly : { false, true }) {
        RecordingQueue queue;
        BuilderState state;
        const auto result = planOnly ? run::PlanTasks(work, FakeMediaLookup(false, 2), state)
                                     : run::QueueTasks(queue, work, FakeMediaLookup(false, 2), state);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.encoderRefusal.rfind("clip2.avi: The audio encoder \"libnothing\"", 0), 0u)
            << result.encoderRefusal;
        EXPECT_TRUE(queue.added.empty());
        EXPECT_TRUE(result.outputs.empty());
        EXPECT_TRUE(state.ClaimedTargets.empty());
    }
    rows[1].AudioEncoder = "FLAC";
    RecordingQueue queue;
    BuilderState state;
    const auto result = run::QueueTasks(queue, work, FakeMediaLookup(false, 2), state);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(queue.added.size(), 2u);
}

TEST(BatchQueue, BatchSizeRule)
{
    struct Case {
        int index, demand, processors, queued, expected;
    };
    const Case cases[] = {
        { 0, 2, 2, 3, 3 }, // Auto runs every queued task up to ten
        { 0, 2, 2, 30, 10 }, { 1, 2, 2, 3, 1 }, { 0, 5, 2, 8, 2 }, // more threads wanted than twice the processors
        { 4, 5, 2, 8, 2 }, { 1, 5, 2, 8, 1 }, { 4, 4, 2, 8, 4 }, // exactly twice is not more
    };
    for (const Case& c : cases)
        EXPECT_EQ(run::BatchSize(c.index, c.demand, c.processors, c.queued), c.expected)
            << c.index << " " << c.demand << " " << c.queued;
}

TEST(BatchQueue, EndBatchClearsPerBatchState)
{
    BuilderState state { true, 12, { "/out/a.mp3" } };
    run::EndBatch(state);
    EXPECT_FALSE(state.JoinPhase);
    EXPECT_TRUE(state.ClaimedTargets.empty());
    EXPECT_EQ(state.ThreadDemand, 12);
}

} // namespace
