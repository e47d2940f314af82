#include "NeighbourhoodOperations.h"

#include "VectorClones.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tessaly::tools {

namespace {

// Weights of the five-tap filter: corners at (x - d, r - d), (x + d, r - d),
// (x - d, r + d), (x + d, r + d), then the centre.
struct FiveTapWeights {
    int belowLeft;
    int belowRight;
    int aboveLeft;
    int aboveRight;
    int centre;

    constexpr int divisor() const
    {
        const int sum = belowLeft + belowRight + aboveLeft + aboveRight + centre;
        return sum == 0 ? 1 : sum;
    }
};

constexpr FiveTapWeights kSharpenWeights { 1, 1, 1, 1, -10 };
constexpr FiveTapWeights kEmbossWeights { 4, 4, -4, -4, 10 };

// One in-place pass in which every channel of pixel (x, r) becomes
// kernel(P(x-d, r-d), P(x+d, r-d), P(x-d, r+d), P(x+d, r+d), P(x, r)),
// coordinates held inside the picture, storage row 0 first and each row
// from left to right.
//
// A row reads only the rows r - d (finished earlier in this pass) and
// r + d (not yet touched), so its pixels do not depend on one another and
// the inner columns run as one flat loop. Only where clamping makes the
// row read itself (the bottom and top rows) does the order inside the
// row matter; those rows go pixel by pixel.
template <typename Kernel> [[gnu::always_inline]] inline void CornerPass(Bitmap24& bitmap, int d, Kernel kernel)
{
    const int width = bitmap.width();
    const int height = bitmap.height();
    for (int row = 0; row < height; ++row) {
        const int belowRow = std::max(row - d, 0);
        const int aboveRow = std::min(row + d, height - 1);
        std::uint8_t* out = bitmap.storageRow(row);
        const std::uint8_t* below = bitmap.storageRow(belowRow);
        const std::uint8_t* above = bitmap.storageRow(aboveRow);
        auto clampedPixel = [&](int x) {
            const int left = std::max(x - d, 0) * 3;
            const int right = std::min(x + d, width - 1) * 3;
            for (int k = 0; k < 3; ++k) {
                out[x * 3 + k]
                    = kernel(below[left + k], below[right + k], above[left + k], above[right + k], out[x * 3 + k]);
            }
        };
        if (belowRow == row || aboveRow == row) {
            for (int x = 0; x < width; ++x)
                clampedPixel(x);
            continue;
        }
        const int innerBegin = std::min(d, width);
        const int innerEnd = std::max(width - d, innerBegin);
        for (int x = 0; x < innerBegin; ++x)
            clampedPixel(x);
        const std::uint8_t* __restrict belowBytes = below;
        const std::uint8_t* __restrict aboveBytes = above;
        std::uint8_t* __restrict outBytes = out;
        const int shift = d * 3;
        for (int i = innerBegin * 3; i < innerEnd * 3; ++i) {
            outBytes[i] = kernel(belowBytes[i - shift], belowBytes[i + shift], aboveBytes[i - shift],
                aboveBytes[i + shift], outBytes[i]);
        }
        for (int x = innerEnd; x < width; ++x)
            clampedPixel(x);
    }
}

template <FiveTapWeights W> [[gnu::always_inline]] inline void FiveTapFilter(Bitmap24& bitmap, int distance)
{
    if (distance < 1)
        return;
    CornerPass(bitmap, distance, [](int belowLeft, int belowRight, int aboveLeft, int aboveRight, int centre) {
        // The weighted sum of these filters stays within 16 bits, which
        // lets the division by the constant divisor run on short lanes.
        const auto sum = static_cast<std::int16_t>(W.belowLeft * belowLeft + W.belowRight * belowRight
            + W.aboveLeft * aboveLeft + W.aboveRight * aboveRight + W.centre * centre);
        const int value = sum / static_cast<std::int16_t>(W.divisor());
        return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
    });
}

constexpr bool weightedSumFitsShort(FiveTapWeights w)
{
    const int magnitude = 255
        * (std::max(w.belowLeft, -w.belowLeft) + std::max(w.belowRight, -w.belowRight)
            + std::max(w.aboveLeft, -w.aboveLeft) + std::max(w.aboveRight, -w.aboveRight)
            + std::max(w.centre, -w.centre));
    return magnitude <= 32767;
}
static_assert(weightedSumFitsShort(kSharpenWeights) && weightedSumFitsShort(kEmbossWeights));

} // namespace

void Mosaic(Bitmap24& bitmap, int blockSize)
{
    Mosaic(bitmap, blockSize, RowSpan { 0, bitmap.height() });
}

void Mosaic(Bitmap24& bitmap, int blockSize, RowSpan rows)
{
    if (blockSize < 1)
        return;
    const int width = bitmap.width();
    const int height = bitmap.height();
    const int offset = (blockSize + 1) / 2;
    std::vector<std::uint8_t> bandRow(static_cast<std::size_t>(width) * 3);
    // The band's pattern is taken before any of its rows is written. With
    // block size 1 the sample lies outside the block, one row up (untouched
    // yet) or, on the top row, to the right in the same row, so all samples
    // are original colours.
    for (int firstRow = rows.first; firstRow < std::min(rows.end, height); firstRow += blockSize) {
        const std::uint8_t* sampleRow = bitmap.storageRow(std::min(firstRow + offset, height - 1));
        for (int firstColumn = 0; firstColumn < width; firstColumn += blockSize) {
            const std::uint8_t* sample = sampleRow + std::min(firstColumn + offset, width - 1) * 3;
            const int lastColumn = std::min(firstColumn + blockSize, width);
            for (int x = firstColumn; x < lastColumn; ++x)
                std::memcpy(bandRow.data() + x * 3, sample, 3);
        }
        const int bandEnd = std::min(firstRow + blockSize, height);
        for (int row = firstRow; row < bandEnd; ++row)
            std::memcpy(bitmap.storageRow(row), bandRow.data(), bandRow.size());
    }
}

TESSALY_VECTOR_CLONES void Blur(Bitmap24& bitmap, int passes)
{
    for (int d = 1; d <= passes; ++d) {
        CornerPass(bitmap, d, [](int belowLeft, int belowRight, int aboveLeft, int aboveRight, int) {
            return static_cast<std::uint8_t>((belowLeft + belowRight + aboveLeft + aboveRight) >> 2);
        });
    }
}

TESSALY_VECTOR_CLONES void Sharpen(Bitmap24& bitmap, int distance)
{
    FiveTapFilter<kSharpenWeights>(bitmap, distance);
}

TESSALY_VECTOR_CLONES void Emboss(Bitmap24& bitmap, int distance)
{
    FiveTapFilter<kEmbossWeights>(bitmap, distance);
}

} // namespace tessaly::tools
