/*
 * Scales a 24-bit picture with integer bilinear weights and multiplies it onto another picture,
 * one row at a time. The constructor works out the column offsets and fractions once; Row and
 * RowMultiplier only read them, so bands can share one BilinearResize. MultiplyByOverlay builds
 * that shared object and gives each band a RowMultiplier of its own, whose two cached source rows
 * change between calls. The source picture is held by reference and has to outlive the resize.
 */
#include "BilinearResize.h"

#include "VectorClones.h"

#include <algorithm>

namespace tessaly::tools {

BilinearResize::BilinearResize(const Bitmap24& source, int width, int height)
    : source_(source)
    , width_(width)
    , stepY_(static_cast<std::uint32_t>((std::int64_t { source.height() - 1 } * 65536) / height))
    , leftOffset_(static_cast<std::size_t>(width))
    , rightOffset_(static_cast<std::size_t>(width))
    , fractionX_(static_cast<std::size_t>(width))
    , byteFraction_(static_cast<std::size_t>(width) * 3)
{
    // Dividing the last index, not the size, by the target width keeps column + 1 inside any
    // source at least two pixels wide. A source 5 wide on a target 8 wide gives a step of 32768,
    // so x = 3 lands at 98304: column 1, fraction 32768, byte offsets 3 and 6.
    const auto stepX = static_cast<std::uint32_t>((std::int64_t { source.width() - 1 } * 65536) / width);
    for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
        const std::uint32_t sx = static_cast<std::uint32_t>(x) * stepX;
        const int column = static_cast<int>(sx >> 16);
        leftOffset_[x] = column * 3;
        // A one-pixel-wide source has no next column; its weight is 0 there.
        rightOffset_[x] = std::min(column + 1, source.width() - 1) * 3;
        fractionX_[x] = sx & 0xFFFF;
        for (std::size_t k = 0; k < 3; ++k)
            byteFraction_[x * 3 + k] = fractionX_[x];
    }
}

void BilinearResize::Row(int row, std::uint8_t* out) const
{
    const std::uint32_t sy = static_cast<std::uint32_t>(row) * stepY_;
    const int row0 = static_cast<int>(sy >> 16);
    // The step keeps row0 below the last source row for every target row, so both rows coincide
    // only when the source is one row high.
    const int row1 = row0 + 1 < source_.height() ? row0 + 1 : row0;
    const std::uint32_t weight0 = 65536 - (sy & 0xFFFF);
    const std::uint32_t weight1 = (sy & 0xFFFF) + 1;
    const std::uint8_t* samples0 = source_.storageRow(row0);
    const std::uint8_t* samples1 = source_.storageRow(row1);
    for (std::size_t x = 0; x < static_cast<std::size_t>(width_); ++x, out += 3) {
        // At most 65536 * 65535, which still fits 32 bits.
        const std::uint32_t right0 = (weight0 * fractionX_[x]) >> 16;
        // Subtracting keeps left0 + right0 exactly weight0, whatever the shift rounded off. The
        // four weights therefore sum to 65537, and the largest total, 255 * 65537, still shifts
        // down to 255.
        const std::uint32_t left0 = weight0 - right0;
        const std::uint32_t right1 = (weight1 * fractionX_[x]) >> 16;
        const std::uint32_t left1 = weight1 - right1;
        const std::uint8_t* l0 = samples0 + leftOffset_[x];
        const std::uint8_t* r0 = samples0 + rightOffset_[x];
        const std::uint8_t* l1 = samples1 + leftOffset_[x];
        const std::uint8_t* r1 = samples1 + rightOffset_[x];
        for (int k = 0; k < 3; ++k)
            out[k] = static_cast<std::uint8_t>((left0 * l0[k] + right0 * r0[k] + left1 * l1[k] + right1 * r1[k]) >> 16);
    }
}

namespace {

// The arithmetic of BilinearResize::Row followed by the multiply, over
// bytes laid out side by side.
TESSALY_VECTOR_CLONES void MultiplyResizedRow(std::uint8_t* __restrict out, const std::uint8_t* __restrict left0,
    const std::uint8_t* __restrict right0, const std::uint8_t* __restrict left1, const std::uint8_t* __restrict right1,
    const std::uint32_t* __restrict fraction, std::uint32_t weight0, std::uint32_t weight1, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        const std::uint32_t r0 = (weight0 * fraction[i]) >> 16;
        const std::uint32_t l0 = weight0 - r0;
        const std::uint32_t r1 = (weight1 * fraction[i]) >> 16;
        const std::uint32_t l1 = weight1 - r1;
        const auto by
            = static_cast<std::uint8_t>((l0 * left0[i] + r0 * right0[i] + l1 * left1[i] + r1 * right1[i]) >> 16);
        // Dividing by 256 means a resized byte of 255 takes 200 to 199 (51000 >> 8).
        out[i] = static_cast<std::uint8_t>((out[i] * by) >> 8);
    }
}

} // namespace

BilinearResize::RowMultiplier::RowMultiplier(const BilinearResize& resize)
    : resize_(resize)
{
    for (SourceRow& taken : taken_) {
        taken.left.resize(static_cast<std::size_t>(resize.width_) * 3);
        taken.right.resize(static_cast<std::size_t>(resize.width_) * 3);
    }
}

const BilinearResize::RowMultiplier::SourceRow& BilinearResize::RowMultiplier::Taken(int row, const SourceRow* keep)
{
    for (const SourceRow& taken : taken_) {
        if (taken.row == row)
            return taken;
    }
    // Going down the picture, the slots take turns: with rows 0 and 1 held, a request for 1 and 2
    // finds row 1 in the second slot and refills only the first.
    SourceRow& fill = &taken_[0] == keep ? taken_[1] : taken_[0];
    const std::uint8_t* samples = resize_.source_.storageRow(row);
    for (std::size_t x = 0; x < static_cast<std::size_t>(resize_.width_); ++x) {
        for (std::size_t k = 0; k < 3; ++k) {
            fill.left[x * 3 + k] = samples[static_cast<std::size_t>(resize_.leftOffset_[x]) + k];
            fill.right[x * 3 + k] = samples[static_cast<std::size_t>(resize_.rightOffset_[x]) + k];
        }
    }
    fill.row = row;
    return fill;
}

void BilinearResize::RowMultiplier::MultiplyRow(int row, std::uint8_t* out)
{
    const std::uint32_t sy = static_cast<std::uint32_t>(row) * resize_.stepY_;
    const int row0 = static_cast<int>(sy >> 16);
    const int row1 = row0 + 1 < resize_.source_.height() ? row0 + 1 : row0;
    const SourceRow& first = Taken(row0, nullptr);
    // Passing first protects its slot from being refilled while the reference is in use. On a
    // one-row source both references name the same slot, which __restrict permits because those
    // bytes are only read.
    const SourceRow& second = Taken(row1, &first);
    MultiplyResizedRow(out, first.left.data(), first.right.data(), second.left.data(), second.right.data(),
        resize_.byteFraction_.data(), 65536 - (sy & 0xFFFF), (sy & 0xFFFF) + 1, resize_.width_ * 3);
}

void MultiplyByOverlay(Bitmap24& target, const Bitmap24& overlay, BandPool* pool)
{
    if (target.empty() || overlay.empty())
        return;
    const BilinearResize resize(overlay, target.width(), target.height());
    const int bands = pool != nullptr ? std::min(pool->Threads(), target.height()) : 1;
    auto multiplyBand = [&](int band) {
        const RowSpan rows = BandRows(target.height(), band, bands);
        // One per band, because MultiplyRow changes the cached rows and threads must not share
        // them.
        BilinearResize::RowMultiplier multiplier(resize);
        for (int row = rows.first; row < rows.end; ++row)
            multiplier.MultiplyRow(row, target.storageRow(row));
    };
    if (pool != nullptr)
        pool->Run(bands, multiplyBand);
    else
        multiplyBand(0);
}

} // namespace tessaly::tools
