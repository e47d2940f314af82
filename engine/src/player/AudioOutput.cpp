/*
 * Feeds an SDL audio device from the queue of converted chunks and keeps the playback clock on
 * what is heard. open starts the audio subsystem and a paused device; after setPlaying(true) SDL
 * calls fillCallback on its own thread, and fill mixes chunks in until the buffer is full or the
 * queue has nothing ready. format is meaningful only after open has succeeded, and the decoder has
 * to produce exactly that format.
 */
#include "AudioOutput.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace tessaly::engine::player {

namespace {

// About 23 ms at 44.1 kHz: small enough for the clock to follow the sound
// closely, large enough not to underrun on a busy machine.
constexpr Uint16 kDeviceBufferFrames = 1024;

} // namespace

AudioOutput::AudioOutput(AudioQueue& chunks, PlaybackClock& clock, const AudioLevel& level)
    : chunks_(chunks)
    , clock_(clock)
    , level_(level)
{
}

AudioOutput::~AudioOutput()
{
    // The device closes before its subsystem quits, and the two checks let this run after an open
    // that failed half-way.
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    if (subsystemStarted_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::open(int sampleRate, int channels, std::string& errorText)
{
    // SDL counts the starts of a subsystem, so each playback starting and
    // quitting its own leaves other users of SDL alone.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        errorText = std::string("no audio output: ") + SDL_GetError();
        return false;
    }
    subsystemStarted_ = true;
    SDL_AudioSpec wanted {};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(std::clamp(channels, 1, 2));
    wanted.samples = kDeviceBufferFrames;
    wanted.callback = &AudioOutput::fillCallback;
    wanted.userdata = this;
    SDL_AudioSpec obtained {};
    // Only the rate may come back different from the request; SDL converts the rest itself, so
    // fill can count on 16-bit samples.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        errorText = std::string("no audio output: ") + SDL_GetError();
        return false;
    }
    format_ = { obtained.freq, obtained.channels };
    // One buffer's length in time: 1024 frames at 44100 Hz are 23219 us.
    deviceLatencyUs_ = static_cast<std::int64_t>(obtained.samples) * 1'000'000 / obtained.freq;
    return true;
}

void AudioOutput::setPlaying(bool playing)
{
    if (device_ != 0)
        SDL_PauseAudioDevice(device_, playing ? 0 : 1);
}

void SDLCALL AudioOutput::fillCallback(void* opaque, Uint8* stream, int length)
{
    // mixSamples adds to the target, so the buffer must start as silence; whatever fill doesn't
    // reach stays silent.
    std::memset(stream, 0, static_cast<std::size_t>(length));
    static_cast<AudioOutput*>(opaque)->fill(
        reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / sizeof(std::int16_t));
}

void AudioOutput::fill(std::int16_t* target, std::size_t sampleCount)
{
    const int volume = level_.volume;
    const bool mute = level_.mute;
    bool clockSet = false;
    std::size_t written = 0;
    while (written < sampleCount) {
        // A chunk is also given up part-way when the queue has moved to another serial, so a seek
        // isn't followed by the rest of the old sound.
        if (playedSamples_ >= playing_.samples.size() || playingSerial_ != chunks_.serial()) {
            playing_ = {};
            playedSamples_ = 0;
            if (!chunks_.tryPop(playing_, playingSerial_))
                break;
        }
        if (!clockSet) {
            // What is written now is heard after the device's buffer.
            const std::int64_t offsetUs
                = static_cast<std::int64_t>(playedSamples_ / format_.channels) * 1'000'000 / format_.sampleRate;
            // A chunk at 1,000,000 with 4410 stereo samples already played at 44100 Hz is 50,000
            // us in; less a latency of 23219 the clock gets 1,026,781.
            clock_.set(playing_.ptsUs + offsetUs - deviceLatencyUs_, playingSerial_);
            clockSet = true;
        }
        const std::size_t count = std::min(sampleCount - written, playing_.samples.size() - playedSamples_);
        mixSamples(std::span(playing_.samples).subspan(playedSamples_, count), std::span(target + written, count),
            volume, mute);
        written += count;
        playedSamples_ += count;
    }
    // A partly filled buffer doesn't count as starved.
    starved_ = written == 0;
}

} // namespace tessaly::engine::player
