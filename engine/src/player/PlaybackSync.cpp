/*
 * Holds the state the playback threads share, with the plain fields under one mutex. A seek, a
 * pause change or the stop raises a counter and notifies, which ends a sleep in waitForChange. The
 * serial ties a seek's target and its owed picture together, so a thread still working on an older
 * serial can't disturb the newer one.
 */
#include "PlaybackSync.h"

namespace tessaly::engine::player {

PlaybackSync::PlaybackSync(bool startPaused)
    : paused_(startPaused)
{
}

void PlaybackSync::publishSeek(int serial, std::int64_t targetUs)
{
    std::lock_guard lock(mutex_);
    seek_ = { serial, targetUs };
    seekPending_ = true;
    owedPictureSerial_ = serial;
    ++changes_;
    changed_.notify_all();
}

bool PlaybackSync::takeSeek(SeekRequest& request)
{
    std::lock_guard lock(mutex_);
    if (!seekPending_)
        return false;
    // Two seeks published before this call collapse into one: only the later is kept.
    seekPending_ = false;
    request = seek_;
    return true;
}

std::int64_t PlaybackSync::seekTarget(int serial) const
{
    std::lock_guard lock(mutex_);
    return serial == seek_.serial ? seek_.targetUs : kNoSeekTarget;
}

int PlaybackSync::serial() const
{
    std::lock_guard lock(mutex_);
    return seek_.serial;
}

void PlaybackSync::setPaused(bool paused)
{
    std::lock_guard lock(mutex_);
    paused_ = paused;
    ++changes_;
    changed_.notify_all();
}

bool PlaybackSync::paused() const
{
    std::lock_guard lock(mutex_);
    return paused_;
}

bool PlaybackSync::pictureOwed(int serial) const
{
    std::lock_guard lock(mutex_);
    return owedPictureSerial_ == serial;
}

void PlaybackSync::pictureShown(int serial)
{
    std::lock_guard lock(mutex_);
    // If serial 4 is published while the picture of 3 is being shown, 4 stays owed.
    if (owedPictureSerial_ == serial)
        owedPictureSerial_ = -1;
}

void PlaybackSync::abort()
{
    std::lock_guard lock(mutex_);
    aborted_ = true;
    ++changes_;
    changed_.notify_all();
}

void PlaybackSync::waitForChange(std::chrono::microseconds timeout)
{
    std::unique_lock lock(mutex_);
    // Changes made before this snapshot don't end the wait; the timeout bounds how late they are
    // noticed.
    const std::uint64_t seen = changes_;
    changed_.wait_for(lock, timeout, [&] { return changes_ != seen || aborted_; });
}

} // namespace tessaly::engine::player
