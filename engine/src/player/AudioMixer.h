#pragma once
// The last step before the audio device: the player's volume and mute
// applied to the samples going out.

#include <atomic>
#include <cstdint>
#include <span>

namespace tessaly::engine::player {

inline constexpr int kMaxAudioVolume = 128;

// Written by the main thread, read by the audio device's callback; kept by
// the player across the files it opens.
struct AudioLevel {
    std::atomic<int> volume { kMaxAudioVolume };
    std::atomic<bool> mute { false };
};

// Adds source, scaled by volume / 128, to target (sample by sample, as
// many as the shorter holds), saturating at the 16-bit limits. Nothing is
// added while muted or at volume 0.
void mixSamples(std::span<const std::int16_t> source, std::span<std::int16_t> target, int volume, bool mute);

} // namespace tessaly::engine::player
