#pragma once
// Wave playback through SDL audio. Each sound gets its own output device,
// fed in one piece; SDL's audio thread plays it while the program goes on.
// Devices whose sound has run out are closed at the next call, the rest
// when the player goes.

#include "SoundPlayer.h"

#include <cstdint>
#include <vector>

namespace tessaly::platform {

class SdlSoundPlayer final : public SoundPlayer {
public:
    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void PlayAsync(const std::string& waveFile) override;
    // Sounds still playing.
    int PlayingCount();

private:
    void CloseFinished();

    bool audioReady_ = false;
    std::vector<std::uint32_t> devices_;
};

} // namespace tessaly::platform
