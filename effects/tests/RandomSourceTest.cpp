// The generator behind noise, speckle and new lines: drawing a run gives
// the same numbers as drawing one at a time, every result is in range and
// about equally likely, and a seed fixes the sequence.

#include "RandomSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessaly::tools {
namespace {

TEST(FastRandomTest, RunsAndSingleDrawsGiveTheSameSequence)
{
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

} // namespace
} // namespace tessaly::tools
