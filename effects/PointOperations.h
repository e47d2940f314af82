#pragma once
// Effect operations that change each pixel from its own value: channel
// tables (Lightness, Contrast), Saturation and Noise. They work in place on
// the colour bytes of every storage row and leave the row padding alone.

#include "RandomSource.h"

#include <tessaly/engine/Bitmap24.h>

#include <array>
#include <cstdint>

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

// Lightness of each channel by its own amount; an amount of 0 keeps that
// channel.
void Lightness(Bitmap24& bitmap, int blueAmount, int greenAmount, int redAmount);

// Contrast of every channel by amount.
void Contrast(Bitmap24& bitmap, int amount);

// Moves the colours toward grey (factor < 256) or away from it (> 256);
// negative factors count as 0.
void Saturation(Bitmap24& bitmap, int factor);

// Adds Random(amount) - amount / 2 to every channel, drawn per pixel in the
// order blue, green, red, storage row 0 first. Nothing happens for amounts
// below 1.
void Noise(Bitmap24& bitmap, int amount, RandomSource& random);

} // namespace tessaly::tools
