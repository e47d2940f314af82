#pragma once
// The sound card side of playback: an SDL audio device whose callback
// takes converted samples from the audio queue, mixes them at the player's
// volume and sets the playback clock to what is heard. Only SDL's audio
// subsystem is used.

#include "AudioDecoder.h"
#include "AudioMixer.h"
#include "PlaybackClock.h"
#include "StreamQueues.h"

#include <SDL.h>

#include <atomic>
#include <memory>
#include <string>

namespace tessaly::engine::player {

class AudioOutput {
public:
    AudioOutput(AudioQueue& chunks, PlaybackClock& clock, const AudioLevel& level);
    // Closes the device: the callback has returned for good afterwards.
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Opens a device, paused, as close to the stream's rate and channels as
    // it offers (one or two channels). False with errorText when SDL has no
    // device (no sound card, no driver).
    bool open(int sampleRate, int channels, std::string& errorText);
    AudioFormat format() const { return format_; }
    void setPlaying(bool playing);
    // True once the callback has found nothing left to play.
    bool starved() const { return starved_; }

private:
    static void SDLCALL fillCallback(void* opaque, Uint8* stream, int length);
    void fill(std::int16_t* target, std::size_t sampleCount);

    AudioQueue& chunks_;
    PlaybackClock& clock_;
    const AudioLevel& level_;
    bool subsystemStarted_ = false;
    SDL_AudioDeviceID device_ = 0;
    AudioFormat format_;
    std::int64_t deviceLatencyUs_ = 0;
    std::atomic<bool> starved_ { false };

    // Callback thread only: the chunk being played and how far.
    AudioChunk playing_;
    int playingSerial_ = -1;
    std::size_t playedSamples_ = 0;
};

} // namespace tessaly::engine::player
