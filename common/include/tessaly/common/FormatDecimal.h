#pragma once

#include <string>

namespace tessaly {

// The number as the shortest decimal text of up to 15 significant digits,
// always with "." as the decimal separator whatever the process locale, and
// without an exponent unless the value is far outside times and rates:
// every number that ends up in an option text or is matched against a box
// entry goes through here (29.97 -> "29.97", 25 -> "25",
// 1280.0 / 720 -> "1.77777777777778").
std::string FormatDecimal(double value);

} // namespace tessaly
