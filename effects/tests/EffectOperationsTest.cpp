// The pixel operations: the documented table and picture cases, small
// pictures worked out by hand, and the optimised loops against the plain
// formulas on random pictures of awkward sizes.

#include "EffectTestSupport.h"
#include "NeighbourhoodOperations.h"
#include "PointOperations.h"
#include "ReferenceEffects.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tessaly::tools {
namespace {

using testing::Channel;
using testing::GreyRows;
using testing::RandomPicture;

struct TableCase {
    std::string name;
    ChannelTable table;
    std::vector<std::pair<int, int>> expected; // index, value
};

TEST(ChannelTables, ContrastAndLightnessValues)
{
    // Contrast turns over at -128: there each sampled entry is 128, while at -255 the curve falls
    // from 255 at index 0 to 1, not 0, at index 255. At 127 the ramp has shrunk to a jump between
    // neighbours, 0 at index 127 and 255 at 128; in the larger amounts the jump sits lower, at 56
    // for 200 and at 1 for 255.
    const std::vector<TableCase> cases = {
        { "Contrast -128 is flat at 128", ContrastTable(-128),
            { { 0, 128 }, { 77, 128 }, { 200, 128 }, { 255, 128 } } },
        { "Contrast -255 inverts", ContrastTable(-255), { { 0, 255 }, { 128, 127 }, { 255, 1 } } },
        { "Contrast 200 thresholds at 56", ContrastTable(200), { { 0, 0 }, { 55, 0 }, { 56, 255 }, { 255, 255 } } },
        { "Contrast 127", ContrastTable(127), { { 126, 0 }, { 127, 0 }, { 128, 255 }, { 255, 255 } } },
        { "Contrast 255", ContrastTable(255), { { 0, 0 }, { 1, 255 } } },
        { "Contrast 10", ContrastTable(10), { { 9, 0 }, { 10, 0 }, { 128, 128 }, { 245, 255 }, { 246, 255 } } },
        { "Brightness 1", LightnessTable(1), { { 0, 1 }, { 100, 101 }, { 254, 255 }, { 255, 255 } } },
        { "Lightness 100", LightnessTable(100), { { 0, 100 }, { 255, 255 } } },
        { "Lightness -255 is black", LightnessTable(-255), { { 0, 0 }, { 128, 0 }, { 255, 0 } } },
        { "Lightness -100", LightnessTable(-100), { { 0, 0 }, { 255, 155 } } },
        { "Lightness 0 keeps", LightnessTable(0), { { 0, 0 }, { 99, 99 }, { 255, 255 } } },
    };
    for (const TableCase& c : cases) {
        for (const auto& [index, value] : c.expected)
            EXPECT_EQ(c.table[static_cast<std::size_t>(index)], value) << c.name << " at " << index;
    }
}

TEST(ChannelTables, RampsRiseOrFallSteadily)
{
    for (const int amount : { -255, -200, -129, -1, 1, 50, 254 }) {
        const ChannelTable table = LightnessTable(amount);
        for (std::size_t i = 1; i < 256; ++i)
            ASSERT_GE(table[i], table[i - 1]) << "Lightness " << amount << " at " << i;
    }
    const ChannelTable inverted = ContrastTable(-200);
    for (std::size_t i = 1; i < 256; ++i)
        ASSERT_LE(inverted[i], inverted[i - 1]) << i;
}

TEST(LevelRampTest, WritesNothingForEmptyOrReversedRanges)
{
    ChannelTable table = IdentityTable();
    // The first call begins and ends at index 7, the second would run from 200 down to 55. Both
    // ask for values from 0 to 255, so writing an end value at 7 or 200 would already break the
    // equality with the identity table.
    LevelRamp(table, 7, 0, 7, 255);
    LevelRamp(table, 200, 0, 55, 255);
    EXPECT_EQ(table, IdentityTable());
}

TEST(LightnessTest, RedOneHundredLeavesGreenAndBlue)
{
    Bitmap24 picture(256, 1);
    for (int x = 0; x < 256; ++x) {
        for (int c = 0; c < 3; ++c)
            picture.storageRow(0)[x * 3 + c] = static_cast<std::uint8_t>(x);
    }
    // The amounts go in byte order, channels 0, 1 and 2, and red is the last byte of a pixel. The
    // row holds each byte value once, so afterwards channel 2 is the whole lookup table, read off
    // by column.
    Lightness(picture, 0, 0, 100);
    for (int x = 0; x < 256; ++x) {
        ASSERT_EQ(Channel(picture, x, 0, 0), x);
        ASSERT_EQ(Channel(picture, x, 0, 1), x);
    }
    EXPECT_EQ(Channel(picture, 0, 0, 2), 100);
    EXPECT_EQ(Channel(picture, 255, 0, 2), 255);
    for (int x = 1; x < 256; ++x)
        ASSERT_GE(Channel(picture, x, 0, 2), Channel(picture, x - 1, 0, 2));
}

TEST(MosaicTest, BlockSizeOneTakesThePixelRightAndAbove)
{
    // 3 x 2, every pixel a different grey (value = 10 * (x + 1) + 100 * r).
    Bitmap24 picture(3, 2);
    // Storage row 0 is the bottom one: it holds 10, 20, 30 and the row above it 110, 120, 130. The
    // distinct values show which pixel was copied and also when: had the upper row been shifted to
    // 120, 130, 130 first, the bottom left pixel would take 130 and not 120.
    for (int r = 0; r < 2; ++r)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 3; ++c)
                picture.storageRow(r)[x * 3 + c] = static_cast<std::uint8_t>(10 * (x + 1) + 100 * r);
    Mosaic(picture, 1);
    // Bottom row takes the top row shifted left; the top row keeps its
    // row; the last column keeps its column.
    const int expected[2][3] = { { 120, 130, 130 }, { 120, 130, 130 } };
    for (int r = 0; r < 2; ++r)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(Channel(picture, x, r, 1), expected[r][x]) << x << "," << r;
}

TEST(BlurTest, OnePixelWideRegionMeansTheRowsBelowAndAbove)
{
    Bitmap24 picture = GreyRows(1, { 0, 100, 200, 40 });
    // With one column each neighbouring row counts twice, and rows are replaced in place from the
    // bottom up. Row 2 gives (125 + 125 + 40 + 40) / 4 = 82, the half cut off, and row 3 (82 + 82
    // + 40 + 40) / 4 = 61.
    Blur(picture, 1);
    // Row 0: (0 + 0 + 100 + 100) / 4; row 1 reads the new row 0, and so on;
    // the top row's "above" is itself.
    const int expected[] = { 50, 125, 82, 61 };
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(Channel(picture, 0, r, 2), expected[r]) << r;
}

// 5 x 3 picture of grey 60 with one pixel of 120 at column 2, storage row 1.
Bitmap24 SpotPicture()
{
    Bitmap24 picture = GreyRows(5, { 60, 60, 60 });
    for (int c = 0; c < 3; ++c)
        picture.storageRow(1)[2 * 3 + c] = 120;
    return picture;
}

// Compares only the cells that are listed, bottom storage row first, so a list that is too short
// checks less without failing. Row padding is not looked at.
void ExpectGreyRows(const Bitmap24& picture, const std::vector<std::vector<int>>& rows)
{
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t x = 0; x < rows[r].size(); ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(Channel(picture, static_cast<int>(x), static_cast<int>(r), c), rows[r][x])
                    << "column " << x << ", storage row " << r;
}

TEST(FiveTapTest, SharpenWorkedByHand)
{
    Bitmap24 picture = SpotPicture();
    // The taps are the four diagonal neighbours, and the picture is worked in place from the
    // bottom left, so lower and left-hand values are already new. Beyond the edge the edge pixel
    // stands in: row 0, column 3 takes (61 + 60 + 120 + 60 - 10 * 60) / -6 = 49, while column 1,
    // with 60 at its left, gives 50.
    Sharpen(picture, 1);
    // e.g. row 1, column 2: (50 + 49 + 60 + 60 - 10 * 120) / -6 = 163.
    ExpectGreyRows(picture, { { 60, 50, 61, 49, 61 }, { 61, 59, 163, 59, 61 }, { 60, 42, 63, 42, 63 } });
}

TEST(FiveTapTest, SharpenOnASingleRowReadsItsOwnNewValues)
{
    Bitmap24 picture = GreyRows(3, { 0 });
    // The three values differ so that old and new ones can be told apart: with the old left
    // neighbour column 1 would be (10 + 40 + 10 + 40 - 1000) / -6 = 150, not 153.
    for (int c = 0; c < 3; ++c) {
        picture.storageRow(0)[0 + c] = 10;
        picture.storageRow(0)[3 + c] = 100;
        picture.storageRow(0)[6 + c] = 40;
    }
    Sharpen(picture, 1);
    // (10+100+10+100-100)/-6 < 0 -> 0; (0+40+0+40-1000)/-6 = 153;
    // (153+40+153+40-400)/-6 = 2.
    ExpectGreyRows(picture, { { 0, 153, 2 } });
}

TEST(FiveTapTest, EmbossWorkedByHand)
{
    Bitmap24 picture = SpotPicture();
    // The two lower taps weigh 4 and the two upper ones -4, so a bright spot above a pixel darkens
    // it. Row 0, column 1 lies diagonally below the spot: (4 * 60 + 4 * 60 - 4 * 60 - 4 * 120 + 10
    // * 60) / 10 = 36.
    Emboss(picture, 1);
    // e.g. row 1, column 2: (4 * 36 + 4 * 32 - 4 * 60 - 4 * 60 + 10 * 120) / 10 = 99.
    ExpectGreyRows(picture, { { 60, 36, 50, 32, 48 }, { 50, 56, 99, 51, 44 }, { 54, 74, 49, 73, 44 } });
}

TEST(FiveTapTest, UniformPicturesStayUnchanged)
{
    for (const int grey : { 0, 77, 255 }) {
        // The weights add up to the divisor, so a flat picture maps to itself: 4 - 10 = -6 for
        // sharpen and 4 + 4 - 4 - 4 + 10 = 10 for emboss. Greys 0 and 255 would show a result that
        // strays past the byte range.
        Bitmap24 picture = GreyRows(9, { grey, grey, grey, grey });
        const Bitmap24 before = picture;
        Sharpen(picture, 2);
        Emboss(picture, 3);
        EXPECT_EQ(picture, before) << grey;
    }
}

// Optimised operations against the plain formulas.
struct Operation {
    std::string name;
    std::function<void(Bitmap24&)> optimised;
    std::function<void(Bitmap24&)> reference;
};

std::vector<Operation> Operations()
{
    std::vector<Operation> operations;
    for (const int amount : { -255, -128, -37, 1, 90, 255 }) {
        operations.push_back({ "Lightness " + std::to_string(amount),
            [=](Bitmap24& p) { Lightness(p, amount, -amount / 2, amount / 3); },
            [=](Bitmap24& p) {
                reference::Lightness(p, 0, amount);
                reference::Lightness(p, 1, -amount / 2);
                reference::Lightness(p, 2, amount / 3);
            } });
    }
    for (const int amount : { -255, -200, -129, -128, -127, -5, 3, 100, 127, 128, 200, 255 }) {
        operations.push_back({ "Contrast " + std::to_string(amount), [=](Bitmap24& p) { Contrast(p, amount); },
            [=](Bitmap24& p) { reference::Contrast(p, amount); } });
    }
    for (const int factor : { 0, 1, 8, 124, 255, 256, 300, 511 }) {
        operations.push_back({ "Saturation " + std::to_string(factor), [=](Bitmap24& p) { Saturation(p, factor); },
            [=](Bitmap24& p) { reference::Saturation(p, factor); } });
    }
    for (const int size : { 1, 2, 3, 4, 7, 30 }) {
        operations.push_back({ "Mosaic " + std::to_string(size), [=](Bitmap24& p) { Mosaic(p, size); },
            [=](Bitmap24& p) { reference::Mosaic(p, size); } });
    }
    for (const int passes : { 1, 2, 5, 10 }) {
        operations.push_back({ "Blur " + std::to_string(passes), [=](Bitmap24& p) { Blur(p, passes); },
            [=](Bitmap24& p) { reference::Blur(p, passes); } });
    }
    for (const int d : { 1, 2, 3, 7, 10 }) {
        operations.push_back({ "Sharpen " + std::to_string(d), [=](Bitmap24& p) { Sharpen(p, d); },
            [=](Bitmap24& p) { reference::FiveTap(p, d, 1, 1, 1, 1, -10); } });
        operations.push_back({ "Emboss " + std::to_string(d), [=](Bitmap24& p) { Emboss(p, d); },
            [=](Bitmap24& p) { reference::FiveTap(p, d, 4, 4, -4, -4, 10); } });
    }
    for (const int amount : { 1, 2, 3, 100, 255 }) {
        operations.push_back({ "Noise " + std::to_string(amount),
            [=](Bitmap24& p) {
                // Each function makes its own generator on every call, so both sides start from
                // the same draws for each picture size. One generator captured from outside would
                // carry on where the last call stopped.
                FastRandom random(42);
                Noise(p, amount, random);
            },
            [=](Bitmap24& p) {
                FastRandom random(42);
                reference::Noise(p, amount, random);
            } });
    }
    return operations;
}

TEST(OptimisedOperations, MatchThePlainFormulasBitForBit)
{
    const std::pair<int, int> sizes[]
        = { { 1, 1 }, { 1, 9 }, { 9, 1 }, { 2, 2 }, { 5, 3 }, { 13, 11 }, { 21, 22 }, { 67, 41 } };
    std::uint32_t seed = 1;
    for (const Operation& operation : Operations()) {
        for (const auto& [width, height] : sizes) {
            Bitmap24 optimised = RandomPicture(width, height, seed++);
            Bitmap24 expected = optimised;
            operation.optimised(optimised);
            operation.reference(expected);
            ASSERT_EQ(optimised, expected) << operation.name << " on " << width << " x " << height;
        }
    }
}

TEST(NoiseTest, StaysWithinTheAmountAroundTheOldValue)
{
    // Amount 21 allows 21 results, 118 to 138, and grey 128 keeps them clear of clipping at 0 and
    // 255. With 360 bytes drawn both ends turn up, and the fixed seed makes that the same on each
    // run.
    Bitmap24 picture = GreyRows(40, { 128, 128, 128 });
    FastRandom random(7);
    Noise(picture, 21, random);
    int lowest = 255;
    int highest = 0;
    for (int r = 0; r < 3; ++r) {
        for (int i = 0; i < 120; ++i) {
            lowest = std::min<int>(lowest, picture.storageRow(r)[i]);
            highest = std::max<int>(highest, picture.storageRow(r)[i]);
        }
    }
    EXPECT_EQ(lowest, 128 - 10);
    EXPECT_EQ(highest, 128 + 10);
}

} // namespace
} // namespace tessaly::tools
