#pragma once
// Records what would have played.

#include "SoundPlayer.h"

#include <string>
#include <vector>

namespace tessaly::platform {

class FakeSoundPlayer final : public SoundPlayer {
public:
    void PlayAsync(const std::string& waveFile) override { played.push_back(waveFile); }

    std::vector<std::string> played;
};

} // namespace tessaly::platform
