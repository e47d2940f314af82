#include "tessaly/common/TimeText.h"

#include <cstdio>

namespace tessaly {

std::string FormatTimeText(std::int64_t timeUs)
{
    const bool negative = timeUs < 0;
    // Work on the magnitude in milliseconds; negating before dividing would
    // overflow for the smallest 64-bit value.
    std::uint64_t ms
        = negative ? (0 - static_cast<std::uint64_t>(timeUs)) / 1000 : static_cast<std::uint64_t>(timeUs) / 1000;
    const auto milliseconds = ms % 1000;
    ms /= 1000;
    const auto seconds = ms % 60;
    ms /= 60;
    const auto minutes = ms % 60;
    const auto hours = ms / 60;
    char text[48];
    std::snprintf(text, sizeof text, "%s%.2llu:%.2llu:%.2llu.%.3llu", negative ? "-" : "",
        static_cast<unsigned long long>(hours), static_cast<unsigned long long>(minutes),
        static_cast<unsigned long long>(seconds), static_cast<unsigned long long>(milliseconds));
    return text;
}

} // namespace tessaly
