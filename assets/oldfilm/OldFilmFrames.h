#pragma once
// The frames of the old-film overlay: near-white pictures with a warm tint,
// film grain, a gentle flicker, dust and hairs, and a darker vignette. The
// effect multiplies them onto the picture, so white changes nothing and
// every mark darkens. All periodic parts complete whole cycles over the
// clip and everything else changes from frame to frame, so the clip loops
// without a seam. Frames depend only on their index (fixed seeds).

#include <cstdint>
#include <vector>

namespace tessaly::assets {

struct OldFilmClipSize {
    int width = 320;
    int height = 240;
    int frameCount = 75;
    int framesPerSecond = 25;
};

// Packed RGB, three bytes per pixel, rows top to bottom without padding.
std::vector<std::uint8_t> renderOldFilmFrame(int frameIndex, const OldFilmClipSize& size);

} // namespace tessaly::assets
