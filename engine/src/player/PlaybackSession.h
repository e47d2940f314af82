#pragma once
// One opened file and the threads playing it. The play thread reports
// psPlay, starts the decode and present threads, demuxes until the stop,
// then lets the other threads go, waits for them and reports psStop.
//
// Threads: the operations are called from the player's owner thread; the
// destructor stops and waits for every thread of the file.

#include "AudioDecoder.h"
#include "AudioMixer.h"
#include "AudioOutput.h"
#include "Demuxer.h"
#include "PlaybackClock.h"
#include "PlaybackSync.h"
#include "Presenter.h"
#include "VideoDecoder.h"
#include "av/SecureInput.h"
#include "tessaly/engine/Player.h"

#include <memory>
#include <string>
#include <thread>

namespace tessaly::engine::player {

class PlaybackSession {
public:
    // Opens the file and the decoders of its best video and audio streams,
    // and an audio device. Null with errorText when no stream can be
    // played. Without an audio device the video plays alone, timed by the
    // system clock.
    static std::unique_ptr<PlaybackSession> open(const PlayerOpenRequest& request, const PlayerCallbacks& callbacks,
        const AudioLevel& level, PresentationObserver observer, std::string& errorText);
    ~PlaybackSession();
    PlaybackSession(const PlaybackSession&) = delete;
    PlaybackSession& operator=(const PlaybackSession&) = delete;

    TFileOpenInfo info() const;
    // Starts the play thread, pictures at most the box's size.
    void start(int boxWidth, int boxHeight);
    // Lets every thread go; the play thread reports psStop when it ends.
    void stop();
    bool stopping() const { return sync_.aborted(); }

    // False when already in that state.
    bool pause();
    bool resume();
    bool paused() const { return sync_.paused(); }
    void seek(std::int64_t positionUs);

    int videoStreamIndex() const { return videoStream_; }
    int audioStreamIndex() const { return audioOutput_ ? audioStream_ : -1; }
    std::int64_t positionUs() const { return presenter_ ? presenter_->positionUs() : 0; }
    av::FramePtr shownFrame() const { return presenter_ ? presenter_->shownFrame() : nullptr; }
    // Clockwise degrees that turn the video's stored pictures upright.
    int uprightTurn() const;

private:
    PlaybackSession(const PlayerOpenRequest& request, const PlayerCallbacks& callbacks, const AudioLevel& level,
        PresentationObserver observer);
    bool openStreams(std::string& errorText);
    void play();

    PlayerOpenRequest request_;
    const PlayerCallbacks& callbacks_;
    const AudioLevel& level_;
    PresentationObserver observer_;

    PlaybackSync sync_;
    PlaybackClock clock_;
    av::SecureInput input_;
    std::int64_t startUs_ = 0;
    std::int64_t durationUs_ = -1;
    int videoStream_ = -1;
    int audioStream_ = -1;
    // Main thread: the serial of the latest seek.
    int lastSerial_ = 0;

    PacketQueue videoPackets_;
    PacketQueue audioPackets_;
    FrameQueue frames_;
    AudioQueue audioChunks_;
    // Declared after the queues and the clock it reads: closed before them.
    std::unique_ptr<AudioOutput> audioOutput_;
    std::unique_ptr<VideoDecoder> videoDecoder_;
    std::unique_ptr<AudioDecoder> audioDecoder_;
    std::unique_ptr<Demuxer> demuxer_;
    std::unique_ptr<Presenter> presenter_;
    std::thread playThread_;
};

} // namespace tessaly::engine::player
