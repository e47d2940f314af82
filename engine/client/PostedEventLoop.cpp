/*
 * Passes callbacks from posting threads to the thread in RunUntil through a queue guarded by a
 * mutex. The dispatcher captures this, so the loop must outlive it.
 */
#include "PostedEventLoop.h"

namespace tessaly::engine {

EventDispatcher PostedEventLoop::Dispatcher()
{
    return [this](EngineCallback callback) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(callback));
        posted_.notify_one();
    };
}

bool PostedEventLoop::RunUntil(const bool& done, std::chrono::milliseconds idleLimit)
{
    const auto anyPosted = [this] { return !events_.empty(); };
    // done is read without the lock, between callbacks, so a callback run here should set it.
    while (!done) {
        std::unique_lock lock(mutex_);
        if (idleLimit == std::chrono::milliseconds::max())
            posted_.wait(lock, anyPosted);
        else if (!posted_.wait_for(lock, idleLimit, anyPosted))
            return false;
        EngineCallback callback = std::move(events_.front());
        events_.pop_front();
        // Released first so that the callback can post further events without deadlock.
        lock.unlock();
        callback();
    }
    return true;
}

} // namespace tessaly::engine
