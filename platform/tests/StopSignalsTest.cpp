// A stop signal reaches the main thread through the dispatcher, never runs
// the stop on the signalled thread, and a second one ends the process.

#include "signals/StopSignals.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace {

using tessaly::platform::StopSignals;

TEST(StopSignals, FirstSignalIsQueuedForTheMainThread)
{
    for (const int signal : { SIGINT, SIGTERM }) {
        std::promise<std::function<void()>> posted;
        auto queued = posted.get_future();
        int stopped = 0;
        StopSignals signals([&posted](std::function<void()> call) { posted.set_value(std::move(call)); },
            [&stopped](int number) { stopped = number; });
        ASSERT_EQ(kill(getpid(), signal), 0);
        ASSERT_EQ(queued.wait_for(std::chrono::seconds(10)), std::future_status::ready) << signal;
        EXPECT_EQ(stopped, 0) << "the stop ran before the main thread took it";
        queued.get()();
        EXPECT_EQ(stopped, signal);
    }
}

TEST(StopSignals, SecondSignalEndsTheProcessAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int signal : { SIGINT, SIGTERM }) {
        EXPECT_EXIT(
            {
                // The first request is queued but never taken: the stop hangs.
                std::promise<void> queued;
                StopSignals signals([&queued](std::function<void()>) { queued.set_value(); }, [](int) {});
                kill(getpid(), signal);
                // A signal sent again before the first is taken is the same
                // signal; a user's second Ctrl-C comes after the first.
                queued.get_future().wait();
                kill(getpid(), signal);
                pause();
            },
            testing::ExitedWithCode(128 + signal), "");
    }
}

bool StopSignalsBlockedHere()
{
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    return sigismember(&mask, SIGINT) == 1 && sigismember(&mask, SIGTERM) == 1;
}

TEST(StopSignals, WorkThreadsStartedAfterItNeverTakeTheSignal)
{
    ASSERT_FALSE(StopSignalsBlockedHere());
    {
        StopSignals signals([](std::function<void()>) {}, [](int) {});
        EXPECT_TRUE(StopSignalsBlockedHere());
        bool blockedOnWorker = false;
        std::thread worker([&blockedOnWorker] { blockedOnWorker = StopSignalsBlockedHere(); });
        worker.join();
        EXPECT_TRUE(blockedOnWorker);
    }
    EXPECT_FALSE(StopSignalsBlockedHere()) << "the owner's mask was not put back";
}

TEST(StopSignals, ASignalTheHandlerTakesOnAnOlderThreadStillArrives)
{
    // A thread started before, with the signals open, may take a signal
    // that the descriptor has already shown; the watcher must not then wait
    // for it on the descriptor.
    std::atomic<bool> spinning = true;
    std::thread older([&spinning] {
        while (spinning.load(std::memory_order_relaxed)) { }
    });
    for (int round = 0; round < 200; ++round) {
        std::promise<std::function<void()>> posted;
        auto queued = posted.get_future();
        StopSignals signals([&posted](std::function<void()> call) { posted.set_value(std::move(call)); }, [](int) {});
        ASSERT_EQ(kill(getpid(), SIGTERM), 0);
        ASSERT_EQ(queued.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "round " << round;
    }
    spinning = false;
    older.join();
}

// The type a signal handler may write to.
volatile sig_atomic_t gOwnHandlerRan = 0;

TEST(StopSignals, EndingPutsThePreviousHandlerBackAndDropsQueuedStops)
{
    struct sigaction own { };
    own.sa_handler = [](int) { gOwnHandlerRan = 1; };
    struct sigaction previous { };
    ASSERT_EQ(sigaction(SIGTERM, &own, &previous), 0);

    std::promise<std::function<void()>> posted;
    auto queued = posted.get_future();
    bool stopped = false;
    {
        StopSignals signals([&posted](std::function<void()> call) { posted.set_value(std::move(call)); },
            [&stopped](int) { stopped = true; });
        kill(getpid(), SIGTERM);
        ASSERT_EQ(queued.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    }
    queued.get()();
    EXPECT_FALSE(stopped);

    raise(SIGTERM);
    EXPECT_EQ(gOwnHandlerRan, 1);
    sigaction(SIGTERM, &previous, nullptr);
}

} // namespace
