#pragma once
// The present thread: shows each decoded picture when the playback clock
// reaches its time, drops pictures that are already late, shows the owed
// picture after an open or a seek at once (also while paused), reports the
// position, and reports the end of the media once every played stream is
// through. For audio alone it reports the position as the sound plays.

#include "AudioOutput.h"
#include "PictureFit.h"
#include "PlaybackClock.h"
#include "PlaybackSync.h"
#include "StreamQueues.h"
#include "tessaly/engine/Player.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace tessaly::engine::player {

// Called with each picture presented: its time and the clock's at that
// moment (the benchmarks measure the sync with it).
using PresentationObserver = std::function<void(std::int64_t videoUs, std::int64_t clockUs)>;

struct PresenterSetup {
    FrameQueue* frames = nullptr; // null without video
    AVRational sampleAspect { 0, 1 };
    int turnDegrees = 0; // clockwise turn that shows the pictures upright
    PictureSize outputBox;
    AudioQueue* audioChunks = nullptr; // null without audio output
    const AudioOutput* audioOutput = nullptr;
    bool startPaused = false;
    PresentationObserver observer;
};

class Presenter {
public:
    Presenter(PresenterSetup setup, PlaybackSync& sync, PlaybackClock& clock, const PlayerCallbacks& callbacks);

    // Runs until playback stops.
    void run();

    // Any thread: the picture last shown, at its own size, and its time.
    av::FramePtr shownFrame() const;
    std::int64_t positionUs() const { return positionUs_; }

private:
    void presentVideo(int serial);
    void followAudio(int serial);
    void show(VideoFrame& frame);
    void reportEndOnce(int serial);
    bool streamsDone(int serial) const;

    PresenterSetup setup_;
    PlaybackSync& sync_;
    PlaybackClock& clock_;
    const PlayerCallbacks& callbacks_;
    PictureScaler scaler_;

    VideoFrame pending_;
    int pendingSerial_ = -1;
    bool holdPending_ = false;
    int endReported_ = -1;
    std::int64_t lastAudioReportUs_ = -1;

    mutable std::mutex shownMutex_;
    av::FramePtr shown_;
    std::atomic<std::int64_t> positionUs_ { 0 };
};

} // namespace tessaly::engine::player
