/*
 * Turns the two times of a cut-short source into text and fills them into a notice or a progress
 * row. Both messages share one time format, so the same cut reads alike in each.
 */
#include "SourceCutShort.h"

#include "tessaly/common/Placeholders.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace tessaly::run {

std::string CutShortTimeText(std::int64_t timeUs)
{
    // Cuts off rather than rounds, and a negative time counts as zero: 3723459999 us gives 372345
    // hundredths, shown as "1:02:03.45".
    const std::int64_t hundredths = std::max<std::int64_t>(timeUs, 0) / 10000;
    const long long seconds = hundredths / 100;
    char text[48];
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld.%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60,
            static_cast<long long>(hundredths % 100));
    else
        std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", seconds / 60, seconds % 60,
            static_cast<long long>(hundredths % 100));
    return text;
}

std::string SourceCutShortText(const engine::TSourceCutShort& cut, std::string_view message)
{
    // The order of the list is the numbering of the places: name, end, stated length.
    return FillPlaces(message,
        { std::filesystem::path(cut.FileName).filename().string(), CutShortTimeText(cut.EndTime),
            CutShortTimeText(cut.StatedTime) });
}

std::string SourceCutShortRowText(const engine::TSourceCutShort& cut, std::string_view message)
{
    return FillPlaces(message, { CutShortTimeText(cut.EndTime), CutShortTimeText(cut.StatedTime) });
}

} // namespace tessaly::run
