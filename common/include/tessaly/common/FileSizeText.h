#pragma once
// File sizes as the user writes them and as the size columns count them:
// 1 KB = 1,024 bytes, 1 MB = 1,048,576 bytes, 1 GB = 1,073,741,824 bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

inline constexpr std::int64_t kBytesPerMegabyte = 1024 * 1024;

// "700MB", "1.5 GB", "25mb", "512 KB", "2 GiB", or a bare number of
// megabytes ("700"): the bytes, rounded to whole ones. The decimal
// separator is a point whatever the locale. Nothing for a text that is no
// size: an unknown unit, a sign, zero, less than a kilobyte, or more than
// 1024 GB.
std::optional<std::int64_t> ReadFileSize(std::string_view text);

// The size in megabytes with at most two decimals and a point: "700 MB",
// "25.5 MB", "1536 MB"; ReadFileSize reads it back within a hundredth of a
// megabyte.
std::string MegabytesText(std::int64_t bytes);

} // namespace tessaly
