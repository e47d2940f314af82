#pragma once
// The Old Film composite: scratch lines, speckle that partly erases them,
// and a frame of the overlay video multiplied onto the picture.

#include "OldFilmLines.h"
#include "OverlayDecoder.h"
#include "RandomSource.h"

#include <tessaly/engine/Bitmap24.h>

#include <functional>

namespace tessaly::tools {

using Bitmap24 = engine::Bitmap24;

// How often the overlay is tested for a frame (seeking back to the start in
// between) before the composite is left out for the frame at hand. A broken
// overlay file must not hang the preview or a conversion.
inline constexpr int kOverlayFrameAttempts = 8;

// Takes the next overlay picture: one decode whose result is not used, then
// decodes as the test; after a failed test, pump (when set), seek to the
// start when at the end of the stream, one decode not used, and test again.
// False when no frame came within kOverlayFrameAttempts tests.
bool NextOverlayFrame(OverlayDecoder& decoder, const std::function<void()>& pumpMessages, Bitmap24& picture);

// The source resized to width x height by bilinear interpolation in 16.16
// fixed point (storage rows, row 0 at the bottom). An empty source or size
// gives an empty result.
Bitmap24 ResizeBilinear(const Bitmap24& source, int width, int height);

// Every colour byte of target becomes (target byte * factor byte) / 256.
// Both bitmaps have the same size.
void MultiplyPictures(Bitmap24& target, const Bitmap24& factor);

// Sets width x height bytes of the bitmap's storage, picked by Random over
// the first width * height * 3 bytes, back to the bytes of original (a copy
// of the bitmap before the lines were drawn).
void Speckle(Bitmap24& bitmap, const Bitmap24& original, RandomSource& random);

// The whole composite on region. The overlay frame is taken first: when the
// decoder yields none, region and lines stay as they are.
void OldFilmComposite(Bitmap24& region, OldFilmLineList& lines, OverlayDecoder& decoder, RandomSource& random,
    const std::function<void()>& pumpMessages);

} // namespace tessaly::tools
