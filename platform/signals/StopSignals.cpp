#include "StopSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/signalfd.h>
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

// The first signal is a request; the second ends the process at once. Safe
// in a handler.
bool IsSecondSignal(int signal) noexcept
{
    if (gSignalsSeen.fetch_add(1) == 0)
        return false;
    if (const StopSignals::AbruptEndCleanup cleanup = gCleanup.load())
        cleanup();
    _exit(StopSignals::ExitStatus(signal));
}

void OnStopSignal(int signal)
{
    if (IsSecondSignal(signal))
        return;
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
    const sigset_t stopSet = StopSignalSet();
    // Not blocking: a signal the descriptor shows may still be taken by a
    // thread that has it open, which hands it on through the pipe instead.
    signalFd_ = signalfd(-1, &stopSet, SFD_CLOEXEC | SFD_NONBLOCK);
    if (signalFd_ < 0) {
        const int error = errno;
        close(readFd_);
        close(writeFd_);
        throw std::system_error(error, std::generic_category(), "signalfd");
    }
    gWriteFd = writeFd_;
    gSignalsSeen = 0;
    gCleanup = cleanup;

    // A thread that has the signals open (one started before this object,
    // Qt's own) takes them in the handler, which hands them to the watcher
    // through the pipe.
    struct sigaction action { };
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // System calls the handler interrupts carry on instead of failing with
    // EINTR in code that does not expect it.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
        sigaction(kStopSignals[i], &action, &gPrevious[i]);

    // Every other thread has them blocked: this one, and so every thread it
    // starts from now on (the engine's workers, the decoders' threads) and
    // the watcher. A signal sent to the process then stays pending until the
    // watcher reads it from the signal descriptor: no handler interrupts
    // work, and a runtime that defers handlers to its own safe points (the
    // thread sanitizer does, for ever on a thread that sits idle) is never
    // involved.
    pthread_sigmask(SIG_BLOCK, &stopSet, &ownerMask_);
    watcher_ = std::thread(
        [this, dispatcher = std::move(dispatcher), onStop = std::move(onStop)] { Watch(dispatcher, onStop); });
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
    close(signalFd_);
    close(readFd_);
    close(writeFd_);
}

int StopSignals::NextSignal() const
{
    for (;;) {
        pollfd sources[] = { { readFd_, POLLIN, 0 }, { signalFd_, POLLIN, 0 } };
        if (poll(sources, std::size(sources), -1) < 0) {
            if (errno == EINTR)
                continue;
            return kEndWatch;
        }
        if (sources[1].revents & POLLIN) {
            signalfd_siginfo info {};
            if (read(signalFd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
                const int signal = static_cast<int>(info.ssi_signo);
                if (!IsSecondSignal(signal))
                    return signal;
            }
            continue;
        }
        unsigned char byte = kEndWatch;
        const auto got = read(readFd_, &byte, 1);
        if (got < 0 && errno == EINTR)
            continue;
        return got == 1 ? byte : kEndWatch;
    }
}

void StopSignals::Watch(const Dispatcher& dispatcher, const std::function<void(int)>& onStop)
{
    for (int signal = NextSignal(); signal != kEndWatch; signal = NextSignal())
        dispatcher([alive = std::weak_ptr<int>(alive_), onStop, signal] {
            if (alive.lock())
                onStop(signal);
        });
}

} // namespace tessaly::platform
