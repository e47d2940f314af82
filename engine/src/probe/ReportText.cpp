/*
 * Turns single numbers and tags into the short texts the report is made of. Each function works
 * from its arguments alone and keeps no state, so they may be called in any order. Some values are
 * cut or rounded, so their text does not give the exact number back.
 */
#include "ReportText.h"

#include <array>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <string_view>

namespace tessaly::engine {

namespace {

// std::to_chars ignores the locale, whereas printf's %f would write the locale's decimal mark.
std::string fixedTwo(double value)
{
    std::array<char, 64> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
    return std::string(buffer.data(), result.ptr);
}

std::string printf64(const char* format, std::int64_t a, std::int64_t b)
{
    std::array<char, 64> buffer {};
    std::snprintf(buffer.data(), buffer.size(), format, a, b);
    return buffer.data();
}

} // namespace

std::string sizeText(std::int64_t bytes)
{
    constexpr std::int64_t kKiB = 1024;
    constexpr std::int64_t kMiB = kKiB * 1024;
    constexpr std::int64_t kGiB = kMiB * 1024;
    // The limits themselves stay in the smaller unit: 1024 gives "1024 Byte", 1536 gives "1.50
    // KB".
    if (bytes > kGiB)
        return fixedTwo(static_cast<double>(bytes) / kGiB) + " GB";
    if (bytes > kMiB)
        return fixedTwo(static_cast<double>(bytes) / kMiB) + " MB";
    if (bytes > kKiB)
        return fixedTwo(static_cast<double>(bytes) / kKiB) + " KB";
    return std::to_string(bytes) + " Byte";
}

std::string durationText(std::int64_t durationUs)
{
    if (durationUs < 0)
        return "N/A";
    const std::int64_t seconds = durationUs / 1000000;
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = (seconds / 60) % 60;
    // The last three digits are cut, not rounded: 3723004567 gives "01:02:03.004".
    const std::int64_t milliseconds = (durationUs % 1000000) / 1000;
    std::array<char, 64> buffer {};
    std::snprintf(buffer.data(), buffer.size(), "%.2" PRId64 ":%.2" PRId64 ":%.2" PRId64 ".%.3" PRId64, hours, minutes,
        seconds % 60, milliseconds);
    return buffer.data();
}

std::string startText(std::int64_t startUs)
{
    // Adding one before the negation keeps the lowest 64-bit value from overflowing. The sign is
    // put back as text at the end, because -500000 has zero whole seconds and would lose it.
    const std::uint64_t magnitude
        = startUs < 0 ? static_cast<std::uint64_t>(-(startUs + 1)) + 1 : static_cast<std::uint64_t>(startUs);
    const std::string text = printf64("%" PRId64 ".%.6" PRId64, static_cast<std::int64_t>(magnitude / 1000000),
        static_cast<std::int64_t>(magnitude % 1000000));
    return startUs < 0 ? "-" + text : text;
}

std::string bitRateText(std::int64_t bitRateBps)
{
    if (bitRateBps < 1)
        return "N/A";
    return std::to_string(bitRateBps / 1000) + " kb/s";
}

std::string defusedTagText(std::string text)
{
    for (char& c : text) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    constexpr std::array<std::string_view, 6> kLabels {
        "File Name:", "File Size:", "Duration:", "bitrate:", "Video:", "Audio:"
    };
    for (std::string_view label : kLabels) {
        // The colon is the last character of a label; a space in its place keeps the length, so
        // the search can go on from the next position.
        for (std::size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1))
            text[at + label.size() - 1] = ' ';
    }
    return text;
}

} // namespace tessaly::engine
