/*
 * Fills the places "%1" to "%9" of a template in one pass from left to right. Inserted values are
 * not scanned again, so a value holding "%2" comes through unchanged.
 */
#include "tessaly/common/Placeholders.h"

namespace tessaly {

namespace {

template <typename Values> std::string Filled(std::string_view text, const Values& values)
{
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool place = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        // values.size() stands for "no place here"; with two values, "%3" therefore stays in the
        // text.
        const std::size_t number = place ? static_cast<std::size_t>(text[i + 1] - '1') : values.size();
        if (number < values.size()) {
            filled += values.begin()[static_cast<std::ptrdiff_t>(number)];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

} // namespace

std::string FillPlaces(std::string_view text, std::initializer_list<std::string_view> values)
{
    return Filled(text, values);
}

std::string FillPlaces(std::string_view text, const std::vector<std::string>& values)
{
    return Filled(text, values);
}

} // namespace tessaly
