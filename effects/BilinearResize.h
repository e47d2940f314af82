#pragma once
// The 16.16 fixed-point bilinear resize of the Old Film overlay, made one
// storage row at a time so that multiplying it onto a picture needs no
// resized copy of the whole overlay.

#include "BandPool.h"

#include <tessaly/engine/Bitmap24.h>

#include <cstdint>
#include <vector>

namespace tessaly::tools {

using Bitmap24 = engine::Bitmap24;

class BilinearResize {
public:
    // source must not be empty; width and height at least 1.
    BilinearResize(const Bitmap24& source, int width, int height);

    // Storage row `row` of the resized picture into out (width * 3 bytes).
    // Target pixel (x, r) samples source column (x * stepX) >> 16 and the next
    // one, in source row (r * stepY) >> 16 and the next one (the same row
    // again on the last source row), weighted by the 16-bit fractions.
    void Row(int row, std::uint8_t* out) const;

    // Storage row `row` of the resized picture multiplied onto target row
    // out, each byte becoming (out byte * resized byte) / 256: the same
    // bytes as Row() and the multiply, made from the two source rows taken
    // apart into the samples of every target byte (kept in rows across
    // calls, as neighbouring target rows share their source rows), so that
    // the loop over the row needs no lookups.
    class RowMultiplier {
    public:
        explicit RowMultiplier(const BilinearResize& resize);
        void MultiplyRow(int row, std::uint8_t* out);

    private:
        struct SourceRow {
            int row = -1;
            std::vector<std::uint8_t> left;
            std::vector<std::uint8_t> right;
        };
        const SourceRow& Taken(int row, const SourceRow* keep);

        const BilinearResize& resize_;
        SourceRow taken_[2];
    };

private:
    const Bitmap24& source_;
    int width_;
    std::uint32_t stepY_;
    // Per target column: byte offsets of the left and right samples and the
    // fraction between them.
    std::vector<int> leftOffset_;
    std::vector<int> rightOffset_;
    std::vector<std::uint32_t> fractionX_;
    // fractionX_ for each byte of a target row.
    std::vector<std::uint32_t> byteFraction_;
};

// Every colour byte of target becomes (target byte * overlay byte) / 256,
// with the overlay resized to the target's size; in bands of rows on the
// pool's threads when one is given.
void MultiplyByOverlay(Bitmap24& target, const Bitmap24& overlay, BandPool* pool = nullptr);

} // namespace tessaly::tools
