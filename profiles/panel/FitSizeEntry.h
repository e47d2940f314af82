#pragma once
// The video bit-rate box's entries of a size the output is fitted to:
// "Fit to size…" asks for a size, and "Fit to size: 700 MB" is the size a
// task has (MB counted as the size columns count them).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly::panel {

// The last entry of the box; choosing it asks for the size.
inline constexpr std::string_view kFitToSizeEntry = "Fit to size\xE2\x80\xA6";

// "Fit to size: 700 MB" (or any size ReadFileSize reads after the colon):
// the bytes; nothing for another text.
std::optional<std::int64_t> FitSizeOfText(std::string_view text);
// "Fit to size: 700 MB"
std::string FitSizeEntryText(std::int64_t bytes);
// The estimated-size column of a task fitted to a size: the size itself,
// "700.00 MB".
std::string FitSizeEstimateText(std::int64_t bytes);

} // namespace tessaly::panel
