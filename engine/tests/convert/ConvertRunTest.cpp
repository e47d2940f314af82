// Whole batches through the program's encoder component: order and overlap
// seen through the events, stopping, and tasks that fail.

#include "ConvertTestSupport.h"
#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly::engine::convert_tests {
namespace {

using namespace std::chrono_literals;

// A generated input of the given length, read through the engine itself.
int queuePattern(
    TFFEncoder& encoder, double seconds, const std::filesystem::path& target, const std::string& outputOptions = {})
{
    // The lavfi input format takes a filter description in place of a file name, so the frames are
    // generated while the task runs. The text serves as both the task's name and its input. The
    // expectations do not abort, so a failed AddTask also shows up in SetOutput.
    const std::string pattern = "testsrc=size=160x120:rate=25:duration=" + std::to_string(seconds);
    const int task = encoder.AddTask(pattern, TInputOptions { pattern, "-f lavfi" });
    EXPECT_GE(task, 0) << encoder.LastFailureText();
    TOutputOptions options;
    options.OptionText = outputOptions;
    EXPECT_EQ(encoder.SetOutput(task, target.string(), options), task) << encoder.LastFailureText();
    return task;
}

TEST(ConvertRun, BatchOfOneRunsInOrderAndBatchOfThreeOverlaps)
{
    const auto folder = testFolder("batches");
    for (int batch : { 1, 3 }) {
        SCOPED_TRACE(batch);
        // A new loop and recorder per batch size keep the events of the two rounds apart.
        EventLoop loop;
        RecordingEncoder recorder(loop);
        // The order is judged from progress events, so they have to come often enough for each
        // task to report before it ends.
        recorder.encoder.SetProgressInterval(20);
        for (int i = 0; i < 3; ++i)
            queuePattern(recorder.encoder, 30,
                folder / ("b" + std::to_string(batch) + "-" + std::to_string(i) + ".mkv"), " -c:v mpeg4");
        recorder.encoder.StartTask(batch);
        ASSERT_TRUE(recorder.waitForBatchEnd());

        // Which tasks had reported progress by the first task's end, and
        // whether any task reported after a later one had started.
        std::set<int> beforeFirstEnd;
        bool firstEndSeen = false;
        int highestStarted = -1;
        bool outOfOrder = false;
        // The timeline holds progress and end events in arrival order. Tasks reporting before the
        // first end were running together, and a report from a lower number after a higher one
        // means two tasks overlapped.
        for (const auto& [task, terminated] : recorder.timeline) {
            if (terminated) {
                firstEndSeen = true;
                continue;
            }
            if (!firstEndSeen)
                beforeFirstEnd.insert(task);
            // The comparison uses the highest number from before this event, so the update comes
            // second. For reports from 0, 1, 0 the third gives 0 < 1 and sets the flag.
            outOfOrder = outOfOrder || task < highestStarted;
            highestStarted = std::max(highestStarted, task);
        }
        if (batch == 1) {
            EXPECT_FALSE(outOfOrder);
            EXPECT_EQ(beforeFirstEnd, (std::set<int> { 0 }));
            std::vector<int> ends;
            for (const auto& info : recorder.terminations)
                ends.push_back(info.EngineTask);
            // The entry with task -1 closes the batch and must come after the tasks' own ends.
            EXPECT_EQ(ends, (std::vector<int> { 0, 1, 2, -1 }));
        } else {
            // With three at once the order of the ends depends on scheduling, so just the overlap
            // is checked.
            EXPECT_EQ(beforeFirstEnd, (std::set<int> { 0, 1, 2 }));
        }
        // Three tasks and the closing entry.
        ASSERT_EQ(recorder.terminations.size(), 4u);
        EXPECT_EQ(recorder.terminations.back().EngineTask, -1);
        EXPECT_EQ(recorder.batchEnds, 1);
        for (int i = 0; i < 3; ++i) {
            const TTerminateInfo* info = recorder.terminateOf(i);
            ASSERT_NE(info, nullptr);
            EXPECT_TRUE(info->RanToEnd && !info->Failed) << info->FailureText;
        }
    }
}

TEST(ConvertRun, StopWithWaitEndsEveryTaskAndLeavesPlayableFiles)
{
    const auto folder = testFolder("stop");
    EventLoop loop;
    RecordingEncoder recorder(loop);
    TFFEncoder& encoder = recorder.encoder;
    encoder.SetProgressInterval(20);
    // Ten minutes of video per task, so that the tasks are still at work when the stop comes. The
    // third exceeds the batch size of 2 and must stay queued.
    queuePattern(encoder, 600, folder / "long.mp4");
    queuePattern(encoder, 600, folder / "long.mkv");
    queuePattern(encoder, 600, folder / "never.mp4");
    encoder.StartTask(2);
    // Waits until two different tasks have passed half a second of output. The set counts tasks,
    // not events, so one busy task cannot satisfy it. Stopping earlier could leave files too short
    // for the checks below.
    ASSERT_TRUE(loop.runUntil([&] {
        std::set<int> moving;
        for (const TProgressInfo& info : recorder.progress) {
            if (info.CurrentTime > 500000)
                moving.insert(info.EngineTask);
        }
        return moving.size() == 2;
    }));
    EXPECT_THROW(encoder.ClearTasks(), std::runtime_error);
    try {
        // A second call, because EXPECT_THROW checks the type but does not give access to the
        // message.
        encoder.ClearTasks();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot ClearTasks while working.");
    }

    encoder.StopTasks(true);
    // The end of the batch is still delivered through the event loop after StopTasks has returned,
    // so the loop has to run once more.
    ASSERT_TRUE(recorder.waitForBatchEnd(5s));
    EXPECT_EQ(recorder.batchEnds, 1);
    EXPECT_FALSE(recorder.terminations.back().RanToEnd);
    // A task that never started gets no end event and creates no file.
    EXPECT_EQ(recorder.terminateOf(2), nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder / "never.mp4"));
    for (const char* name : { "long.mp4", "long.mkv" }) {
        SCOPED_TRACE(name);
        const ProbedFile probed = probeFile(folder / name);
        ASSERT_TRUE(probed.opened);
        EXPECT_TRUE(probed.decodesCleanly);
        // Half a second at 25 frames per second is 12.5 frames, so more than 12 must have been
        // written. The upper limit on the duration shows that the task was really cut short.
        EXPECT_GT(probed.video.frames, 12);
        EXPECT_GT(probed.durationSeconds, 0.5);
        EXPECT_LT(probed.durationSeconds, 599);
    }
    for (int task : { 0, 1 }) {
        const TTerminateInfo* info = recorder.terminateOf(task);
        ASSERT_NE(info, nullptr);
        // A stopped task is neither complete nor failed, so callers have to look at both flags.
        EXPECT_FALSE(info->RanToEnd);
        EXPECT_FALSE(info->Failed);
    }
    // The same call that threw during the work must succeed once the batch has ended.
    EXPECT_NO_THROW(encoder.ClearTasks());
    EXPECT_EQ(encoder.QueuedTaskCount(), 0);
}

TEST(ConvertRun, FailingTasksReportWhyAndTheOthersFinish)
{
    const auto folder = testFolder("faults");
    const auto good = aviSource(160, 120, 2.0);
    ASSERT_FALSE(good.empty());

    const auto garbage = folder / "garbage.avi";
    std::ofstream(garbage) << std::string(4096, 'Z');
    // A real file whose second half is overwritten with noise.
    const auto damaged = folder / "damaged.avi";
    // Works on a copy, because the good source is also the input of other cases.
    std::filesystem::copy_file(good, damaged);
    {
        // Opening for both reading and writing keeps the existing content, where writing alone
        // would empty the file. The enclosing block closes it before a task reads it.
        std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
        const auto size = std::filesystem::file_size(damaged);
        file.seekp(static_cast<std::streamoff>(size / 2));
        // A fixed seed gives the same damage on every run. The unsigned product wraps by design,
        // and the top byte is used because the low bits of such a generator repeat quickly. The
        // last 64 bytes stay as they were.
        std::uint32_t noise = 12345;
        for (std::uintmax_t i = size / 2; i < size - 64; ++i) {
            noise = noise * 1103515245u + 12345u;
            file.put(static_cast<char>(noise >> 24));
        }
    }
    std::filesystem::path locked = folder / "locked";
    std::filesystem::create_directory(locked);
    chmod(locked.c_str(), 0555);
    // Permissions do not stop the superuser; a folder of the process file
    // system does.
    if (geteuid() == 0)
        locked = "/proc/self";

    struct Case {
        std::filesystem::path input;
        std::filesystem::path output;
        std::string options;
        std::string reason;
    };
    // The position in this list is also the task number, which the checks at the end rely on. An
    // empty reason marks the case that must succeed; it comes last to show that the failures
    // before it do not stop the queue. /dev/full opens normally and refuses writes, and it needs
    // -f because its name has no extension to pick a format from.
    const std::vector<Case> cases = {
        { folder / "missing.avi", folder / "a.mp4", "", "No such file" },
        { garbage, folder / "b.mp4", "", garbage.string() },
        { damaged, folder / "c.mp4", "", "damaged" },
        { good, folder / "d.mp4", " -c:a libfaac", "Unknown encoder 'libfaac'" },
        { good, locked / "e.mp4", "", "Cannot create" },
        { good, "/dev/full", " -f matroska", "No space left on device" },
        { good, folder / "fine.mp4", "", "" },
    };
    EventLoop loop;
    RecordingEncoder recorder(loop);
    for (const Case& c : cases) {
        const int task = recorder.encoder.AddTask(c.input.string(), TInputOptions { c.input.string(), "" });
        TOutputOptions options;
        options.OptionText = c.options;
        ASSERT_GE(recorder.encoder.SetOutput(task, c.output.string(), options), 0)
            << recorder.encoder.LastFailureText();
    }
    // With two tasks at a time, failing and working ones run side by side.
    recorder.encoder.StartTask(2);
    ASSERT_TRUE(recorder.waitForBatchEnd());
    EXPECT_EQ(recorder.batchEnds, 1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].output.string());
        const TTerminateInfo* info = recorder.terminateOf(static_cast<int>(i));
        ASSERT_NE(info, nullptr);
        if (cases[i].reason.empty()) {
            EXPECT_TRUE(info->RanToEnd && !info->Failed) << info->FailureText;
            EXPECT_TRUE(probeFile(cases[i].output).decodesCleanly);
        } else {
            EXPECT_TRUE(info->Failed);
            // The reason is searched as a part of the text, so the message may add details around
            // it.
            EXPECT_NE(info->FailureText.find(cases[i].reason), std::string::npos) << info->FailureText;
        }
    }
    // Makes the folder writable again so that it can be cleaned up. The path is built anew because
    // locked may point to /proc/self by now.
    chmod((folder / "locked").c_str(), 0755);
}

// Linux keeps one directory per thread under /proc/self/task, so counting the entries counts the
// threads.
int threadsOfThisProcess()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

// A sound file to MP3 needs its worker and nothing more: no filter graph
// that starts a thread per processor for audio that is never cut in slices.
TEST(ConvertRun, AnAudioOnlyTaskStartsNoThreadsOfItsOwn)
{
    const auto folder = testFolder("audio-threads");
    testing::FixtureSpec spec = testing::standardFixture("wav");
    // A minute of sound, so that encoding lasts long enough for progress events to arrive while
    // the worker is alive.
    spec.durationSeconds = 60;
    const auto source = folder / "long.wav";
    std::string errorText;
    ASSERT_TRUE(testing::writeFixture(spec, source, errorText)) << errorText;

    EventLoop loop;
    RecordingEncoder recorder(loop);
    recorder.encoder.SetProgressInterval(20);
    const int task = recorder.encoder.AddTask(source.string(), TInputOptions { source.string(), "" });
    TOutputOptions options;
    options.OptionText = " -c:a libmp3lame -b:a 128k";
    ASSERT_GE(recorder.encoder.SetOutput(task, (folder / "long.mp3").string(), options), 0)
        << recorder.encoder.LastFailureText();
    // Counted after the loop and the encoder exist, so threads they may own belong to the baseline
    // and not to the task.
    const int before = threadsOfThisProcess();
    int most = before;
    // The peak is sampled whenever progress arrives, since the worker may be gone by the time the
    // batch has ended.
    recorder.encoder.OnProgress = [&](const TProgressInfo&) { most = std::max(most, threadsOfThisProcess()); };
    recorder.encoder.StartTask(1);
    ASSERT_TRUE(recorder.waitForBatchEnd());
    // A baseline of 3 threads, for example, allows a peak of 4.
    EXPECT_LE(most - before, 1) << "the task's worker only";
}

} // namespace
} // namespace tessaly::engine::convert_tests
