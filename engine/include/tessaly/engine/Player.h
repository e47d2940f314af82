#pragma once
// The media player behind the program's player component: plays one file
// at a time, video as finished pictures handed to the caller, audio through
// SDL's audio output.
//
// Threads: the operations are called from one thread (the program's main
// thread). The player demuxes, decodes and presents on threads of its own;
// PlayerCallbacks says on which thread each callback runs.

#include "Bitmap24.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tessaly::engine {

enum TPlayState {
    psPlay = 0, // the play thread started after an open
    psPause = 1, // paused (by pause(), or after the first picture when opened paused)
    psResume = 2, // paused playback resumed
    psStep = 3, // a single step while paused
    psStop = 4, // the play thread ended (after stop(), or after a playback error)
    psEnd = 5, // playback reached the end of the media
};

struct TFileOpenInfo {
    std::int64_t durationUs = 0; // negative when unknown
    int frameWidth = 0; // the video's own size; 0 without video
    int frameHeight = 0;
};

// A presented picture, fitted into the output size with the display aspect
// ratio kept (the caller centres it on black).
using PlayerPicture = std::shared_ptr<const Bitmap24>;

struct PlayerCallbacks {
    // On the thread calling open(), before open() returns. The handler may
    // change the output size.
    std::function<void(const TFileOpenInfo& info, int& screenWidth, int& screenHeight)> fileOpen;
    // The three below run on player threads and must return at once (queue
    // the work); they must not call back into the player.
    std::function<void(std::int64_t ptsUs)> position; // as pictures are presented
    std::function<void(TPlayState state)> state;
    std::function<void(PlayerPicture picture)> picture;
};

struct PlayerOpenRequest {
    std::string path; // UTF-8, a local file
    bool startPaused = false; // hold after the first picture
    int screenWidth = 0; // output size of the pictures
    int screenHeight = 0;
};

class Player {
public:
    // Stops as stop(true) does.
    virtual ~Player() = default;

    // Stops what plays (as stop(true)), opens the file with the guarded
    // input opener, calls fileOpen, starts playing (or holds after the first
    // picture) and returns true. False with errorText set when the file has
    // no stream that can be played; then nothing is open.
    virtual bool open(const PlayerOpenRequest& request, std::string& errorText) = 0;
    // Ends playback; the state callback gets psStop once the play thread has
    // ended. With wait, returns only after every player thread has ended and
    // no callback of this file runs any more. Nothing when nothing is open.
    virtual void stop(bool wait) = 0;
    // Pause / resume report psPause / psResume; nothing when nothing is open
    // or the player is already in that state.
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Moves to the position (clamped to 0 .. duration): the picture at that
    // position follows, with a position callback, also while paused.
    virtual void seek(std::int64_t positionUs) = 0;

    // Copies the last decoded picture at the video's own size; false (and
    // an empty bitmap) when there is none.
    virtual bool currentFrame(Bitmap24& target) = 0;
    // True when nothing is open or playback is paused.
    virtual bool paused() const = 0;
    // -1 when there is no such stream or nothing is open.
    virtual int videoStreamIndex() const = 0;
    virtual int audioStreamIndex() const = 0;
    virtual std::string fileName() const = 0;
    // Presentation time of the picture last shown, microseconds from the start.
    virtual std::int64_t position() const = 0;

    // Read by the audio output while it plays; kept across opens.
    virtual void setAudioVolume(int volume) = 0; // 0 .. 128
    virtual int audioVolume() const = 0;
    virtual void setMute(bool mute) = 0;
    virtual bool mute() const = 0;
};

} // namespace tessaly::engine
