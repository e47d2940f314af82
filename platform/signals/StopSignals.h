#pragma once
// SIGINT and SIGTERM as a request to stop the running work cleanly.
//
// A watcher thread takes the signals and hands the request to the program's
// main thread through the dispatcher, so the stop itself runs where the
// engine may be used. The signals reach it through a signal descriptor, or,
// when a thread started before this object takes them, through a handler
// that only writes the signal's number into a pipe. A second signal ends the process
// at once with 128 + its number, for a user who will not wait for the stop,
// after the cleanup the owner gave.
//
// The handlers are process-wide: at most one StopSignals exists at a time.
// While it exists the previous handlers are replaced; its destruction puts
// them back. It must be made and destroyed on the same thread, before that
// thread starts the threads that do the work: the signals are blocked on
// it and on every thread it starts afterwards. A signal sent to the process
// (kill, Ctrl-C) is taken; one a blocked thread sends only to itself
// (raise) waits until this object is gone.

#include <pthread.h>
#include <signal.h>

#include <functional>
#include <memory>
#include <thread>

namespace tessaly::platform {

class StopSignals {
public:
    // Queues a call for the main thread and returns at once (the engine's
    // EventDispatcher contract).
    using Dispatcher = std::function<void(std::function<void()>)>;

    // Called inside the handler of the second signal, just before the
    // process ends; it must be async-signal-safe.
    using AbruptEndCleanup = void (*)() noexcept;

    // onStop runs once, on the main thread, with the first signal's number;
    // a call still queued when this object is gone does nothing. cleanup,
    // when given, removes what an abrupt end would leave behind (the
    // engine's temporary outputs).
    // Throws std::system_error when the pipe or a handler cannot be set up.
    StopSignals(Dispatcher dispatcher, std::function<void(int signal)> onStop, AbruptEndCleanup cleanup = nullptr);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The exit status of a process ended by a signal, as a shell reports it.
    static int ExitStatus(int signal) { return 128 + signal; }

private:
    void Watch(const Dispatcher& dispatcher, const std::function<void(int)>& onStop);
    // The first stop signal to come, or 0 when the watch ends.
    int NextSignal() const;

    // The signal mask of the thread that made this, put back at the end.
    sigset_t ownerMask_ {};
    int signalFd_ = -1;
    int readFd_ = -1;
    int writeFd_ = -1;
    // Queued calls run only while this lives.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::thread watcher_;
};

// Opens the stop signals on the calling thread while it lives, for starting
// another program: a program keeps the signal mask of the thread that
// starts it, and would otherwise begin its life deaf to Ctrl-C and to the
// session's SIGTERM at logout. A stop signal that comes meanwhile goes
// through the handler and still reaches the watcher.
class SignalsOpenForChild {
public:
    SignalsOpenForChild()
    {
        sigset_t stops;
        sigemptyset(&stops);
        sigaddset(&stops, SIGINT);
        sigaddset(&stops, SIGTERM);
        pthread_sigmask(SIG_UNBLOCK, &stops, &mask_);
    }
    ~SignalsOpenForChild() { pthread_sigmask(SIG_SETMASK, &mask_, nullptr); }
    SignalsOpenForChild(const SignalsOpenForChild&) = delete;
    SignalsOpenForChild& operator=(const SignalsOpenForChild&) = delete;

private:
    sigset_t mask_ {};
};

} // namespace tessaly::platform
