#pragma once
// The random numbers behind noise, speckle and new scratch lines. Behind an
// interface so that tests can fix the sequence; the program uses a
// generator seeded from the clock.

#include <cstdint>
#include <span>

namespace tessaly::tools {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A uniformly distributed integer from 0 to n - 1 (0 when n < 1).
    int Random(int n)
    {
        int value = 0;
        RandomRun(n, std::span<int>(&value, 1));
        return value;
    }

    // Fills values with as many successive Random(n) results, in order. The
    // per-pixel loops draw a row at a time this way rather than calling
    // through the interface for every value.
    virtual void RandomRun(int n, std::span<int> values) = 0;
};

// A small, fast generator (SplitMix64) with an exactly uniform reduction to
// 0..n - 1. Not for anything that needs to be unpredictable.
class FastRandom final : public RandomSource {
public:
    explicit FastRandom(std::uint64_t seed)
        : state_(seed)
    {
    }

    static FastRandom SeededFromClock();

    void RandomRun(int n, std::span<int> values) override;

private:
    std::uint32_t next32()
    {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }

    std::uint64_t state_;
};

} // namespace tessaly::tools
