/*
 * Changes case byte by byte on a copy, so the bytes of UTF-8 sequences pass through untouched, and
 * cuts extensions out of paths without changing their case.
 */
#include "tessaly/common/TextCase.h"

namespace tessaly {

std::string AsciiLower(std::string_view text)
{
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

std::string AsciiUpper(std::string_view text)
{
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

std::string FileExtension(std::string_view path)
{
    // Both kinds of slash count on every system. Cutting the folders off first keeps the dot of
    // "/in/my.dir/clip" from being taken for an extension.
    const auto lastSeparator = path.find_last_of("/\\");
    const auto name = lastSeparator == std::string_view::npos ? path : path.substr(lastSeparator + 1);
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

} // namespace tessaly
