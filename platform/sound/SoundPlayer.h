#pragma once
// Plays a wave file without waiting for it. A missing or unreadable file
// plays nothing and says nothing.

#include <string>

namespace tessaly::platform {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void PlayAsync(const std::string& waveFile) = 0;
};

} // namespace tessaly::platform
