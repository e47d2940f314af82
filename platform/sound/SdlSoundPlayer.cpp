/*
 * Loads a wave file whole, queues it on a new output device and lets SDL play it. The device list
 * records what is playing; PlayAsync and PlayingCount first close the devices whose queue is
 * empty.
 */
#include "SdlSoundPlayer.h"

#include <SDL.h>

#include <algorithm>

namespace tessaly::platform {
namespace {

struct WaveBuffer {
    Uint8* data = nullptr;
    ~WaveBuffer() { SDL_FreeWAV(data); }
};

} // namespace

SdlSoundPlayer::SdlSoundPlayer()
    : audioReady_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
{
}

SdlSoundPlayer::~SdlSoundPlayer()
{
    for (const auto device : devices_)
        SDL_CloseAudioDevice(device);
    // SDL counts the starts of a subsystem, so only a start that succeeded is given back.
    if (audioReady_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundPlayer::CloseFinished()
{
    std::erase_if(devices_, [](std::uint32_t device) {
        if (SDL_GetQueuedAudioSize(device) > 0)
            return false;
        SDL_CloseAudioDevice(device);
        return true;
    });
}

int SdlSoundPlayer::PlayingCount()
{
    CloseFinished();
    return static_cast<int>(devices_.size());
}

void SdlSoundPlayer::PlayAsync(const std::string& waveFile)
{
    CloseFinished();
    if (!audioReady_)
        return;
    SDL_AudioSpec spec {};
    WaveBuffer wave;
    Uint32 length = 0;
    if (SDL_LoadWAV(waveFile.c_str(), &spec, &wave.data, &length) == nullptr)
        return;
    // SDL_QueueAudio works only on a device opened without a callback.
    spec.callback = nullptr;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &spec, nullptr, 0);
    if (device == 0)
        return;
    // SDL copies the samples into its queue, so wave may free them on return.
    if (SDL_QueueAudio(device, wave.data, length) != 0) {
        SDL_CloseAudioDevice(device);
        return;
    }
    // SDL opens a device paused.
    SDL_PauseAudioDevice(device, 0);
    devices_.push_back(device);
}

} // namespace tessaly::platform
