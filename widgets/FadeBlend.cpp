/*
 * Mixes two images byte by byte, the table telling how far each channel moves from the first image
 * towards the second.
 */
#include "FadeBlend.h"

#include <algorithm>

namespace tessaly::widgets {

BlendTable::BlendTable()
{
    // Adding 255 shifts the differences to 0 ... 510, so level 1 with difference -255 has index
    // 511, right after the last entry of level 0.
    for (int level = 0; level < kLevels; ++level)
        for (int difference = -255; difference <= 255; ++difference)
            entries_[level * kDifferences + difference + 255] = (level * difference) >> 8;
}

QImage BlendFrames(const QImage& normal, const QImage& hover, int level, const BlendTable& table)
{
    const int width = std::min(normal.width(), hover.width());
    const int height = std::min(normal.height(), hover.height());
    // The strips have transparent corners; alpha fades with the colours so
    // the parent's background shows through during a fade as well.
    const QImage from = normal.convertToFormat(QImage::Format_ARGB32);
    const QImage to = hover.convertToFormat(QImage::Format_ARGB32);
    QImage result(width, height, QImage::Format_ARGB32);
    const int clamped = std::clamp(level, 0, BlendTable::kLevels - 1);
    for (int y = 0; y < height; ++y) {
        const uchar* a = from.constScanLine(y);
        const uchar* b = to.constScanLine(y);
        uchar* out = result.scanLine(y);
        // The four bytes of a pixel are treated alike, so their order does not matter. With levels
        // below 256 the sum stays between a[i] and b[i]: from 200 towards 100 at level 128 it is
        // 200 - 50 = 150.
        for (int i = 0; i < width * 4; ++i)
            out[i] = static_cast<uchar>(a[i] + table.At(clamped, b[i] - a[i]));
    }
    return result;
}

} // namespace tessaly::widgets
