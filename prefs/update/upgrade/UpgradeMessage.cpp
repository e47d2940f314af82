/*
 * Renders messages in English by filling their places; a message without text gives an empty
 * string, and several are joined with line breaks.
 */
#include "UpgradeMessage.h"

#include "tessaly/common/Placeholders.h"

namespace tessaly::upgrade {

std::string EnglishText(const UpgradeMessage& message)
{
    return message.text ? FillPlaces(message.text, { message.subject, message.reason }) : std::string();
}

std::string EnglishText(const std::vector<UpgradeMessage>& lines)
{
    std::string text;
    for (const UpgradeMessage& line : lines)
        text += (text.empty() ? "" : "\n") + EnglishText(line);
    return text;
}

} // namespace tessaly::upgrade
