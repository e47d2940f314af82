#pragma once
// Fills the numbered places of a text, as Qt's QString::arg does for a
// window: "%1" takes the first value, "%2" the second, and so on up to
// "%9". The logic below the windows keeps a message with numbered places
// (marked with TESSALY_TR_NOOP), so a window can translate the same message
// and fill it with QString::arg, and the English text has one spelling.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// A place without a value ("%3" of two values) and a "%" before anything
// else stay as they are.
std::string FillPlaces(std::string_view text, std::initializer_list<std::string_view> values);
std::string FillPlaces(std::string_view text, const std::vector<std::string>& values);

} // namespace tessaly
