#pragma once
// Effect operations that take pixels from around each pixel: Mosaic, Blur
// and the five-tap filter behind Sharpen and Emboss. All work in place on
// storage rows (row 0 is the bottom of the picture; "row r - d" lies below
// row r).

#include "BandPool.h"

#include <tessaly/engine/Bitmap24.h>

#include <vector>

namespace tessaly::tools {

using Bitmap24 = engine::Bitmap24;

// Blocks of blockSize x blockSize pixels from column 0 and storage row 0;
// each block takes the colour of the pixel ceil(blockSize / 2) columns right
// of and rows above its first pixel, held inside the picture. Block sizes
// below 1 change nothing. The rows variant does the blocks that start in
// rows (rows.first a multiple of blockSize); with block size 1 a block reads
// the row above it, so a band must not be done before the one above it.
void Mosaic(Bitmap24& bitmap, int blockSize, RowSpan rows);
void Mosaic(Bitmap24& bitmap, int blockSize);

// Passes with distance 1, 2, ..., passes; each pixel becomes the mean of the
// four diagonal pixels at that distance (coordinates held inside the
// picture). A pass sees the values it has already written.
void Blur(Bitmap24& bitmap, int passes);

// The five-tap filter at distance d with corner weights 1, 1, 1, 1 and
// centre weight -10. Distances below 1 change nothing.
void Sharpen(Bitmap24& bitmap, int distance);

// The five-tap filter at distance d with weights 4, 4 on the row below,
// -4, -4 on the row above and 10 at the centre. Distances below 1 change
// nothing.
void Emboss(Bitmap24& bitmap, int distance);

// One pass of Blur, Sharpen or Emboss at a distance.
enum class CornerFilter { Blur, Sharpen, Emboss };
struct CornerStage {
    CornerFilter filter;
    int distance;
};

// The passes of Blur (distances 1 ... blurPasses), then Sharpen, then
// Emboss; amounts below 1 give none.
std::vector<CornerStage> CornerStagesOf(int blurPasses, int sharpenDistance, int embossDistance);

// The stages one after the other. With a pool, consecutive stages go to
// its threads and each follows the one before it a few rows behind down the
// picture; the bytes are those of one thread.
void RunCornerStages(Bitmap24& bitmap, const std::vector<CornerStage>& stages, BandPool* pool);

} // namespace tessaly::tools
