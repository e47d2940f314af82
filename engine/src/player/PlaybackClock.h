#pragma once
// The time playback is at. The audio device sets it as it takes samples
// (the audio clock is the master); without audio, the first picture after
// an open or a seek sets it and the system clock moves it on. Frozen while
// paused.

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>

namespace tessaly::engine::player {

class PlaybackClock {
public:
    // ptsUs is heard (or shown) now; serial is the seek it belongs to.
    void set(std::int64_t ptsUs, int serial);
    // The position now, or nothing when the clock was last set before the
    // seek of that serial.
    std::optional<std::int64_t> now(int serial) const;
    void pause();
    void resume();

private:
    using Clock = std::chrono::steady_clock;

    std::int64_t positionLocked(Clock::time_point at) const;

    mutable std::mutex mutex_;
    std::int64_t ptsUs_ = 0;
    Clock::time_point setAt_ = Clock::now();
    int serial_ = -1;
    bool frozen_ = false;
};

} // namespace tessaly::engine::player
