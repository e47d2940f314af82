#include "tessaly/common/FormatDecimal.h"

#include <array>
#include <charconv>

namespace tessaly {

namespace {

constexpr int kSignificantDigits = 15;
// Below this a value is no ordinary time or rate and may keep its exponent.
constexpr int kSmallestPlainExponent = -20;

} // namespace

std::string FormatDecimal(double value)
{
    // std::to_chars never consults the locale, so a decimal-comma system
    // still gets a point here.
    std::array<char, 64> text {};
    auto result
        = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, kSignificantDigits);
    std::string general(text.data(), result.ptr);
    const auto e = general.find('e');
    if (e == std::string::npos || general[e + 1] != '-')
        return general;
    // Small values: times such as "-ss 0.00005" are not read in exponent form.
    const int exponent = std::stoi(general.substr(e + 1));
    if (exponent < kSmallestPlainExponent)
        return general;
    const int decimals = kSignificantDigits - 1 - exponent;
    result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    std::string fixed(text.data(), result.ptr);
    while (fixed.back() == '0')
        fixed.pop_back();
    if (fixed.back() == '.')
        fixed.pop_back();
    return fixed;
}

} // namespace tessaly
