#pragma once

#include <cstdint>
#include <string>

namespace tessaly {

// A time in microseconds as "hh:mm:ss.zzz"; hours are not wrapped at 24 and
// may take more than two digits. Negative times are shown with a leading "-".
std::string FormatTimeText(std::int64_t timeUs);

} // namespace tessaly
