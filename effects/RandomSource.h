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

// A small, fast generator (wyrand; each 64-bit result gives two draws)
// with an exactly uniform reduction to 0..n - 1. Not for anything that
// needs to be unpredictable.
class FastRandom final : public RandomSource {
public:
    explicit FastRandom(std::uint64_t seed)
        : state_ { seed }
    {
    }

    static FastRandom SeededFromClock();

    void RandomRun(int n, std::span<int> values) override;

    // The generator as it will be after `words` more of the 32-bit words
    // that draws take: one per draw, a few more on the rare redraw. It lets
    // threads draw the parts of one long run side by side.
    FastRandom Ahead(std::uint64_t words) const;

    // As RandomRun for n from 1 to 256, into bytes; returns the words the
    // run took.
    std::uint64_t RandomByteRun(int n, std::span<std::uint8_t> values);

private:
    struct State {
        std::uint64_t counter = 0;
        std::uint64_t spare = 0;
        bool spareReady = false;
    };

    State state_;
};

} // namespace tessaly::tools
