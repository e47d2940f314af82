#include "BilinearResize.h"

#include <algorithm>

namespace tessaly::tools {

BilinearResize::BilinearResize(const Bitmap24& source, int width, int height)
    : source_(source)
    , width_(width)
    , stepY_(static_cast<std::uint32_t>((std::int64_t { source.height() - 1 } * 65536) / height))
    , leftOffset_(static_cast<std::size_t>(width))
    , rightOffset_(static_cast<std::size_t>(width))
    , fractionX_(static_cast<std::size_t>(width))
{
    const auto stepX = static_cast<std::uint32_t>((std::int64_t { source.width() - 1 } * 65536) / width);
    for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
        const std::uint32_t sx = static_cast<std::uint32_t>(x) * stepX;
        const int column = static_cast<int>(sx >> 16);
        leftOffset_[x] = column * 3;
        // A one-pixel-wide source has no next column; its weight is 0 there.
        rightOffset_[x] = std::min(column + 1, source.width() - 1) * 3;
        fractionX_[x] = sx & 0xFFFF;
    }
}

void BilinearResize::Row(int row, std::uint8_t* out) const
{
    const std::uint32_t sy = static_cast<std::uint32_t>(row) * stepY_;
    const int row0 = static_cast<int>(sy >> 16);
    const int row1 = row0 + 1 < source_.height() ? row0 + 1 : row0;
    const std::uint32_t weight0 = 65536 - (sy & 0xFFFF);
    const std::uint32_t weight1 = (sy & 0xFFFF) + 1;
    const std::uint8_t* samples0 = source_.storageRow(row0);
    const std::uint8_t* samples1 = source_.storageRow(row1);
    for (std::size_t x = 0; x < static_cast<std::size_t>(width_); ++x, out += 3) {
        // At most 65536 * 65535, which still fits 32 bits.
        const std::uint32_t right0 = (weight0 * fractionX_[x]) >> 16;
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

void MultiplyByOverlay(Bitmap24& target, const Bitmap24& overlay, BandPool* pool)
{
    if (target.empty() || overlay.empty())
        return;
    const BilinearResize resize(overlay, target.width(), target.height());
    const int rowBytes = target.width() * 3;
    const int bands = pool != nullptr ? std::min(pool->Threads(), target.height()) : 1;
    auto multiplyBand = [&](int band) {
        const RowSpan rows = BandRows(target.height(), band, bands);
        std::vector<std::uint8_t> resizedRow(static_cast<std::size_t>(rowBytes));
        for (int row = rows.first; row < rows.end; ++row) {
            resize.Row(row, resizedRow.data());
            std::uint8_t* __restrict out = target.storageRow(row);
            const std::uint8_t* __restrict by = resizedRow.data();
            for (int i = 0; i < rowBytes; ++i)
                out[i] = static_cast<std::uint8_t>((out[i] * by[i]) >> 8);
        }
    };
    if (pool != nullptr)
        pool->Run(bands, multiplyBand);
    else
        multiplyBand(0);
}

} // namespace tessaly::tools
