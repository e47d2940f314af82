#include "Presenter.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

namespace tessaly::engine::player {

namespace {

using std::chrono::microseconds;

constexpr std::chrono::milliseconds kFrameWait { 10 };
// Longest single sleep before a picture is due: pause, seek and stop wake
// the sleep anyway, this bounds how stale the clock reading can get.
constexpr microseconds kLongestSleep { 20'000 };
// Within this of its time a picture counts as due.
constexpr std::int64_t kDueMarginUs = 2'000;
constexpr std::int64_t kAudioPositionIntervalUs = 100'000;

} // namespace

Presenter::Presenter(PresenterSetup setup, PlaybackSync& sync, PlaybackClock& clock, const PlayerCallbacks& callbacks)
    : setup_(std::move(setup))
    , sync_(sync)
    , clock_(clock)
    , callbacks_(callbacks)
{
    holdPending_ = setup_.startPaused;
}

void Presenter::run()
{
    while (!sync_.aborted()) {
        const int serial = sync_.serial();
        if (setup_.frames)
            presentVideo(serial);
        else
            followAudio(serial);
    }
}

void Presenter::presentVideo(int serial)
{
    FrameQueue& frames = *setup_.frames;
    if (!pending_.frame || pendingSerial_ != frames.serial()) {
        pending_ = {};
        if (!frames.pop(pending_, pendingSerial_, kFrameWait)) {
            reportEndOnce(serial);
            return;
        }
    }
    // A seek flushed the queues but is not published yet: the picture
    // waits for the next round, which reads the new serial.
    if (pendingSerial_ != serial)
        return;
    if (sync_.pictureOwed(serial)) {
        show(pending_);
        if (!clock_.now(serial))
            clock_.set(pending_.ptsUs, serial);
        pending_ = {};
        sync_.pictureShown(serial);
        // Held after the first picture, unless resumed meanwhile.
        if (std::exchange(holdPending_, false) && sync_.paused() && callbacks_.state)
            callbacks_.state(psPause);
        return;
    }
    if (sync_.paused()) {
        sync_.waitForChange(kLongestSleep);
        return;
    }
    std::optional<std::int64_t> clockUs = clock_.now(serial);
    if (!clockUs) {
        clock_.set(pending_.ptsUs, serial);
        clockUs = pending_.ptsUs;
    }
    const std::int64_t waitUs = pending_.ptsUs - *clockUs;
    if (waitUs > kDueMarginUs) {
        sync_.waitForChange(std::min(microseconds(waitUs), kLongestSleep));
        return;
    }
    // Late by more than its own duration: the next picture is due already.
    if (pending_.ptsUs + pending_.durationUs < *clockUs) {
        pending_ = {};
        return;
    }
    if (setup_.observer)
        setup_.observer(pending_.ptsUs, *clockUs);
    show(pending_);
    pending_ = {};
}

void Presenter::followAudio(int serial)
{
    if (holdPending_) {
        holdPending_ = false;
        if (callbacks_.state)
            callbacks_.state(psPause);
    }
    sync_.waitForChange(kLongestSleep);
    const std::optional<std::int64_t> clockUs = clock_.now(serial);
    const bool owed = sync_.pictureOwed(serial);
    if (clockUs && (owed || (!sync_.paused() && *clockUs - lastAudioReportUs_ >= kAudioPositionIntervalUs))) {
        lastAudioReportUs_ = std::max<std::int64_t>(*clockUs, 0);
        positionUs_ = lastAudioReportUs_;
        sync_.pictureShown(serial);
        if (callbacks_.position)
            callbacks_.position(lastAudioReportUs_);
    } else if (owed && sync_.paused()) {
        // Paused, the device takes no samples to move the clock: the seek
        // target is the position.
        const std::int64_t targetUs = std::max<std::int64_t>(sync_.seekTarget(serial), 0);
        clock_.set(targetUs, serial);
    }
    reportEndOnce(serial);
}

void Presenter::show(VideoFrame& frame)
{
    auto picture = std::make_shared<Bitmap24>();
    scaler_.scale(*frame.frame,
        fitPicture(frame.frame->width, frame.frame->height,
            setup_.sampleAspect.num > 0 ? setup_.sampleAspect : frame.frame->sample_aspect_ratio,
            setup_.outputBox.width, setup_.outputBox.height, setup_.turnDegrees),
        *picture, setup_.turnDegrees);
    const std::int64_t ptsUs = frame.ptsUs;
    {
        std::lock_guard lock(shownMutex_);
        shown_ = std::move(frame.frame);
    }
    positionUs_ = ptsUs;
    // The position follows the picture: a caller waiting for the position
    // after a seek finds the picture there already.
    if (callbacks_.picture && !picture->empty())
        callbacks_.picture(std::move(picture));
    if (callbacks_.position)
        callbacks_.position(ptsUs);
}

av::FramePtr Presenter::shownFrame() const
{
    std::lock_guard lock(shownMutex_);
    return shown_ ? av::FramePtr(av_frame_clone(shown_.get())) : nullptr;
}

bool Presenter::streamsDone(int serial) const
{
    const bool videoDone = !setup_.frames || (sync_.videoDrained(serial) && setup_.frames->empty() && !pending_.frame);
    const bool audioDone = !setup_.audioChunks
        || (sync_.audioDrained(serial) && setup_.audioChunks->empty() && setup_.audioOutput->starved());
    return videoDone && audioDone;
}

void Presenter::reportEndOnce(int serial)
{
    if (endReported_ == serial || sync_.paused() || !streamsDone(serial))
        return;
    endReported_ = serial;
    if (callbacks_.state)
        callbacks_.state(psEnd);
}

} // namespace tessaly::engine::player
