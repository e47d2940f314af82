#include "StopSignals.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

namespace tessaly::platform {
namespace {

constexpr int kStopSignals[] = { SIGINT, SIGTERM };
// Tells the watcher to end; no signal has the number 0.
constexpr unsigned char kEndWatch = 0;

// What the handler may touch: lock-free atomics only.
std::atomic<int> gWriteFd = -1;
std::atomic<int> gSignalsSeen = 0;
std::atomic<StopSignals::AbruptEndCleanup> gCleanup = nullptr;
struct sigaction gPrevious[std::size(kStopSignals)];

sigset_t StopSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kStopSignals)
        sigaddset(&set, signal);
    return set;
}

void OnStopSignal(int signal)
{
    if (gSignalsSeen.fetch_add(1) > 0) {
        if (const StopSignals::AbruptEndCleanup cleanup = gCleanup.load())
            cleanup();
        _exit(StopSignals::ExitStatus(signal));
    }
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    // A full pipe cannot happen: only the first signal writes.
    [[maybe_unused]] const auto written = write(gWriteFd.load(), &byte, 1);
    errno = savedErrno;
}

} // namespace

StopSignals::StopSignals(Dispatcher dispatcher, std::function<void(int signal)> onStop, AbruptEndCleanup cleanup)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe2");
    readFd_ = fds[0];
    writeFd_ = fds[1];
    gWriteFd = writeFd_;
    gSignalsSeen = 0;
    gCleanup = cleanup;

    struct sigaction action { };
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // System calls the handler interrupts carry on instead of failing with
    // EINTR in code that does not expect it.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
        sigaction(kStopSignals[i], &action, &gPrevious[i]);

    // The signals are blocked on this thread, and so on every thread it
    // starts from now on (the engine's workers, the decoders' threads), and
    // open only on the watcher, which spends its life in a blocking read.
    // A signal sent to the process therefore always lands there: the
    // handler never interrupts work, and a runtime that defers handlers to
    // its own safe points (the thread sanitizer does) runs it at once.
    const sigset_t stopSet = StopSignalSet();
    pthread_sigmask(SIG_BLOCK, &stopSet, &ownerMask_);
    watcher_ = std::thread([this, dispatcher = std::move(dispatcher), onStop = std::move(onStop)] {
        const sigset_t open = StopSignalSet();
        pthread_sigmask(SIG_UNBLOCK, &open, nullptr);
        Watch(dispatcher, onStop);
    });
}

StopSignals::~StopSignals()
{
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
        sigaction(kStopSignals[i], &gPrevious[i], nullptr);
    [[maybe_unused]] const auto written = write(writeFd_, &kEndWatch, 1);
    watcher_.join();
    pthread_sigmask(SIG_SETMASK, &ownerMask_, nullptr);
    gWriteFd = -1;
    gCleanup = nullptr;
    close(readFd_);
    close(writeFd_);
}

void StopSignals::Watch(const Dispatcher& dispatcher, const std::function<void(int)>& onStop)
{
    for (;;) {
        unsigned char byte = kEndWatch;
        const auto got = read(readFd_, &byte, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got != 1 || byte == kEndWatch)
            return;
        const int signal = byte;
        dispatcher([alive = std::weak_ptr<int>(alive_), onStop, signal] {
            if (alive.lock())
                onStop(signal);
        });
    }
}

} // namespace tessaly::platform
