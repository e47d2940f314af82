#include "RandomSource.h"

#include <chrono>

namespace tessaly::tools {

using wyrand::kIncrement;
using wyrand::Mixed;

FastRandom FastRandom::SeededFromClock()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count()
        ^ std::chrono::system_clock::now().time_since_epoch().count();
    return FastRandom(static_cast<std::uint64_t>(ticks));
}

namespace {

// Fills values with draws from 0 to n - 1 (n >= 1); returns the words taken.
template <typename Value, typename State> std::uint64_t DrawRun(State& state, int n, std::span<Value> values)
{
    std::uint64_t words = 0;
    auto next32 = [&state, &words]() {
        ++words;
        if (state.spareReady) {
            state.spareReady = false;
            return static_cast<std::uint32_t>(state.spare);
        }
        state.counter += kIncrement;
        state.spare = Mixed(state.counter);
        state.spareReady = true;
        return static_cast<std::uint32_t>(state.spare >> 32);
    };
    // Multiply-shift reduction; the rare low products that would favour some
    // results are drawn again, so every result is equally likely.
    const auto range = static_cast<std::uint32_t>(n);
    const std::uint32_t threshold = (0U - range) % range;
    for (Value& value : values) {
        std::uint64_t product = std::uint64_t { next32() } * range;
        while (static_cast<std::uint32_t>(product) < threshold)
            product = std::uint64_t { next32() } * range;
        value = static_cast<Value>(product >> 32);
    }
    return words;
}

} // namespace

void FastRandom::RandomRun(int n, std::span<int> values)
{
    if (n < 1) {
        for (int& value : values)
            value = 0;
        return;
    }
    // A local copy keeps the state in registers through the loop.
    State state = state_;
    DrawRun(state, n, values);
    state_ = state;
}

std::uint64_t FastRandom::RandomByteRun(int n, std::span<std::uint8_t> values)
{
    State state = state_;
    const std::uint64_t words = DrawRun(state, n, values);
    state_ = state;
    return words;
}

std::uint32_t FastRandom::WordAt(std::uint64_t index) const
{
    if (state_.spareReady) {
        if (index == 0)
            return static_cast<std::uint32_t>(state_.spare);
        --index;
    }
    // Each mixed counter gives two words, the high half first.
    const std::uint64_t mixed = Mixed(state_.counter + (index / 2 + 1) * kIncrement);
    return static_cast<std::uint32_t>(index % 2 == 0 ? mixed >> 32 : mixed);
}

FastRandom FastRandom::Ahead(std::uint64_t words) const
{
    FastRandom ahead = *this;
    State& state = ahead.state_;
    if (words == 0)
        return ahead;
    if (state.spareReady) {
        state.spareReady = false;
        --words;
    }
    // Each mixed counter gives two words, the high half first.
    state.counter += (words / 2) * kIncrement;
    if (words % 2 == 1) {
        state.counter += kIncrement;
        state.spare = Mixed(state.counter);
        state.spareReady = true;
    }
    return ahead;
}

} // namespace tessaly::tools
