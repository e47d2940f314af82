/*
 * Writes a target size as an entry of the bit-rate box and reads it back, in any letter case.
 */
#include "FitSizeEntry.h"

#include "tessaly/common/FileSizeText.h"
#include "tessaly/common/TextCase.h"

#include <cstdio>

namespace tessaly::panel {
namespace {

// Has to stay in lower case, as it is compared with lowered text.
constexpr std::string_view kPrefix = "fit to size:";

} // namespace

std::optional<std::int64_t> FitSizeOfText(std::string_view text)
{
    const std::string lower = AsciiLower(std::string(text));
    // The position found in the lowered copy is used on the original text too, which works because
    // lowering ASCII letters moves no byte.
    const auto start = lower.find_first_not_of(" \t");
    if (start == std::string::npos || lower.compare(start, kPrefix.size(), kPrefix) != 0)
        return std::nullopt;
    return ReadFileSize(text.substr(start + kPrefix.size()));
}

std::string FitSizeEntryText(std::int64_t bytes)
{
    return "Fit to size: " + MegabytesText(bytes);
}

std::string FitSizeEstimateText(std::int64_t bytes)
{
    // Shown to the user only, as the other estimates are.
    char text[64];
    std::snprintf(text, sizeof text, "%.2f MB", static_cast<double>(bytes) / kBytesPerMegabyte);
    return text;
}

} // namespace tessaly::panel
