/*
 * Applies picture effects with integer arithmetic, one three-byte pixel at a time. Reads through P
 * clamp the coordinates, so a neighbour past an edge repeats the border pixel. Lightness and
 * Contrast fill a 256-entry table through levelRamp and map channels through it, while the other
 * effects work on the pixels directly. Pipeline runs the steps in a fixed order, each on the
 * result of the one before. Random draws follow the loop order, so reordering a loop changes the
 * result for a given seed.
 */
#include "ReferenceEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tessaly::tools::reference {

namespace {

int clamp255(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, 0, 255));
}

// channel is not clamped, and the picture needs at least one pixel for the clamp bounds to be in
// order.
std::uint8_t& P(Bitmap24& picture, int x, int r, int channel)
{
    x = std::clamp(x, 0, picture.width() - 1);
    r = std::clamp(r, 0, picture.height() - 1);
    return picture.storageRow(r)[x * 3 + channel];
}

std::uint8_t P(const Bitmap24& picture, int x, int r, int channel)
{
    x = std::clamp(x, 0, picture.width() - 1);
    r = std::clamp(r, 0, picture.height() - 1);
    return picture.storageRow(r)[x * 3 + channel];
}

// Works in 16.16 fixed point. The + 1 in the step makes up for truncation so that the ramp reaches
// toValue: 0 to 200 over 255 steps gives 51657, and 255 * 51657 >> 16 is 200.
void levelRamp(int table[256], int fromIndex, int fromValue, int toIndex, int toValue)
{
    if (toIndex == fromIndex)
        return;
    const long long step = ((toValue - fromValue + 1) * 65536LL) / (toIndex - fromIndex);
    long long acc = fromValue * 65536LL;
    for (int i = fromIndex; i <= toIndex; ++i) {
        // An exact step overshoots by one at the end: from 1 to 255 over 255 steps it is 65536,
        // and the last sum of 256 needs the cap.
        table[i] = std::min<long long>(255, acc >> 16);
        acc += step;
    }
}

void mapChannel(Bitmap24& picture, int channel, const int table[256])
{
    for (int r = 0; r < picture.height(); ++r)
        for (int x = 0; x < picture.width(); ++x)
            P(picture, x, r, channel) = static_cast<std::uint8_t>(table[P(picture, x, r, channel)]);
}

} // namespace

void Lightness(Bitmap24& picture, int channel, int amount)
{
    int table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = i;
    if (amount < 0)
        levelRamp(table, 0, 0, 255, 255 + amount);
    else if (amount > 0)
        levelRamp(table, 0, std::min(amount, 255), 255, 255);
    mapChannel(picture, channel, table);
}

void Contrast(Bitmap24& picture, int amount)
{
    int table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = i;
    if (amount < 0) {
        levelRamp(table, 0, -amount, 255, 255 + amount);
    } else if (amount > 0) {
        const int v = std::min(amount, 255);
        for (int i = 0; i < v; ++i)
            table[i] = 0;
        // At v = 200 the ramp covers no index and the fill after it overwrites 56 to 199, leaving
        // only 0 to 55 black.
        levelRamp(table, v, 0, 255 - v, 255);
        for (int i = 256 - v; i <= 255; ++i)
            table[i] = 255;
    }
    for (int channel = 0; channel < 3; ++channel)
        mapChannel(picture, channel, table);
}

void Saturation(Bitmap24& picture, int a)
{
    for (int r = 0; r < picture.height(); ++r) {
        for (int x = 0; x < picture.width(); ++x) {
            // Taken before any channel is written, since the loop below changes the pixel. With a
            // = 128 the pixel 10, 20, 30 has s = 21, and its 10 becomes 21 - 10 + 5 = 16.
            const int s = (P(picture, x, r, 0) + P(picture, x, r, 1) + P(picture, x, r, 2)) / 3 + 1;
            for (int channel = 0; channel < 3; ++channel) {
                const int c = P(picture, x, r, channel);
                P(picture, x, r, channel)
                    = static_cast<std::uint8_t>(clamp255(s - ((a * s) >> 8) + ((a * (c + 1)) >> 8)));
            }
        }
    }
}

void Mosaic(Bitmap24& picture, int n)
{
    const Bitmap24 original = picture;
    const int half = (n + 1) / 2;
    for (int r = 0; r < picture.height(); ++r) {
        for (int x = 0; x < picture.width(); ++x) {
            const int x0 = x / n * n;
            const int r0 = r / n * n;
            // The sample lies half a block in, cut to the last column: with n = 4 and width 10, x
            // = 9 reads column 9, not 10. n must not be 0.
            const int sx = std::min(x0 + half, picture.width() - 1);
            const int sr = std::min(r0 + half, picture.height() - 1);
            for (int channel = 0; channel < 3; ++channel)
                P(picture, x, r, channel) = P(original, sx, sr, channel);
        }
    }
}

void Blur(Bitmap24& picture, int passes)
{
    // Pass d averages the four diagonal neighbours at distance d, without the pixel itself.
    // Writing in place means the rows above already hold this pass's values, so the scan order is
    // part of the result.
    for (int d = 1; d <= passes; ++d) {
        for (int r = 0; r < picture.height(); ++r) {
            for (int x = 0; x < picture.width(); ++x) {
                for (int c = 0; c < 3; ++c) {
                    const int sum = P(picture, x - d, r - d, c) + P(picture, x + d, r - d, c)
                        + P(picture, x - d, r + d, c) + P(picture, x + d, r + d, c);
                    P(picture, x, r, c) = static_cast<std::uint8_t>(sum >> 2);
                }
            }
        }
    }
}

void FiveTap(Bitmap24& picture, int d, int wa, int wb, int wc, int wd, int wz)
{
    // Dividing by the sum of the weights keeps flat areas unchanged: 1, 1, 1, 1, -10 gives -6, so
    // a flat 60 sums to -360 and comes back as 60.
    int divisor = wa + wb + wc + wd + wz;
    if (divisor == 0)
        divisor = 1;
    for (int r = 0; r < picture.height(); ++r) {
        for (int x = 0; x < picture.width(); ++x) {
            for (int c = 0; c < 3; ++c) {
                const int sum = wa * P(picture, x - d, r - d, c) + wb * P(picture, x + d, r - d, c)
                    + wc * P(picture, x - d, r + d, c) + wd * P(picture, x + d, r + d, c) + wz * P(picture, x, r, c);
                P(picture, x, r, c) = static_cast<std::uint8_t>(clamp255(sum / divisor));
            }
        }
    }
}

// Takes one draw per colour byte and centres it near zero: amount 10 adds -5 to 4.
void Noise(Bitmap24& picture, int amount, RandomSource& random)
{
    for (int r = 0; r < picture.height(); ++r)
        for (int x = 0; x < picture.width(); ++x)
            for (int c = 0; c < 3; ++c)
                P(picture, x, r, c)
                    = static_cast<std::uint8_t>(clamp255(P(picture, x, r, c) + random.Random(amount) - (amount >> 1)));
}

Bitmap24 Resize(const Bitmap24& source, int width, int height)
{
    Bitmap24 out(width, height);
    // Scaling by width - 1 keeps column + 1 inside a source at least two pixels wide. From 4 to 8
    // columns the step is 24576, so x = 5 blends columns 1 and 2.
    const long long stepX = (static_cast<long long>(source.width() - 1) * 65536) / width;
    const long long stepY = (static_cast<long long>(source.height() - 1) * 65536) / height;
    for (int r = 0; r < height; ++r) {
        for (int x = 0; x < width; ++x) {
            const long long sx = x * stepX;
            const long long sy = r * stepY;
            const int column = static_cast<int>(sx >> 16);
            const int row0 = static_cast<int>(sy >> 16);
            const int row1 = row0 == source.height() - 1 ? row0 : row0 + 1;
            const long long fx = sx % 65536;
            const long long fy = sy % 65536;
            const long long w0 = 65536 - fy;
            // w0 and w1 add up to 65537, so a flat 255 still comes out as 255 after the shift.
            const long long w1 = fy + 1;
            for (int c = 0; c < 3; ++c) {
                const long long sum = (w0 - ((w0 * fx) >> 16)) * P(source, column, row0, c)
                    + ((w0 * fx) >> 16) * P(source, column + 1, row0, c)
                    + (w1 - ((w1 * fx) >> 16)) * P(source, column, row1, c)
                    + ((w1 * fx) >> 16) * P(source, column + 1, row1, c);
                P(out, x, r, c) = static_cast<std::uint8_t>(sum >> 16);
            }
        }
    }
    return out;
}

void OldFilm(Bitmap24& picture, OldFilmLineList& lines, const Bitmap24& overlay, RandomSource& random)
{
    // Taken before the lines are drawn, so the speckle below can bring back bytes from under them.
    const Bitmap24 snapshot = picture;
    const std::size_t count = lines.size();
    std::size_t index = 0;
    // count is fixed beforehand, so replacement lines add no steps. After a release index stays
    // put, which relies on the list closing the gap.
    for (std::size_t step = 0; step < count; ++step) {
        TOLDLine& line = lines[index];
        const long long column = std::llrint(line.X);
        for (int r = 0; r < picture.height(); ++r) {
            if (column >= 0 && column < picture.width()) {
                for (int c = 0; c < 3; ++c)
                    P(picture, static_cast<int>(column), r, c) = 0;
            }
        }
        line.X += line.Drift;
        line.Life -= 1;
        line.Dead = line.Life <= 0;
        if (line.Dead) {
            lines.Release(index);
            lines.Append(MakeOldFilmLine(picture.width(), random));
        } else {
            ++index;
        }
    }
    const int pixels = picture.width() * picture.height();
    for (int i = 0; i < pixels; ++i) {
        const int p = random.Random(pixels * 3);
        picture.data()[p] = snapshot.data()[p];
    }
    const Bitmap24 resized = Resize(overlay, picture.width(), picture.height());
    for (int r = 0; r < picture.height(); ++r)
        for (int x = 0; x < picture.width(); ++x)
            for (int c = 0; c < 3; ++c)
                P(picture, x, r, c) = static_cast<std::uint8_t>(P(picture, x, r, c) * P(resized, x, r, c) / 256);
}

void Pipeline(
    Bitmap24& picture, const EffectAmounts& a, OldFilmLineList& lines, const Bitmap24& overlay, RandomSource& random)
{
    if (a.OldFilm != 0)
        OldFilm(picture, lines, overlay, random);
    if (a.Brightness != 0)
        for (int channel = 0; channel < 3; ++channel)
            Lightness(picture, channel, a.Brightness);
    if (a.Mosaic != 0)
        Mosaic(picture, a.Mosaic);
    if (a.Contrast != 0)
        Contrast(picture, a.Contrast);
    // Old film fades the colours in its own later step, so only one of the two saturation steps
    // runs.
    if (a.Saturation != 0 && a.OldFilm == 0)
        Saturation(picture, a.Saturation + 256);
    if (a.Blur != 0)
        Blur(picture, a.Blur);
    if (a.Sharpen != 0)
        FiveTap(picture, a.Sharpen, 1, 1, 1, 1, -10);
    if (a.Emboss != 0)
        FiveTap(picture, a.Emboss, 4, 4, -4, -4, 10);
    if (a.Noise != 0)
        Noise(picture, a.Noise, random);
    // An amount of 10 gives factor 88; from 32 up the factor is 0 and the picture turns grey.
    if (a.OldFilm != 0)
        Saturation(picture, std::max(0, 128 - 4 * a.OldFilm));
    if (a.Red != 0)
        Lightness(picture, 2, a.Red);
    if (a.Green != 0)
        Lightness(picture, 1, a.Green);
    if (a.Blue != 0)
        Lightness(picture, 0, a.Blue);
}

} // namespace tessaly::tools::reference
