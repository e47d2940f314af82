#pragma once
// Effect operations that change each pixel from its own value: channel
// tables (Lightness, Contrast), Saturation and Noise. They work in place on
// the colour bytes of every storage row and leave the row padding alone.

#include "BandPool.h"
#include "RandomSource.h"

#include <tessaly/engine/Bitmap24.h>

#include <array>
#include <cstdint>
#include <vector>

namespace tessaly::tools {

using Bitmap24 = engine::Bitmap24;
using ChannelTable = std::array<std::uint8_t, 256>;

// Fills table[fromIndex .. toIndex] with a ramp from fromValue in 16.16
// fixed point, each entry limited to 0..255. Writes nothing when the two
// indexes are equal or toIndex < fromIndex; indexes outside the table are
// skipped.
void LevelRamp(ChannelTable& table, int fromIndex, int fromValue, int toIndex, int toValue);

ChannelTable IdentityTable();
// The table of Lightness by amount (0 gives the identity).
ChannelTable LightnessTable(int amount);
// The table of Contrast by amount (0 gives the identity).
ChannelTable ContrastTable(int amount);

// Each pixel's blue, green and red through their own tables.
void ApplyChannelTables(Bitmap24& bitmap, const ChannelTable& blue, const ChannelTable& green, const ChannelTable& red);
// The same over the storage rows of rows only.
void ApplyChannelTables(
    Bitmap24& bitmap, const ChannelTable& blue, const ChannelTable& green, const ChannelTable& red, RowSpan rows);

// Lightness of each channel by its own amount; an amount of 0 keeps that
// channel.
void Lightness(Bitmap24& bitmap, int blueAmount, int greenAmount, int redAmount);

// Contrast of every channel by amount.
void Contrast(Bitmap24& bitmap, int amount);

// Moves the colours toward grey (factor < 256) or away from it (> 256);
// negative factors count as 0.
void Saturation(Bitmap24& bitmap, int factor);

// Saturation's results for one factor, built once and applied to any rows.
class SaturationTable {
public:
    explicit SaturationTable(int factor);
    void Apply(Bitmap24& bitmap, RowSpan rows) const;

private:
    std::array<std::uint8_t, 766> greyOfSum_ {};
    // Row s - 1 holds the results for grey level s, one per channel value.
    std::vector<std::uint8_t> results_;
};

// Adds Random(amount) - amount / 2 to every channel, drawn per pixel in the
// order blue, green, red, storage row 0 first. Nothing happens for amounts
// below 1. With a pool and the FastRandom generator the draws are made in
// bands side by side, each from where the generator will be at its first
// pixel, and the result is the same; draws keeps their memory from one call
// to the next.
void Noise(Bitmap24& bitmap, int amount, RandomSource& random, BandPool* pool = nullptr,
    std::vector<std::uint8_t>* draws = nullptr);

} // namespace tessaly::tools
