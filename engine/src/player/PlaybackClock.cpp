/*
 * Holds a position as the last set time plus the steady-clock time since then, under a mutex and
 * tagged with a serial.
 */
#include "PlaybackClock.h"

namespace tessaly::engine::player {

void PlaybackClock::set(std::int64_t ptsUs, int serial)
{
    std::lock_guard lock(mutex_);
    ptsUs_ = ptsUs;
    setAt_ = Clock::now();
    serial_ = serial;
}

std::optional<std::int64_t> PlaybackClock::now(int serial) const
{
    std::lock_guard lock(mutex_);
    if (serial != serial_)
        return std::nullopt;
    return positionLocked(Clock::now());
}

void PlaybackClock::pause()
{
    std::lock_guard lock(mutex_);
    if (frozen_)
        return;
    const Clock::time_point at = Clock::now();
    // The elapsed time is folded in before freezing: set to 5,000,000 and paused 200 ms later, the
    // clock holds 5,200,000.
    ptsUs_ = positionLocked(at);
    setAt_ = at;
    frozen_ = true;
}

void PlaybackClock::resume()
{
    std::lock_guard lock(mutex_);
    // Counting restarts here, so the time spent paused is left out.
    setAt_ = Clock::now();
    frozen_ = false;
}

std::int64_t PlaybackClock::positionLocked(Clock::time_point at) const
{
    if (frozen_)
        return ptsUs_;
    return ptsUs_ + std::chrono::duration_cast<std::chrono::microseconds>(at - setAt_).count();
}

} // namespace tessaly::engine::player
