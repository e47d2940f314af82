#include "RandomSource.h"

#include <chrono>

namespace tessaly::tools {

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
}

} // namespace tessaly::tools
