/*
 * Compares shown messages and fills in their English text.
 */
#include "tessaly/common/ShownMessage.h"

#include "tessaly/common/Placeholders.h"

#include <string_view>

namespace tessaly {

bool ShownMessage::operator==(const ShownMessage& other) const
{
    // Compares characters, not pointers, as equal literals may have different addresses.
    return std::string_view(context) == other.context && std::string_view(text) == other.text && places == other.places;
}

std::string EnglishText(const ShownMessage& message)
{
    return FillPlaces(message.text, message.places);
}

} // namespace tessaly
