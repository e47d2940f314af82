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

namespace wyrand {

// The counter's step and the mix of a counter into 64 bits.
inline constexpr std::uint64_t kIncrement = 0xA0761D6478BD642FULL;

inline std::uint64_t Mixed(std::uint64_t counter)
{
    __extension__ typedef unsigned __int128 Wide;
    const Wide product = Wide { counter ^ 0xE7037ED1A0B428DBULL } * counter;
    return static_cast<std::uint64_t>(product >> 64) ^ static_cast<std::uint64_t>(product);
}

} // namespace wyrand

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

    // Word `index` of those the generator will give from here on. A draw of
    // Random(n) takes the next word that Takes(word, n, RedrawBelow(n))
    // accepts (the others are redrawn) and gives Value(word, n), so the
    // draws of a long run can be found from the words in pieces, side by
    // side.
    std::uint32_t WordAt(std::uint64_t index) const;
    // visit(index, word) for the words first .. end - 1, in order.
    template <typename Visit> void VisitWords(std::uint64_t first, std::uint64_t end, Visit visit) const
    {
        std::uint64_t index = first;
        if (state_.spareReady && index == 0 && index < end)
            visit(index++, static_cast<std::uint32_t>(state_.spare));
        // Word i after the spare is half (i % 2, high first) of mixed
        // counter i / 2 + 1.
        const std::uint64_t shift = state_.spareReady ? 1 : 0;
        while (index < end) {
            const std::uint64_t i = index - shift;
            const std::uint64_t mixed = wyrand::Mixed(state_.counter + (i / 2 + 1) * wyrand::kIncrement);
            if (i % 2 == 0)
                visit(index++, static_cast<std::uint32_t>(mixed >> 32));
            if (index < end)
                visit(index++, static_cast<std::uint32_t>(mixed));
        }
    }
    static std::uint32_t RedrawBelow(int n)
    {
        const auto range = static_cast<std::uint32_t>(n);
        return (0U - range) % range;
    }
    static bool Takes(std::uint32_t word, int n, std::uint32_t redrawBelow)
    {
        return static_cast<std::uint32_t>(std::uint64_t { word } * static_cast<std::uint32_t>(n)) >= redrawBelow;
    }
    static int Value(std::uint32_t word, int n)
    {
        return static_cast<int>((std::uint64_t { word } * static_cast<std::uint32_t>(n)) >> 32);
    }

private:
    struct State {
        std::uint64_t counter = 0;
        std::uint64_t spare = 0;
        bool spareReady = false;
    };

    State state_;
};

} // namespace tessaly::tools
