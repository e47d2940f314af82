#pragma once
// What the threads of one playback agree on: the current seek (its serial
// and target), the pause, the picture owed after an open or a seek, which
// stream decoders have drained, and the stop. One mutex guards it; the
// condition wakes the demuxer and the presenter when any of it changes.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <mutex>

namespace tessaly::engine::player {

// Frames before this target are decoded but not shown.
inline constexpr std::int64_t kNoSeekTarget = std::numeric_limits<std::int64_t>::min();

struct SeekRequest {
    int serial = 0;
    std::int64_t targetUs = kNoSeekTarget;
};

class PlaybackSync {
public:
    explicit PlaybackSync(bool startPaused);

    // Main thread. The queues have been flushed to serial already, so the
    // demuxer never pushes packets of the new serial into an old queue.
    void publishSeek(int serial, std::int64_t targetUs);
    // Demuxer: the latest seek not yet carried out, if any.
    bool takeSeek(SeekRequest& request);
    // Decoders: where frames of the serial start being shown.
    std::int64_t seekTarget(int serial) const;
    int serial() const;

    void setPaused(bool paused);
    bool paused() const;
    // Presenter: a picture is owed for the serial (after the open or a
    // seek), also while paused.
    bool pictureOwed(int serial) const;
    void pictureShown(int serial);

    void markVideoDrained(int serial) { videoDrained_ = serial; }
    void markAudioDrained(int serial) { audioDrained_ = serial; }
    bool videoDrained(int serial) const { return videoDrained_ == serial; }
    bool audioDrained(int serial) const { return audioDrained_ == serial; }

    void abort();
    bool aborted() const { return aborted_; }
    // Sleeps until something above changes, the timeout passes or playback
    // stops.
    void waitForChange(std::chrono::microseconds timeout);

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    SeekRequest seek_;
    bool seekPending_ = false;
    bool paused_;
    int owedPictureSerial_ = 0;
    std::uint64_t changes_ = 0;
    std::atomic<int> videoDrained_ { -1 };
    std::atomic<int> audioDrained_ { -1 };
    std::atomic<bool> aborted_ { false };
};

} // namespace tessaly::engine::player
