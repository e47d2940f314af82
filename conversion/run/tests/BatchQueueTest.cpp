// Queueing a batch: which rows go, the output wrapper, the batch size.

#include "BatchQueue.h"
#include "FakeMediaLookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using namespace tessaly;

// Records what was queued; fails SetOutput for targets it is told to.
class RecordingQueue : public run::TaskQueue {
public:
    int AddTask(const TInputOptions& input) override
    {
        added.push_back(input.FileName);
        // The index is the position in added, a list that further inputs share: after clip1.avi
        // and clip1.srt the next task gets 2.
        return static_cast<int>(added.size()) - 1;
    }
    int AddInput(int, const TInputOptions& input) override
    {
        added.push_back(input.FileName);
        return 0;
    }
    int SetOutput(int, const TOutputOptions& output) override
    {
        // The comma expression records the output and then yields 0 for success. A refused output
        // yields -1 and is not recorded, so outputs holds accepted ones alone.
        return failTarget ? -1 : (outputs.push_back(output), 0);
    }
    void RemoveTask(int task) override { removed.push_back(task); }
    // QueueTasks passes this text on as failureText when SetOutput fails.
    std::string FailureText() const override { return "disk full"; }

    bool failTarget = false;
    std::vector<std::string> added;
    std::vector<TOutputOptions> outputs;
    std::vector<int> removed;
};

// An audio-only row whose paths are derived from its id, so that a test can tell from a file name
// which row it came from. The state is up to the caller, and tests also use it for rows that are
// done or have no profile.
TTree ReadyTask(std::int32_t id, const std::string& profile, TaskState state)
{
    TTree task;
    task.TaskId = id;
    task.SourcePath = "/src/clip" + std::to_string(id) + ".avi";
    task.OutputBaseName = task.SourcePath;
    task.ProfileName = profile;
    task.State = state;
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
    std::vector<TTree> rows = { ReadyTask(4, "MP3", TaskState::Ready), ReadyTask(5, "---", TaskState::None),
        ReadyTask(6, "MP3", TaskState::Done), ReadyTask(9, "MP3", TaskState::Ready) };
    std::vector<run::QueuedWork> work;
    // The work items keep pointers into rows, so rows must be complete before this loop. A later
    // push_back could move the elements and leave the pointers dangling.
    for (auto& row : rows)
        work.push_back({ &row, BuilderSettings { .OutputFolder = "/out/" } });
    RecordingQueue queue;
    BuilderState state;
    const auto result = run::QueueTasks(queue, work, FakeMediaLookup(false, 2), state);
    ASSERT_TRUE(result.ok);
    // The list translates an engine index into a row id: 0 is row 4 and 1 is row 9. Skipped rows
    // leave no gap, otherwise later events would reach the wrong row.
    EXPECT_EQ(result.TaskIdByIndex, (std::vector<std::int32_t> { 4, 9 }));
    ASSERT_EQ(queue.outputs.size(), 2u);
    EXPECT_EQ(queue.outputs[0].OwnerTag, 4);
    // Only the beginning is compared, since the builder adds its own ending to the name. The
    // source's folder /src/ must be gone by then.
    EXPECT_EQ(queue.outputs[1].TargetFile.rfind("/out/clip9", 0), 0u);
}

TEST(BatchQueue, LeftOutRowsAreNamedToTheUser)
{
    // Builds rows from pairs of profile and state, queues them and returns the message the user
    // would see. Ids and captions count from 0, so the second pair is clip1.avi.
    const auto queued = [](std::vector<std::pair<std::string, TaskState>> profileAndState) {
        std::vector<TTree> rows;
        for (const auto& [profile, state] : profileAndState) {
            rows.push_back(ReadyTask(static_cast<std::int32_t>(rows.size()), profile, state));
            rows.back().Caption = "clip" + std::to_string(rows.size() - 1) + ".avi";
        }
        // A second loop is needed here: taking the row addresses while rows is still being filled
        // would leave them dangling after a reallocation.
        std::vector<run::QueuedWork> work;
        for (auto& row : rows)
            work.push_back({ &row, BuilderSettings { .OutputFolder = "/out/" } });
        RecordingQueue queue;
        BuilderState state;
        return run::SkippedTasksText(run::QueueTasks(queue, work, FakeMediaLookup(false, 2), state));
    };
    // Rows left out beside queued ones: only those without a profile matter.
    EXPECT_EQ(queued({ { "MP3", TaskState::Ready }, { "MP3", TaskState::Done } }), "");
    EXPECT_EQ(queued({ { "MP3", TaskState::Ready }, { "---", TaskState::None } }),
        "Not converted: no output profile fits the source of these tasks (profile \"---\"). Choose another profile "
        "for them:\n    clip1.avi");
    // Nothing queued: the done rows are named too, so Convert never does
    // nothing without a word.
    const std::string nothing = queued({ { "---", TaskState::None }, { "MP3", TaskState::Done } });
    // The two groups of left-out rows come in a fixed order, first those without a profile, then
    // the done ones, with a blank line between them.
    EXPECT_NE(nothing.find("clip0.avi\n\nNot converted again: these tasks are done already."), std::string::npos);
    EXPECT_NE(nothing.find("again:\n    clip1.avi"), std::string::npos);
    // With no rows at all there is nothing to name, so the text tells the user where to choose
    // tasks instead.
    EXPECT_EQ(queued({}), "Nothing to convert: check the tasks to convert in the task list.");
    // A long list is cut short.
    const std::string many = queued(std::vector<std::pair<std::string, TaskState>>(13, { "---", TaskState::None }));
    // Ten names are listed, clip0 to clip9, and the other 13 - 10 = 3 are only counted.
    EXPECT_NE(many.find("clip9.avi\n    ... and 3 more"), std::string::npos);
    EXPECT_EQ(many.find("clip10.avi"), std::string::npos);
}

TEST(BatchQueue, SubtitleFilesAreFurtherInputsAndWhatIsLeftOutIsTold)
{
    std::vector<TTree> rows = { ReadyTask(1, "MKV", TaskState::Ready), ReadyTask(2, "AVI", TaskState::Ready) };
    for (TTree& row : rows) {
        row.HasVideo = true;
        row.SourceWidth = row.TargetWidth = 320;
        row.SourceHeight = row.TargetHeight = 240;
        TSourceTrack file;
        file.Codec = "subrip";
        // A track with a path of its own lives in a separate file, so it can reach the output only
        // as one more input of the task.
        file.FilePath = "/src/clip" + std::to_string(row.TaskId) + ".srt";
        row.SubtitleTracks = { file };
    }
    // The two rows differ in the container alone: Matroska can hold SubRip text, and the .avi
    // output goes without it.
    rows[0].OutputExt = ".mkv";
    rows[1].OutputExt = ".avi";
    std::vector<run::QueuedWork> work;
    for (auto& row : rows)
        work.push_back({ &row, BuilderSettings { .OutputFolder = "/out/" } });
    RecordingQueue queue;
    BuilderState state;
    const auto result = run::QueueTasks(queue, work, FakeMediaLookup(false, 2), state);
    ASSERT_TRUE(result.ok);
    // The order matters: the subtitle file has to follow its own video, before the next task is
    // added. clip2.srt is not opened at all.
    EXPECT_EQ(queue.added, (std::vector<std::string> { "/src/clip1.avi", "/src/clip1.srt", "/src/clip2.avi" }));
    // The message also covers a batch that was queued in full, as here, where no row was skipped
    // but one lost its subtitles.
    const std::string told = run::SkippedTasksText(result);
    EXPECT_NE(told.find("Converted without some of what the sources hold:"), std::string::npos) << told;
    EXPECT_NE(told.find("/src/clip2.srt"), std::string::npos) << told;
    EXPECT_EQ(told.find("/src/clip1.srt"), std::string::npos) << told;
}

TEST(BatchQueue, OutputFailureRemovesTheTaskAndStops)
{
    std::vector<TTree> rows = { ReadyTask(1, "MP3", TaskState::Ready), ReadyTask(2, "MP3", TaskState::Ready) };
    std::vector<run::QueuedWork> work
        = { { &rows[0], { .OutputFolder = "/out/" } }, { &rows[1], { .OutputFolder = "/out/" } } };
    RecordingQueue queue;
    queue.failTarget = true;
    BuilderState state;
    const auto result = run::QueueTasks(queue, work, FakeMediaLookup(false, 2), state);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failureText, "disk full");
    // The first failure ends the queueing, so the second row is not even added.
    EXPECT_EQ(queue.added.size(), 1u);
    // The task was added before its output was refused, so it has to be taken out again. Otherwise
    // the engine would keep a task that has no output.
    EXPECT_EQ(queue.removed, std::vector<int> { 0 });
    EXPECT_TRUE(result.TaskIdByIndex.empty());
}

// A later task's encoder that cannot write its output keeps the whole
// batch from starting: nothing is queued, and the refusal names the row.
TEST(BatchQueue, AnUnusableEncoderQueuesNothing)
{
    std::vector<TTree> rows = { ReadyTask(1, "MP3", TaskState::Ready), ReadyTask(2, "MKA", TaskState::Ready),
        ReadyTask(3, "MP3", TaskState::Done) };
    rows[1].Caption = "clip2.avi";
    rows[1].OutputExt = ".mka";
    rows[1].AudioEncoder = "libnothing";
    // A done row is not converted, so its encoder is not asked about.
    rows[2].AudioEncoder = "libnothing";
    std::vector<run::QueuedWork> work;
    for (auto& row : rows)
        work.push_back({ &row, BuilderSettings { .OutputFolder = "/out/" } });
    // Planning and queueing have to refuse alike. PlanTasks gets no queue, so in that pass the
    // checks on the result and the state are the ones that tell something.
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
        // Row 1 is fine on its own, yet its target name must not stay claimed after the refusal,
        // because another attempt would then see the name as taken.
        EXPECT_TRUE(state.ClaimedTargets.empty());
    }
    // The work items point at the rows, so the new encoder is seen without building the work
    // again.
    rows[1].AudioEncoder = "FLAC";
    RecordingQueue queue;
    BuilderState state;
    const auto result = run::QueueTasks(queue, work, FakeMediaLookup(false, 2), state);
    EXPECT_TRUE(result.ok);
    // Rows 1 and 2 go. The done row still names the unusable encoder and does not hold the batch
    // up.
    EXPECT_EQ(queue.added.size(), 2u);
}

// The threads of the tasks that run together: the first tasksAtOnce, and
// in a rolling batch any tasksAtOnce of them.
int MostThreadsTogether(const run::BatchShape& shape)
{
    std::vector<int> threads = shape.encoderThreads;
    // Sorting through reverse iterators puts the largest counts first. The sum below is then the
    // worst case for any tasksAtOnce tasks that meet: 3, 3 and 2 threads with two at once make 6.
    std::sort(threads.rbegin(), threads.rend());
    int sum = 0;
    for (std::size_t i = 0; i < threads.size() && i < static_cast<std::size_t>(shape.tasksAtOnce); ++i)
        sum += threads[i];
    return sum;
}

TEST(BatchShape, KeepsTheSetSizeAndSharesTheProcessors)
{
    using enum run::TaskLoad;
    const std::vector<run::TaskLoad> eightLarge(8, LargeVideo);
    struct Case {
        int index;
        std::vector<run::TaskLoad> loads;
        int processors, atOnce;
        std::vector<int> threads;
    };
    // The share is processors / tasks at once, rounded down but at least 1. What is left over is
    // dealt out only when the whole batch starts together: 15 over 8 gives seven times 2 and once
    // 1. With 32 processors and 10 of 12 tasks at once it stays at 3 each, since any ten of them
    // may meet.
    const Case cases[] = {
        { 4, eightLarge, 5, 4, std::vector<int>(8, 1) }, // the set size, whatever the threads
        { 8, eightLarge, 5, 8, { 1, 1, 1, 1, 1, 1, 1, 1 } }, // more tasks than processors: 1 each
        { 8, eightLarge, 15, 8, { 2, 2, 2, 2, 2, 2, 2, 1 } }, // all at once: the processors dealt out
        { 2, eightLarge, 16, 2, std::vector<int>(8, 8) },
        { 4, { LargeVideo, LargeVideo }, 8, 2, { 4, 4 } }, // never more than queued
        { 1, eightLarge, 15, 1, std::vector<int>(8, 15) },
        { 0, eightLarge, 5, 8, std::vector<int>(8, 1) }, // Auto: all at once
        { 0, eightLarge, 2, 4, std::vector<int>(8, 1) }, // at most two large pictures per processor
        { 0, std::vector<run::TaskLoad>(12, LargeVideo), 32, 10, std::vector<int>(12, 3) }, // at most 10
        { 0, { SmallVideo, SmallVideo, SmallVideo }, 8, 3, { 3, 3, 2 } },
        { 0, std::vector<run::TaskLoad>(12, AudioOnly), 1, 10, std::vector<int>(12, 1) },
        { 0, {}, 4, 1, {} },
    };
    for (const Case& c : cases) {
        const run::BatchShape shape = run::ShapeBatch(c.index, c.loads, c.processors);
        SCOPED_TRACE(
            std::to_string(c.index) + " " + std::to_string(c.loads.size()) + " " + std::to_string(c.processors));
        EXPECT_EQ(shape.tasksAtOnce, c.atOnce);
        EXPECT_EQ(shape.encoderThreads, c.threads);
        // The sum may pass the processor count only when there are more tasks than processors.
        // Eight tasks on five processors need eight threads, one each.
        EXPECT_LE(MostThreadsTogether(shape), std::max(c.processors, shape.tasksAtOnce));
    }
}

// Eight 720p H.264 rows as the run queues them: the set size runs, and the
// option texts ask for threads that fit the machine.
TEST(BatchShape, OptionTextsAskForTheShare)
{
    std::vector<TTree> rows;
    for (std::int32_t id = 1; id <= 8; ++id) {
        TTree task = ReadyTask(id, "MP4", TaskState::Ready);
        task.OutputExt = ".mp4";
        task.HasVideo = true;
        task.SourceWidth = 1920;
        task.SourceHeight = 1080;
        task.TargetWidth = 1280;
        task.TargetHeight = 720;
        task.VideoBitRate = 2'000'000;
        task.FrameRate = 25;
        rows.push_back(task);
    }
    // The done row sits in the middle so that positions in work and in the thread list drift
    // apart: work item 4 has to get share 3. It is inserted before the addresses are taken below.
    rows.insert(rows.begin() + 3, ReadyTask(9, "MP3", TaskState::Done));
    std::vector<run::QueuedWork> work;
    for (TTree& row : rows)
        work.push_back({ &row, { .OutputFolder = "/out/" } });
    // Nine rows give eight loads, because the done row takes no part in the sharing.
    ASSERT_EQ(run::TaskLoads(work), std::vector<run::TaskLoad>(8, run::TaskLoad::LargeVideo));
    for (const int processors : { 5, 12 }) {
        for (const int batchCountIndex : { 0, 1, 2, 4, 8 }) {
            SCOPED_TRACE(std::to_string(processors) + " processors, batch " + std::to_string(batchCountIndex));
            const run::BatchShape shape = run::ShapeBatch(batchCountIndex, run::TaskLoads(work), processors);
            if (batchCountIndex > 0) {
                EXPECT_EQ(shape.tasksAtOnce, batchCountIndex);
            }
            // The shares travel to QueueTasks inside work, so this has to come before the option
            // texts are built. The same work serves each pass, so the shares of the pass before
            // must be overwritten.
            run::ShareThreads(work, shape);
            // A fresh state for each pass, so that target names claimed in one pass do not count
            // as taken in the next.
            BuilderState state;
            RecordingQueue queue;
            run::QueueTasks(queue, work, FakeMediaLookup(false, processors), state);
            ASSERT_EQ(queue.outputs.size(), 8u);
            std::vector<int> threads;
            for (const auto& output : queue.outputs) {
                const std::size_t at = output.OptionText.find(" -threads ");
                ASSERT_NE(at, std::string::npos) << output.OptionText;
                // " -threads " is 10 characters long, so the number starts at at + 10, and stoi
                // stops at the first character that is not a digit.
                threads.push_back(std::stoi(output.OptionText.substr(at + 10)));
            }
            EXPECT_EQ(threads, shape.encoderThreads);
            EXPECT_LE(MostThreadsTogether(shape), std::max(processors, shape.tasksAtOnce));
        }
    }
}

TEST(BatchQueue, EndBatchClearsPerBatchState)
{
    BuilderState state { true, 12, { "/out/a.mp3" } };
    run::EndBatch(state);
    EXPECT_FALSE(state.JoinPhase);
    EXPECT_TRUE(state.ClaimedTargets.empty());
    // The thread demand is not part of what a batch's end clears, so its 12 has to survive.
    EXPECT_EQ(state.ThreadDemand, 12);
}

} // namespace
