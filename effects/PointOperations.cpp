/*
 * Changes pixels in place, each from its own bytes, in two ways. Level changes first work out a
 * result for every possible channel value and then look each byte up; LevelRamp fills the tables
 * for lightness and contrast, while SaturationTable adds the grey level as a second index. Noise
 * instead adds a random draw to each byte, so its result hangs on the order of the draws, and the
 * generator's state carries on into the caller's next use. Its banded path must therefore leave
 * the same bytes and the same generator state as its row-by-row path.
 */
#include "PointOperations.h"

#include <algorithm>
#include <vector>

namespace tessaly::tools {

namespace {

std::uint8_t clampByte(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

} // namespace

void LevelRamp(ChannelTable& table, int fromIndex, int fromValue, int toIndex, int toValue)
{
    // Equal indexes would divide by zero below.
    if (toIndex == fromIndex)
        return;
    // The + 1 lets the last entry reach toValue although the division drops its remainder: from 0
    // to 255 over indexes 0 to 255 the step is 256 * 65536 / 255 = 65793, and 255 steps give
    // 16777215, which shifts down to 255.
    const std::int64_t step
        = ((std::int64_t { toValue } - fromValue + 1) * 65536) / (std::int64_t { toIndex } - fromIndex);
    std::int64_t accumulator = std::int64_t { fromValue } * 65536;
    // Indexes outside the table still advance the accumulator, so the entries inside keep their
    // place on the ramp.
    for (int i = fromIndex; i <= toIndex; ++i, accumulator += step) {
        if (i >= 0 && i <= 255)
            table[static_cast<std::size_t>(i)]
                = static_cast<std::uint8_t>(std::clamp<std::int64_t>(accumulator >> 16, 0, 255));
    }
}

ChannelTable IdentityTable()
{
    ChannelTable table {};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<std::uint8_t>(i);
    return table;
}

ChannelTable LightnessTable(int amount)
{
    ChannelTable table = IdentityTable();
    // Darkening lowers the white end, lightening raises the black end: -55 takes 255 to 200, and
    // 100 takes 0 to 100.
    if (amount < 0)
        LevelRamp(table, 0, 0, 255, 255 + amount);
    else if (amount > 0)
        LevelRamp(table, 0, std::min(amount, 255), 255, 255);
    return table;
}

ChannelTable ContrastTable(int amount)
{
    ChannelTable table = IdentityTable();
    if (amount < 0) {
        // Below -128 the ramp falls, which inverts the channel.
        LevelRamp(table, 0, -amount, 255, 255 + amount);
    } else if (amount > 0) {
        // For v = 50, entries 0..49 turn black, 50..205 hold the ramp and 206..255 turn white.
        // From v = 128 on the ramp would end before it starts and writes nothing, so only black
        // and white remain.
        const int v = std::min(amount, 255);
        std::fill_n(table.begin(), v, std::uint8_t { 0 });
        LevelRamp(table, v, 0, 255 - v, 255);
        // Written last: where the two ends overlap, white wins.
        std::fill(table.begin() + (256 - v), table.end(), std::uint8_t { 255 });
    }
    return table;
}

void ApplyChannelTables(Bitmap24& bitmap, const ChannelTable& blue, const ChannelTable& green, const ChannelTable& red)
{
    ApplyChannelTables(bitmap, blue, green, red, RowSpan { 0, bitmap.height() });
}

void ApplyChannelTables(
    Bitmap24& bitmap, const ChannelTable& blue, const ChannelTable& green, const ChannelTable& red, RowSpan rows)
{
    const int width = bitmap.width();
    for (int row = rows.first; row < rows.end; ++row) {
        std::uint8_t* pixel = bitmap.storageRow(row);
        for (int x = 0; x < width; ++x, pixel += 3) {
            pixel[0] = blue[pixel[0]];
            pixel[1] = green[pixel[1]];
            pixel[2] = red[pixel[2]];
        }
    }
}

void Lightness(Bitmap24& bitmap, int blueAmount, int greenAmount, int redAmount)
{
    ApplyChannelTables(bitmap, LightnessTable(blueAmount), LightnessTable(greenAmount), LightnessTable(redAmount));
}

void Contrast(Bitmap24& bitmap, int amount)
{
    const ChannelTable table = ContrastTable(amount);
    ApplyChannelTables(bitmap, table, table, table);
}

void Saturation(Bitmap24& bitmap, int factor)
{
    SaturationTable(factor).Apply(bitmap, RowSpan { 0, bitmap.height() });
}

SaturationTable::SaturationTable(int factor)
    : results_(256 * 256)
{
    const int a = std::max(factor, 0);
    // A pixel's result depends on its grey level s = (b + g + r) / 3 + 1 and
    // the channel value only, so one table row per grey level holds the
    // clamped results for every channel value.
    for (int sum = 0; sum <= 765; ++sum)
        greyOfSum_[static_cast<std::size_t>(sum)] = static_cast<std::uint8_t>(sum / 3);
    for (int s = 1; s <= 256; ++s) {
        // Above 256 the grey part turns negative and pushes channels apart, hence the clamp: with
        // a = 512 and s = 101 it is -101, so c = 200 gives 402 - 101, held at 255, and c = 20
        // gives 42 - 101, held at 0.
        const int greyPart = s - ((a * s) >> 8);
        std::uint8_t* row = results_.data() + (s - 1) * 256;
        for (int c = 0; c <= 255; ++c)
            row[c] = clampByte(greyPart + ((a * (c + 1)) >> 8));
    }
}

void SaturationTable::Apply(Bitmap24& bitmap, RowSpan rows) const
{
    const int width = bitmap.width();
    for (int r = rows.first; r < rows.end; ++r) {
        std::uint8_t* pixel = bitmap.storageRow(r);
        for (int x = 0; x < width; ++x, pixel += 3) {
            // The row must be picked from all three old bytes before the first is overwritten.
            const std::uint8_t* result = results_.data() + greyOfSum_[pixel[0] + pixel[1] + pixel[2]] * 256;
            pixel[0] = result[pixel[0]];
            pixel[1] = result[pixel[1]];
            pixel[2] = result[pixel[2]];
        }
    }
}

namespace {

void AddNoise(std::uint8_t* bytes, const std::uint8_t* draws, std::size_t count, int half)
{
    // Subtracting half centres the draws near zero: amount 5 adds -2..2, amount 4 adds -2..1.
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = clampByte(bytes[i] + draws[i] - half);
}

// The noise of a FastRandom run in bands. Each band assumes that the bands
// before it took one word per draw; where one of them redrew, the bands
// after it are drawn again from the right place (rare: at most one draw in
// 2^24 is redrawn for amounts up to 255).
void NoiseInBands(Bitmap24& bitmap, int amount, FastRandom& random, BandPool& pool, std::vector<std::uint8_t>& draws)
{
    const int height = bitmap.height();
    const auto rowBytes = static_cast<std::size_t>(bitmap.width()) * 3;
    draws.resize(rowBytes * static_cast<std::size_t>(height));
    const int bands = std::min(pool.Threads(), height);
    // Every band seeks from this untouched copy, so bands can be drawn in any order and drawn
    // again.
    const FastRandom start = random;
    std::vector<std::uint64_t> words(static_cast<std::size_t>(bands));
    auto drawBand = [&](int band, std::uint64_t redrawn) {
        const RowSpan rows = BandRows(height, band, bands);
        const std::size_t first = static_cast<std::size_t>(rows.first) * rowBytes;
        FastRandom from = start.Ahead(first + redrawn);
        words[static_cast<std::size_t>(band)]
            = from.RandomByteRun(amount, std::span(draws.data() + first, (rows.end - rows.first) * rowBytes));
    };
    pool.Run(bands, [&](int band) { drawBand(band, 0); });
    // Band 0 is right from the start. If it took one word too many, each later band is drawn again
    // at least one word further on, which also renews its word count before that is added here.
    std::uint64_t redrawn = 0;
    for (int band = 0; band < bands; ++band) {
        if (redrawn != 0)
            drawBand(band, redrawn);
        const RowSpan rows = BandRows(height, band, bands);
        redrawn += words[static_cast<std::size_t>(band)] - static_cast<std::uint64_t>(rows.end - rows.first) * rowBytes;
    }
    // Draws plus redraws is the number of words a single run would have taken.
    random = start.Ahead(draws.size() + redrawn);
    const int half = amount >> 1;
    // The picture is changed only once all draws are settled, so a band drawn twice still adds its
    // noise once.
    pool.Run(bands, [&](int band) {
        const RowSpan rows = BandRows(height, band, bands);
        for (int row = rows.first; row < rows.end; ++row)
            AddNoise(bitmap.storageRow(row), draws.data() + static_cast<std::size_t>(row) * rowBytes, rowBytes, half);
    });
}

} // namespace

void Noise(Bitmap24& bitmap, int amount, RandomSource& random, BandPool* pool, std::vector<std::uint8_t>* draws)
{
    if (amount < 1 || bitmap.empty())
        return;
    auto* fast = dynamic_cast<FastRandom*>(&random);
    // Draws are stored as bytes here, and 256 is the largest amount whose top draw, 255, still
    // fits.
    if (pool != nullptr && pool->Threads() > 1 && fast != nullptr && amount <= 256 && draws != nullptr) {
        NoiseInBands(bitmap, amount, *fast, *pool, *draws);
        return;
    }
    const int width = bitmap.width();
    const int half = amount >> 1;
    std::vector<int> rowDraws(static_cast<std::size_t>(width) * 3);
    for (int row = 0; row < bitmap.height(); ++row) {
        random.RandomRun(amount, rowDraws);
        std::uint8_t* bytes = bitmap.storageRow(row);
        const int* draw = rowDraws.data();
        for (int i = 0; i < width * 3; ++i)
            bytes[i] = clampByte(bytes[i] + draw[i] - half);
    }
}

} // namespace tessaly::tools
