// The generator behind noise, speckle and new lines: drawing a run gives
// the same numbers as drawing one at a time, every result is in range and
// about equally likely, and a seed fixes the sequence.

#include "RandomSource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tessaly::tools {
namespace {

TEST(FastRandomTest, RunsAndSingleDrawsGiveTheSameSequence)
{
    // Both generators start from the same seed, so draw i of the run must equal the i-th single
    // draw. The list goes from 1, where 0 is the only result, up to 2147483647, the largest int.
    for (const int n : { 1, 2, 10, 90, 255, 2764800, 2147483647 }) {
        FastRandom batched(17);
        FastRandom single(17);
        std::vector<int> run(1001);
        batched.RandomRun(n, run);
        for (std::size_t i = 0; i < run.size(); ++i) {
            ASSERT_EQ(run[i], single.Random(n)) << "n = " << n << ", draw " << i;
            ASSERT_GE(run[i], 0);
            ASSERT_LT(run[i], n);
        }
        // One more draw from each shows that the run also left its generator where 1001 single
        // draws leave it.
        EXPECT_EQ(batched.Random(n), single.Random(n)) << n;
    }
}

TEST(FastRandomTest, EveryResultAboutEquallyLikely)
{
    FastRandom random(5);
    std::vector<int> counts(10);
    std::vector<int> run(100000);
    random.RandomRun(10, run);
    for (const int value : run)
        ++counts[static_cast<std::size_t>(value)];
    // 100000 draws over 10 values give 10000 each on average. The standard deviation is about 95,
    // so a margin of 500 is more than five of them, and the fixed seed makes the counts repeat.
    for (const int count : counts) {
        EXPECT_GT(count, 9500);
        EXPECT_LT(count, 10500);
    }
}

TEST(FastRandomTest, SeedsFixTheSequenceAndEmptyRangesGiveZero)
{
    FastRandom a(99);
    FastRandom b(99);
    FastRandom c(100);
    std::vector<int> first(50);
    std::vector<int> second(50);
    std::vector<int> other(50);
    a.RandomRun(1000, first);
    b.RandomRun(1000, second);
    c.RandomRun(1000, other);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    EXPECT_EQ(a.Random(0), 0);
    EXPECT_EQ(a.Random(-4), 0);
}

TEST(FastRandomTest, AheadIsWhereTheDrawsLeaveTheGenerator)
{
    // Random(2) never redraws, so k draws take k words.
    for (const std::size_t already : { 0u, 1u, 2u, 7u }) {
        for (const std::uint64_t k : { 0u, 1u, 2u, 3u, 1001u }) {
            FastRandom drawn(9);
            std::vector<std::uint8_t> skipped(already + k);
            // The result is the number of words used, so this also checks that the range 2 took
            // one word per draw, which the Ahead call below relies on.
            EXPECT_EQ(drawn.RandomByteRun(2, skipped), already + k);
            FastRandom from(9);
            std::vector<std::uint8_t> first(already);
            from.RandomByteRun(2, first);
            // With already 7 and k 3, drawn has used 10 words and from 7, so going 3 ahead must
            // continue exactly as drawn does.
            FastRandom ahead = from.Ahead(k);
            std::vector<int> expected(50), actual(50);
            drawn.RandomRun(1000, expected);
            ahead.RandomRun(1000, actual);
            EXPECT_EQ(actual, expected) << already << " + " << k;
        }
    }
}

TEST(FastRandomTest, ByteRunsAreTheRunsOfInts)
{
    FastRandom bytes(3);
    FastRandom ints(3);
    std::vector<std::uint8_t> b(5000);
    std::vector<int> i(5000);
    // 256 is the largest range whose results, 0 to 255, all fit in a byte.
    bytes.RandomByteRun(256, b);
    ints.RandomRun(256, i);
    EXPECT_EQ(std::vector<int>(b.begin(), b.end()), i);
    EXPECT_EQ(bytes.Random(77), ints.Random(77));
}

TEST(FastRandomTest, WordsFoundByIndexGiveTheDraws)
{
    // A range that redraws often enough to show in a few thousand draws.
    constexpr int kRange = 1'500'000'000;
    for (const std::size_t already : { 0u, 1u, 4u }) {
        FastRandom drawn(21);
        std::vector<int> skipped(already);
        drawn.RandomRun(kRange, skipped);
        // This copy stays at the point where the expected draws begin, and word indexes count from
        // there.
        const FastRandom from = drawn;
        std::vector<int> expected(3000);
        drawn.RandomRun(kRange, expected);

        std::vector<int> found;
        std::uint64_t used = 0;
        // At most two of the 2^32 words can stand for each value if all are to be equally likely,
        // so about 30% are redrawn. 3000 draws then need about 4300 words, and 6000 leaves room.
        from.VisitWords(0, 6000, [&](std::uint64_t index, std::uint32_t word) {
            EXPECT_EQ(word, from.WordAt(index));
            if (found.size() < expected.size() && FastRandom::Takes(word, kRange, FastRandom::RedrawBelow(kRange))) {
                found.push_back(FastRandom::Value(word, kRange));
                // The count of words up to and including the last one taken, so it stops growing
                // once 3000 draws are found, although the visit goes on.
                used = index + 1;
            }
        });
        EXPECT_EQ(found, expected) << already;
        EXPECT_GT(used, expected.size()) << "some words were redrawn";
        FastRandom after = from.Ahead(used);
        EXPECT_EQ(after.Random(kRange), drawn.Random(kRange));
    }
}

} // namespace
} // namespace tessaly::tools
