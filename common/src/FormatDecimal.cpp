#include "tessaly/common/FormatDecimal.h"

#include <array>
#include <charconv>

namespace tessaly {

std::string FormatDecimal(double value)
{
    // std::to_chars never consults the locale, so a decimal-comma system
    // still gets a point here.
    std::array<char, 64> text {};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 15);
    return std::string(text.data(), result.ptr);
}

} // namespace tessaly
