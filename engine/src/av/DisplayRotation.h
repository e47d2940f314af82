#pragma once
// The turn a video stream's display matrix asks for, reckoned as the ffmpeg
// program's automatic rotation does, so that our engine and the program
// show the same upright picture for the same file.

#include "tessaly/engine/Bitmap24.h"

#include <cstdint>
#include <string>

extern "C" {
#include <libavformat/avformat.h>
}

namespace tessaly::engine::av {

// Clockwise degrees (0, 90, 180 or 270) that turn the stored picture
// upright. A missing or broken matrix, or an angle that is no quarter turn
// within a degree, counts as 0: such pictures are shown as stored.
int uprightTurnDegrees(const AVStream& stream);
// The same for a display matrix alone (nine 32-bit fixed-point values).
int uprightTurnDegrees(const std::int32_t* displayMatrix);

// Whether the matrix asks for a turn that is no quarter turn, one that the
// ffmpeg program would tilt the picture by (we show it as stored).
bool asksForTilt(const AVStream& stream);
bool asksForTilt(const std::int32_t* displayMatrix);

// Gives the target stream the source's display matrix, if it has one.
void copyDisplayMatrix(const AVStream& source, AVStream& target);

// The filters that turn a picture upright ("transpose=clock", "hflip,vflip",
// "transpose=cclock"), empty for 0.
std::string uprightFilters(int turnDegrees);

// Whether the turn swaps width and height.
inline bool swapsSides(int turnDegrees)
{
    return turnDegrees == 90 || turnDegrees == 270;
}

// The bitmap turned clockwise by the degrees (0, 90, 180 or 270).
Bitmap24 turned(const Bitmap24& bitmap, int turnDegrees);
// The same into result, whose memory is reused when it already holds a
// picture of the size: for a picture turned again and again (the preview).
// result must not be bitmap.
void turnInto(const Bitmap24& bitmap, int turnDegrees, Bitmap24& result);

} // namespace tessaly::engine::av
