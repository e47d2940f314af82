#pragma once
// Pictures the player hands out: the decoded frame scaled into the output
// size with its display aspect ratio kept (non-square pixels included).

#include "av/AvPointers.h"
#include "tessaly/engine/Bitmap24.h"

#include <cstdint>
#include <vector>

namespace tessaly::engine::player {

struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

// The largest size inside the box with the frame's display aspect ratio
// (frame size times sample aspect ratio; an unknown or implausible ratio,
// beyond 4:1, counts as square), turned upright by turnDegrees (0, 90, 180, 270 clockwise). A box
// without area gives the display size itself.
PictureSize fitPicture(
    int frameWidth, int frameHeight, AVRational sampleAspect, int boxWidth, int boxHeight, int turnDegrees = 0);

// One per playback; the scaling context is reused from picture to picture.
class PictureScaler {
public:
    // The frame turned upright and scaled to the size (which is upright).
    // False when the frame cannot be scaled; the bitmap is then left empty.
    bool scale(const AVFrame& frame, PictureSize size, Bitmap24& picture, int turnDegrees = 0);

private:
    av::SwsContextPtr sws_;
    std::vector<std::uint8_t> staging_;
    Bitmap24 unturned_;
};

} // namespace tessaly::engine::player
