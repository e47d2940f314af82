#pragma once
// The Old Film composite: scratch lines, speckle that partly erases them,
// and a frame of the overlay video multiplied onto the picture.

#include "BandPool.h"
#include "OldFilmLines.h"
#include "OverlayDecoder.h"
#include "RandomSource.h"

#include <tessaly/engine/Bitmap24.h>

#include <cstdint>
#include <functional>
#include <vector>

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

// The bytes of the picture, before the scratch lines are drawn, that the
// speckle may put back. The lines are the only change before the speckle,
// so keeping the columns they cover serves as well as a copy of the whole
// picture, and the speckle need not touch memory outside those columns.
class LineColumnsSnapshot {
public:
    LineColumnsSnapshot(const Bitmap24& bitmap, const OldFilmLineList& lines);

    // width x height times: pick p = Random(width * height * 3) and set byte
    // p of the storage (counted from its start, bottom row first, padding
    // included) back to its value at the snapshot.
    // With a pool and the FastRandom generator the draws are found in
    // pieces side by side (FastRandom::WordAt), with the same result.
    void Speckle(Bitmap24& bitmap, RandomSource& random, BandPool* pool = nullptr) const;

private:
    int stride_;
    std::uint64_t strideReciprocal_;
    std::size_t keptRowBytes_;
    // For each byte of a storage row: its place in a kept row, or -1.
    std::vector<int> keptPlace_;
    std::vector<std::uint8_t> kept_;
};

// The whole composite on region. The overlay frame is taken first: when the
// decoder yields none, region and lines stay as they are. The multiply runs
// in bands on pool when given; overlayBuffer, when given, keeps the overlay
// frame's memory from one frame to the next.
void OldFilmComposite(Bitmap24& region, OldFilmLineList& lines, OverlayDecoder& decoder, RandomSource& random,
    const std::function<void()>& pumpMessages, BandPool* pool = nullptr, Bitmap24* overlayBuffer = nullptr);

} // namespace tessaly::tools
