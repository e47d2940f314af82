#pragma once
// The effect operations written the plain way, pixel by pixel straight from
// their formulas. The optimised operations must give the same bytes.

#include "EffectSettings.h"
#include "OldFilmLines.h"
#include "RandomSource.h"

#include <tessaly/engine/Bitmap24.h>

namespace tessaly::tools::reference {

using engine::Bitmap24;

void Lightness(Bitmap24& picture, int channel, int amount);
void Contrast(Bitmap24& picture, int amount);
void Saturation(Bitmap24& picture, int factor);
void Mosaic(Bitmap24& picture, int blockSize);
void Blur(Bitmap24& picture, int passes);
void FiveTap(Bitmap24& picture, int d, int wa, int wb, int wc, int wd, int wz);
void Noise(Bitmap24& picture, int amount, RandomSource& random);
Bitmap24 Resize(const Bitmap24& source, int width, int height);
// Lines, speckle and the multiply with an overlay frame already decoded.
void OldFilm(Bitmap24& picture, OldFilmLineList& lines, const Bitmap24& overlay, RandomSource& random);
// The thirteen steps, each its own pass, with the overlay frame given.
void Pipeline(Bitmap24& picture, const EffectAmounts& amounts, OldFilmLineList& lines, const Bitmap24& overlay,
    RandomSource& random);

} // namespace tessaly::tools::reference
