// The converter's queue with a stand-in for the per-task conversion, so
// scheduling, pause, stop and the events can be watched exactly.

#include "ConvertTestSupport.h"
#include "convert/ConverterEncoder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <sched.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace tessaly::engine::convert {
namespace {

using convert_tests::EventLoop;
using namespace std::chrono_literals;

// Records what the stand-in jobs did, from the worker threads.
struct JobLog {
    // Guards started only; the two counters are atomics and change outside the lock.
    std::mutex mutex;
    std::vector<int> started;
    std::atomic<int> running { 0 };
    std::atomic<int> mostAtOnce { 0 };

    // A job calls this first. Nothing here lowers running again, so a job whose peak is checked
    // must do it itself before returning, or the next job would count a partner that has gone.
    void enter(int task)
    {
        {
            std::lock_guard lock(mutex);
            started.push_back(task);
        }
        // The value comes from the increment itself, not from a second read, so three jobs
        // entering together get 1, 2 and 3 in some order and the peak is not missed.
        const int now = ++running;
        int most = mostAtOnce.load();
        // Raises the maximum without a lock. A failed exchange reloads most: with now 2 and most
        // 1, another thread storing 3 makes the exchange fail, most becomes 3 and the loop ends
        // without lowering the peak.
        while (now > most && !mostAtOnce.compare_exchange_weak(most, now)) { }
    }
};

struct QueueFixture : ::testing::Test {
    void SetUp() override { folder = convert_tests::testFolder("queue"); }

    // Has to run before queue(), which uses the encoder. The handlers write to the fixture's
    // vectors without a lock, so they rely on the loop running them on the test's own thread.
    void makeEncoder(JobRunner runner)
    {
        encoder = std::make_unique<ConverterEncoder>(std::move(runner));
        encoder->setEventDispatcher(loop.dispatcher());
        EncoderEvents events;
        events.OnProgress = [this](const TProgressInfo& info) { progress.push_back(info); };
        events.OnTerminate = [this](const TTerminateInfo& info) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            terminations.push_back(info);
        };
        encoder->setEvents(std::move(events));
    }

    void queue(int count)
    {
        for (int i = 0; i < count; ++i) {
            const std::string input = (folder / ("in" + std::to_string(i) + ".avi")).string();
            ASSERT_EQ(encoder->addTask(input, {}), i);
            TOutputOptions options;
            // A different tag for each task, so options can be traced to their task: task 3
            // carries 103.
            options.OwnerTag = 100 + i;
            ASSERT_EQ(encoder->setOutput(i, (folder / ("out" + std::to_string(i) + ".mp4")).string(), options), i)
                << encoder->failureText();
        }
    }

    // The batch end is the event with EngineTask -1. Only the last event is looked at, so this
    // stays true until terminations is cleared, which a second batch must do first.
    bool batchEnded() const { return !terminations.empty() && terminations.back().EngineTask == -1; }

    // Counts over the whole list, so a batch end sent twice shows up even though batchEnded()
    // would not notice it.
    int batchEnds() const
    {
        int count = 0;
        for (const auto& info : terminations)
            count += info.EngineTask == -1 ? 1 : 0;
        return count;
    }

    std::filesystem::path folder;
    // Declared before the encoder and so destroyed after it: the encoder holds this loop's
    // dispatcher.
    EventLoop loop;
    std::unique_ptr<ConverterEncoder> encoder;
    std::vector<TProgressInfo> progress;
    std::vector<TTerminateInfo> terminations;
    std::thread::id mainThread = std::this_thread::get_id();
    JobLog log;
};

TEST_F(QueueFixture, BatchOfOneRunsStrictlyInOrderThenEndsOnce)
{
    makeEncoder([this](int task, const TaskSpec&, JobControl& control) {
        log.enter(task);
        control.reportProgress(0, 1000);
        // Keeps the job in place long enough for a wrongly started second one to overlap and raise
        // mostAtOnce to 2.
        std::this_thread::sleep_for(5ms);
        --log.running;
        return JobOutcome { true, false, {} };
    });
    queue(5);
    ASSERT_TRUE(encoder->startTasks(1));
    ASSERT_TRUE(loop.runUntil([this] { return batchEnded(); }));
    EXPECT_EQ(log.started, (std::vector<int> { 0, 1, 2, 3, 4 }));
    EXPECT_EQ(log.mostAtOnce, 1);
    // Five tasks and one batch end.
    ASSERT_EQ(terminations.size(), 6u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(terminations[static_cast<std::size_t>(i)].EngineTask, i);
        EXPECT_TRUE(terminations[static_cast<std::size_t>(i)].RanToEnd);
    }
    EXPECT_TRUE(terminations.back().RanToEnd);
    // Nothing arrives after the batch end.
    loop.runUntil([] { return false; }, 100ms);
    EXPECT_EQ(terminations.size(), 6u);
    EXPECT_EQ(batchEnds(), 1);
    // The queue keeps its tasks and their options after the batch, until they are removed or
    // cleared.
    EXPECT_EQ(encoder->taskOutputOptions(3, 0).OwnerTag, 103);
    EXPECT_EQ(encoder->queuedTaskCount(), 5);
}

TEST_F(QueueFixture, BatchOfThreeRunsThreeAtOnceNeverMore)
{
    std::condition_variable changed;
    makeEncoder([&](int task, const TaskSpec&, JobControl&) {
        log.enter(task);
        // Wait for the others to join; the last task of the queue finds no
        // partners once every task has started. A queue that never runs
        // three at once lets the jobs go on after the timeout.
        {
            // The same mutex that guards started, because the predicate reads its size.
            std::unique_lock lock(log.mutex);
            // Notified with the lock held: running goes up outside it, so a job that has just
            // found too few partners is already waiting when this arrives and checks again.
            changed.notify_all();
            changed.wait_for(lock, 10s, [&] { return log.running >= 3 || log.started.size() == 7; });
        }
        // Still running a moment, so a fourth at once would be seen.
        std::this_thread::sleep_for(10ms);
        --log.running;
        return JobOutcome { true, false, {} };
    });
    queue(7);
    ASSERT_TRUE(encoder->startTasks(3));
    ASSERT_TRUE(loop.runUntil([this] { return batchEnded(); }));
    // Equality checks both sides: 2 would mean the queue never filled its three places, 4 that it
    // overran them.
    EXPECT_EQ(log.mostAtOnce, 3);
    EXPECT_EQ(log.started.size(), 7u);
    EXPECT_EQ(batchEnds(), 1);
}

TEST_F(QueueFixture, PauseHoldsProgressUntilResumeAndStopEndsEverything)
{
    // A gate the test closes before the pause: once both jobs wait at it,
    // every report they made is on its way, and the next thing they do is
    // ask to go on.
    std::mutex gateMutex;
    std::condition_variable gateChanged;
    bool gateClosed = false;
    int atGate = 0;
    makeEncoder([&](int task, const TaskSpec&, JobControl& control) {
        log.enter(task);
        std::int64_t position = 0;
        // A false answer is the job's only way out, so the batch can end only if the stop reaches
        // this call.
        while (control.proceed()) {
            // Steps of 1000 towards 1000000000 would need a million rounds, so the job does not
            // reach its total during the test.
            control.reportProgress(position += 1000, 1000000000);
            std::this_thread::sleep_for(1ms);
            std::unique_lock lock(gateMutex);
            // With the gate open the lock is held from here to the decrement, so the test can
            // never read a passing job as a waiting one. Only a closed gate leaves the count
            // raised, and 2 then means both jobs.
            ++atGate;
            gateChanged.notify_all();
            gateChanged.wait(lock, [&] { return !gateClosed; });
            --atGate;
        }
        return JobOutcome { false, false, {} };
    });
    encoder->setProgressInterval(5ms);
    queue(4);
    ASSERT_TRUE(encoder->startTasks(2));
    ASSERT_TRUE(loop.runUntil([this] { return progress.size() >= 6; }));

    EXPECT_FALSE(encoder->clearTasks());
    EXPECT_EQ(encoder->failureText(), "Cannot ClearTasks while working.");
    // Task 3 is only waiting, as the two workers hold 0 and 1, but it cannot be removed during a
    // batch either.
    EXPECT_FALSE(encoder->removeTask(3));

    bool bothAtGate = false;
    {
        std::unique_lock lock(gateMutex);
        gateClosed = true;
        // The result is kept and asserted only after the gate is open again; returning here would
        // leave the jobs waiting at it.
        bothAtGate = gateChanged.wait_for(lock, 10s, [&] { return atGate == 2; });
    }
    // Paused while both jobs stand at the gate. Opening it first would let a job pass proceed()
    // and report once more.
    encoder->pauseTasks();
    {
        std::lock_guard lock(gateMutex);
        gateClosed = false;
    }
    gateChanged.notify_all();
    ASSERT_TRUE(bothAtGate);
    loop.runUntil([] { return false; }, 0s); // what was on its way before the pause
    const std::size_t paused = progress.size();
    // Forty progress intervals of 5 ms. The loop does not run meanwhile, so a report made in this
    // time would be delivered by the next call and break the equality.
    std::this_thread::sleep_for(200ms);
    loop.runUntil([] { return false; }, 0s);
    EXPECT_EQ(progress.size(), paused);

    encoder->resumeTasks();
    ASSERT_TRUE(loop.runUntil([&] { return progress.size() > paused + 4; }));

    encoder->stopTasks(true);
    ASSERT_TRUE(loop.runUntil([this] { return batchEnded(); }, 5s));
    // Two workers took the first two tasks; which of them came first is theirs.
    std::vector<int> started = log.started;
    std::sort(started.begin(), started.end());
    EXPECT_EQ(started, (std::vector<int> { 0, 1 }));
    // The two started tasks and the batch end; tasks 2 and 3 never started and get no event.
    ASSERT_EQ(terminations.size(), 3u);
    // Includes the batch end: a stop counts neither as running to the end nor as a failure.
    for (const auto& info : terminations) {
        EXPECT_FALSE(info.RanToEnd);
        EXPECT_FALSE(info.Failed);
    }
    EXPECT_TRUE(encoder->clearTasks());
    EXPECT_EQ(encoder->queuedTaskCount(), 0);
}

TEST_F(QueueFixture, WorkerThreadsTakeTheAskedPriority)
{
    // Starting values that no successful call gives: policies are not negative and nice values run
    // from -20 to 19. A job that never ran therefore fails the checks.
    std::atomic<int> policy { -1 };
    std::atomic<int> nice { -100 };
    makeEncoder([&](int, const TaskSpec&, JobControl&) {
        policy = sched_getscheduler(0);
        errno = 0;
        // On Linux the nice value belongs to the thread, so the thread id is asked for, not the
        // process id.
        nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
        return JobOutcome { true, false, {} };
    });
    queue(1);
    encoder->setThreadPriority(TThreadPriority::Idle);
    ASSERT_TRUE(encoder->startTasks(1));
    ASSERT_TRUE(loop.runUntil([this] { return batchEnded(); }));
    EXPECT_EQ(policy, SCHED_IDLE);

    // Without this the old batch end would satisfy batchEnded() before the second batch had run.
    terminations.clear();
    ASSERT_TRUE(encoder->clearTasks());
    queue(1);
    encoder->setThreadPriority(TThreadPriority::Lowest);
    ASSERT_TRUE(encoder->startTasks(1));
    ASSERT_TRUE(loop.runUntil([this] { return batchEnded(); }));
    EXPECT_EQ(policy, SCHED_OTHER);
    EXPECT_EQ(nice, 19);
}

TEST_F(QueueFixture, SetOutputRefusesWhatCannotWorkAndKeepsTheReason)
{
    makeEncoder([](int, const TaskSpec&, JobControl&) { return JobOutcome { true, false, {} }; });
    const std::string input = (folder / "clip.avi").string();
    // One letter is enough: the checks below need the file to exist, not to be a readable clip.
    std::ofstream(input) << "x";
    ASSERT_EQ(encoder->addTask(input, { input, "" }), 0);
    const struct {
        std::string target;
        std::string options;
        std::string reason;
    } refused[] = {
        { (folder / "out.mp4").string(), " -b:v 100k -bogus 1", "'-bogus'" },
        { input, "", "one of the task's inputs" },
        { (folder / "." / "clip.avi").string(), "", "one of the task's inputs" },
        { (folder / "missing" / "out.mp4").string(), "", "folder does not exist" },
        { (folder / "out.nosuchext").string(), "", "suitable output format" },
        { (folder / "out.mp4").string(), "-f nosuchformat", "nosuchformat" },
    };
    for (const auto& c : refused) {
        TOutputOptions options;
        options.OptionText = c.options;
        // All the cases use the same task, which stays in the queue after each refusal. A refusal
        // is a negative result.
        EXPECT_LT(encoder->setOutput(0, c.target, options), 0) << c.target;
        EXPECT_NE(encoder->failureText().find(c.reason), std::string::npos) << encoder->failureText();
    }
    EXPECT_LT(encoder->setOutput(5, (folder / "out.mp4").string(), {}), 0);
    EXPECT_LT(encoder->addTask(input, { input, "-bogus" }), 0);
    EXPECT_NE(encoder->failureText().find("'-bogus'"), std::string::npos);

    // Index 1 shows that the task refused for its input option took no place in the queue.
    ASSERT_EQ(encoder->addTask(input, { input, "" }), 1);
    TOutputOptions options;
    options.OptionText = " -c:v libx264";
    options.OwnerTag = 7;
    EXPECT_EQ(encoder->setOutput(1, (folder / "out.mp4").string(), options), 1);
    EXPECT_TRUE(encoder->removeTask(0));
    EXPECT_EQ(encoder->queuedTaskCount(), 1);
    // Removing task 0 moved the later task down from index 1 to 0, and its output options moved
    // with it.
    EXPECT_EQ(encoder->taskOutputOptions(0, 0).OwnerTag, 7);
    EXPECT_EQ(encoder->taskOutputOptions(0, 0).OptionText, " -c:v libx264");
}

} // namespace
} // namespace tessaly::engine::convert
