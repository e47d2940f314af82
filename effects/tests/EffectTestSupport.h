#pragma once
// Pictures and random sources shared by the effect tests.

#include "RandomSource.h"

#include <tessaly/engine/Bitmap24.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

namespace tessaly::tools::testing {

using engine::Bitmap24;

// Every byte random, row padding included, so that an operation that
// touches the padding shows up in a comparison.
inline Bitmap24 RandomPicture(int width, int height, std::uint32_t seed)
{
    Bitmap24 picture(width, height);
    std::mt19937 generator(seed);
    for (std::size_t i = 0; i < picture.byteSize(); ++i)
        picture.data()[i] = static_cast<std::uint8_t>(generator());
    return picture;
}

// A picture of one grey value per storage row, bottom row first.
inline Bitmap24 GreyRows(int width, std::initializer_list<int> rowValues)
{
    Bitmap24 picture(width, static_cast<int>(rowValues.size()));
    int row = 0;
    for (const int value : rowValues) {
        for (int i = 0; i < width * 3; ++i)
            picture.storageRow(row)[i] = static_cast<std::uint8_t>(value);
        ++row;
    }
    return picture;
}

inline int Channel(const Bitmap24& picture, int x, int storageRow, int channel)
{
    return picture.storageRow(storageRow)[x * 3 + channel];
}

// Hands out the listed values in order; each must fit the range asked for.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom(std::initializer_list<int> values)
        : values_(values)
    {
    }

    void RandomRun(int n, std::span<int> values) override
    {
        for (int& value : values) {
            if (values_.empty()) {
                ADD_FAILURE() << "more random numbers drawn than scripted";
                value = 0;
                continue;
            }
            value = values_.front();
            values_.pop_front();
            EXPECT_LT(value, n);
        }
    }

    std::size_t left() const { return values_.size(); }

private:
    std::deque<int> values_;
};

} // namespace tessaly::tools::testing
