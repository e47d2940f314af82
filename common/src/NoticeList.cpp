/*
 * Builds the notice as one string, with a line break before each item and none at the end.
 */
#include "tessaly/common/NoticeList.h"

namespace tessaly {

std::string NoticeList(std::string_view heading, const std::vector<std::string>& items, std::size_t maxListed)
{
    std::string text(heading);
    for (std::size_t i = 0; i < items.size() && i < maxListed; ++i)
        text += "\n    " + items[i];
    // Twelve items with a limit of 10 end in "... and 2 more"; exactly ten add no such line.
    if (items.size() > maxListed)
        text += "\n    ... and " + std::to_string(items.size() - maxListed) + " more";
    return text;
}

} // namespace tessaly
