#pragma once
// The main thread's event queue for a program without a window toolkit (the
// command-line converter, tests): the engine's dispatcher posts its events
// here, and RunUntil runs them on the calling thread in the order posted,
// as a window system's message loop would.

#include "tessaly/engine/EventDispatcher.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace tessaly::engine {

class PostedEventLoop {
public:
    EventDispatcher Dispatcher();

    // Runs posted events until done holds. False when nothing was posted for
    // idleLimit before that.
    bool RunUntil(const bool& done, std::chrono::milliseconds idleLimit = std::chrono::milliseconds::max());

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<EngineCallback> events_;
};

} // namespace tessaly::engine
