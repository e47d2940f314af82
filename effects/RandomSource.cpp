#include "RandomSource.h"

#include <chrono>

namespace tessaly::tools {

namespace {

__extension__ typedef unsigned __int128 UnsignedWide;

} // namespace

FastRandom FastRandom::SeededFromClock()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count()
        ^ std::chrono::system_clock::now().time_since_epoch().count();
    return FastRandom(static_cast<std::uint64_t>(ticks));
}

void FastRandom::RandomRun(int n, std::span<int> values)
{
    if (n < 1) {
        for (int& value : values)
            value = 0;
        return;
    }
    // A local copy keeps the state in registers through the loop.
    State state = state_;
    auto next32 = [&state]() {
        if (state.spareReady) {
            state.spareReady = false;
            return static_cast<std::uint32_t>(state.spare);
        }
        state.counter += 0xA0761D6478BD642FULL;
        const UnsignedWide product = UnsignedWide { state.counter ^ 0xE7037ED1A0B428DBULL } * state.counter;
        state.spare = static_cast<std::uint64_t>(product >> 64) ^ static_cast<std::uint64_t>(product);
        state.spareReady = true;
        return static_cast<std::uint32_t>(state.spare >> 32);
    };
    // Multiply-shift reduction; the rare low products that would favour some
    // results are drawn again, so every result is equally likely.
    const auto range = static_cast<std::uint32_t>(n);
    const std::uint32_t threshold = (0U - range) % range;
    for (int& value : values) {
        std::uint64_t product = std::uint64_t { next32() } * range;
        while (static_cast<std::uint32_t>(product) < threshold)
            product = std::uint64_t { next32() } * range;
        value = static_cast<int>(product >> 32);
    }
    state_ = state;
}

} // namespace tessaly::tools
