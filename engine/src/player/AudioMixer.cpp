/*
 * Scales 16-bit samples by a volume and adds them to what the target already holds.
 */
#include "AudioMixer.h"

#include <algorithm>

namespace tessaly::engine::player {

void mixSamples(std::span<const std::int16_t> source, std::span<std::int16_t> target, int volume, bool mute)
{
    volume = std::clamp(volume, 0, kMaxAudioVolume);
    if (mute || volume == 0)
        return;
    const std::size_t count = std::min(source.size(), target.size());
    for (std::size_t i = 0; i < count; ++i) {
        // The sums are done in int, so they can't wrap before the clamp: 20000 at volume 64 adds
        // 10000.
        const int scaled = source[i] * volume / kMaxAudioVolume;
        target[i] = static_cast<std::int16_t>(std::clamp(target[i] + scaled, -32768, 32767));
    }
}

} // namespace tessaly::engine::player
