#pragma once
// A bounded queue between two player threads. Every seek starts a new
// serial: flush() empties the queue and from then on items pushed with an
// older serial are dropped, so nothing read or decoded before the seek
// reaches the next stage, and a producer blocked on a full queue is let go.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>

namespace tessaly::engine::player {

template <typename T> class SerialQueue {
public:
    explicit SerialQueue(std::size_t capacity)
        : capacity_(capacity)
    {
    }

    // Waits while the queue is full. False when the item was dropped: its
    // serial is no longer current or the queue was aborted.
    bool push(T item, int serial)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return aborted_ || serial != serial_ || entries_.size() < capacity_; });
        if (aborted_ || serial != serial_)
            return false;
        entries_.push_back({ std::move(item), serial });
        changed_.notify_all();
        return true;
    }

    // Waits up to timeout for an item; false when none came or the queue
    // was aborted.
    bool pop(T& item, int& serial, std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, timeout, [&] { return aborted_ || !entries_.empty(); });
        return takeFront(item, serial);
    }

    // Never waits: the audio device's callback reads through here.
    bool tryPop(T& item, int& serial)
    {
        std::lock_guard lock(mutex_);
        return takeFront(item, serial);
    }

    void flush(int serial)
    {
        std::lock_guard lock(mutex_);
        entries_.clear();
        serial_ = serial;
        changed_.notify_all();
    }

    // Lets every waiting thread go for good; the player is stopping.
    void abort()
    {
        std::lock_guard lock(mutex_);
        aborted_ = true;
        changed_.notify_all();
    }

    int serial() const
    {
        std::lock_guard lock(mutex_);
        return serial_;
    }

    bool empty() const
    {
        std::lock_guard lock(mutex_);
        return entries_.empty();
    }

private:
    struct Entry {
        T item;
        int serial;
    };

    bool takeFront(T& item, int& serial)
    {
        if (aborted_ || entries_.empty())
            return false;
        item = std::move(entries_.front().item);
        serial = entries_.front().serial;
        entries_.pop_front();
        changed_.notify_all();
        return true;
    }

    const std::size_t capacity_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Entry> entries_;
    int serial_ = 0;
    bool aborted_ = false;
};

} // namespace tessaly::engine::player
