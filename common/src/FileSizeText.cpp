/*
 * Reads a size typed by a user into bytes, and writes a byte count as a text in megabytes.
 * ReadFileSize trims the text, takes a plain decimal number from its front and looks up the whole
 * rest in kUnits, so a rest that names no unit there rejects the text. Units are powers of 1024,
 * and a bare number counts as megabytes.
 */
#include "tessaly/common/FileSizeText.h"

#include "tessaly/common/FormatDecimal.h"
#include "tessaly/common/TextCase.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tessaly {
namespace {

struct SizeUnit {
    std::string_view name; // lower case
    double bytes;
};

constexpr double kKilobyte = 1024.0;
constexpr std::array<SizeUnit, 9> kUnits { {
    { "", kKilobyte* kKilobyte },
    { "kb", kKilobyte },
    { "kib", kKilobyte },
    { "k", kKilobyte },
    { "mb", kKilobyte* kKilobyte },
    { "mib", kKilobyte* kKilobyte },
    { "m", kKilobyte* kKilobyte },
    { "gb", kKilobyte* kKilobyte* kKilobyte },
    { "gib", kKilobyte* kKilobyte* kKilobyte },
} };

// 1024 GB, itself still accepted; the bound also keeps llround far inside the 64-bit range.
constexpr double kLargest = kKilobyte * kKilobyte * kKilobyte * kKilobyte;

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

std::optional<std::int64_t> ReadFileSize(std::string_view text)
{
    text = Trimmed(text);
    // Asking for a digit first turns away signs and the "nan" and "inf" that from_chars would
    // read.
    if (text.empty() || !(text.front() >= '0' && text.front() <= '9'))
        return std::nullopt;
    double number = 0;
    // The fixed format stops at an exponent: "1e3MB" leaves "e3MB", which is no unit.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    if (error != std::errc() || !std::isfinite(number))
        return std::nullopt;
    const std::string unit = AsciiLower(std::string(Trimmed(std::string_view(end, text.data() + text.size() - end))));
    for (const SizeUnit& each : kUnits) {
        if (each.name != unit)
            continue;
        const double bytes = number * each.bytes;
        if (bytes < kKilobyte || bytes > kLargest)
            return std::nullopt;
        return static_cast<std::int64_t>(std::llround(bytes));
    }
    return std::nullopt;
}

std::string MegabytesText(std::int64_t bytes)
{
    const double megabytes = std::round(static_cast<double>(bytes) / kBytesPerMegabyte * 100.0) / 100.0;
    return FormatDecimal(megabytes) + " MB";
}

} // namespace tessaly
