#pragma once
// A heading followed by one indented line per item, as the program's notices
// list files and tasks: at most maxListed items, the rest counted.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

inline constexpr std::size_t kNoticeListedItems = 10;

std::string NoticeList(
    std::string_view heading, const std::vector<std::string>& items, std::size_t maxListed = kNoticeListedItems);

} // namespace tessaly
