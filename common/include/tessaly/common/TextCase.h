#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// Case changes of ASCII letters only: encoder names, extensions and option
// words are ASCII, and a locale-aware mapping would differ between systems
// (the Turkish dotless i).
std::string AsciiLower(std::string_view text);
std::string AsciiUpper(std::string_view text);

// The extension of the last path component, from its last "." on ("" when
// it has none).
std::string FileExtension(std::string_view path);

} // namespace tessaly
