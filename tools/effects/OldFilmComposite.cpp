/*
 * Ages a picture in place. OldFilmComposite fetches an overlay frame, draws scratch lines,
 * restores random bytes from a copy taken beforehand and multiplies the resized overlay on top.
 * The overlay comes first because a missing frame must leave the picture and the lines untouched.
 */
#include "OldFilmComposite.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace tessaly::tools {

bool NextOverlayFrame(OverlayDecoder& decoder, const std::function<void()>& pumpMessages, Bitmap24& picture)
{
    decoder.ProbeDecodeFrame();
    for (int test = 1; !decoder.ProbeDecodeFrame(); ++test) {
        // The eighth failed test returns before pumping or seeking again, so a clip that never
        // decodes costs at most seven retries.
        if (test == kOverlayFrameAttempts)
            return false;
        if (pumpMessages)
            pumpMessages();
        if (decoder.AtEndOfStream())
            decoder.ProbeSeek(0);
        decoder.ProbeDecodeFrame();
    }
    return decoder.ProbeCopyFrame(picture) && !picture.empty();
}

Bitmap24 ResizeBilinear(const Bitmap24& source, int width, int height)
{
    if (source.empty() || width < 1 || height < 1)
        return {};
    Bitmap24 result(width, height);
    // Dividing by the target width keeps samples inside the source: 3 columns to 4 give a step of
    // 2 * 65536 / 4 = 32768, half a column, so the samples lie at 0, 0.5, 1 and 1.5. The 64-bit
    // product avoids overflow before the division.
    const auto stepX = static_cast<std::uint32_t>((std::int64_t { source.width() - 1 } * 65536) / width);
    const auto stepY = static_cast<std::uint32_t>((std::int64_t { source.height() - 1 } * 65536) / height);

    // Columns repeat on every row: their sample offsets and fractions once.
    std::vector<int> leftOffset(static_cast<std::size_t>(width));
    std::vector<int> rightOffset(static_cast<std::size_t>(width));
    std::vector<std::uint32_t> fractionX(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        const std::uint32_t sx = static_cast<std::uint32_t>(x) * stepX;
        const int column = static_cast<int>(sx >> 16);
        // A one-pixel-wide source has no next column; its weight is 0 there.
        leftOffset[static_cast<std::size_t>(x)] = column * 3;
        rightOffset[static_cast<std::size_t>(x)] = std::min(column + 1, source.width() - 1) * 3;
        fractionX[static_cast<std::size_t>(x)] = sx & 0xFFFF;
    }

    for (int row = 0; row < height; ++row) {
        const std::uint32_t sy = static_cast<std::uint32_t>(row) * stepY;
        const int row0 = static_cast<int>(sy >> 16);
        // A source one row high has no row above, so both samples come from the same row.
        const int row1 = row0 + 1 < source.height() ? row0 + 1 : row0;
        const std::uint32_t weight0 = 65536 - (sy & 0xFFFF);
        // The two weights add up to 65537, not 65536. White still stays white, as 255 * 65537 >>
        // 16 is 255, and the largest product below, 65536 * 65535, still fits in 32 bits.
        const std::uint32_t weight1 = (sy & 0xFFFF) + 1;
        const std::uint8_t* samples0 = source.storageRow(row0);
        const std::uint8_t* samples1 = source.storageRow(row1);
        std::uint8_t* out = result.storageRow(row);
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x, out += 3) {
            const std::uint32_t right0 = (weight0 * fractionX[x]) >> 16;
            // Taking the left weight as the remainder keeps the sum exact whatever the shift cut
            // off.
            const std::uint32_t left0 = weight0 - right0;
            const std::uint32_t right1 = (weight1 * fractionX[x]) >> 16;
            const std::uint32_t left1 = weight1 - right1;
            const std::uint8_t* l0 = samples0 + leftOffset[x];
            const std::uint8_t* r0 = samples0 + rightOffset[x];
            const std::uint8_t* l1 = samples1 + leftOffset[x];
            const std::uint8_t* r1 = samples1 + rightOffset[x];
            for (int k = 0; k < 3; ++k)
                out[k] = static_cast<std::uint8_t>(
                    (left0 * l0[k] + right0 * r0[k] + left1 * l1[k] + right1 * r1[k]) >> 16);
        }
    }
    return result;
}

void MultiplyPictures(Bitmap24& target, const Bitmap24& factor)
{
    const int rowBytes = target.width() * 3;
    for (int row = 0; row < target.height(); ++row) {
        std::uint8_t* __restrict out = target.storageRow(row);
        const std::uint8_t* __restrict by = factor.storageRow(row);
        // 200 under an overlay byte of 128 becomes 100. Even a white overlay darkens slightly: 255
        // * 255 >> 8 is 254.
        for (int i = 0; i < rowBytes; ++i)
            out[i] = static_cast<std::uint8_t>((out[i] * by[i]) >> 8);
    }
}

void Speckle(Bitmap24& bitmap, const Bitmap24& original, RandomSource& random)
{
    const std::int64_t pixelCount = std::int64_t { bitmap.width() } * bitmap.height();
    // RandomRun takes an int range, so the byte count is capped at INT_MAX.
    const auto byteRange = static_cast<int>(std::min<std::int64_t>(pixelCount * 3, INT_MAX));
    std::uint8_t* bytes = bitmap.data();
    const std::uint8_t* originalBytes = original.data();
    std::vector<int> picks(4096);
    for (std::int64_t done = 0; done < pixelCount; done += static_cast<std::int64_t>(picks.size())) {
        // The last batch is shorter: 10000 pixels are done as 4096, 4096 and 1808 picks.
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(pixelCount - done, 4096));
        const std::span<int> batch(picks.data(), count);
        random.RandomRun(byteRange, batch);
        // Single bytes are restored, not pixels, so one colour of a pixel may return alone. Picks
        // can repeat, so on average about 28 percent of the bytes are picked rather than a full
        // third.
        for (const int p : batch)
            bytes[p] = originalBytes[p];
    }
}

void OldFilmComposite(Bitmap24& region, OldFilmLineList& lines, OverlayDecoder& decoder, RandomSource& random,
    const std::function<void()>& pumpMessages)
{
    if (region.empty())
        return;
    Bitmap24 overlay;
    if (!NextOverlayFrame(decoder, pumpMessages, overlay))
        return;
    const Bitmap24 original = region;
    DrawOldFilmLines(lines, region, random);
    Speckle(region, original, random);
    // Multiplying last lets the overlay darken the scratch lines as well, and keeps its marks from
    // being erased by the speckle.
    MultiplyPictures(region, ResizeBilinear(overlay, region.width(), region.height()));
}

} // namespace tessaly::tools
