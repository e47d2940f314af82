#pragma once
// Path checks shared by the update and the updater (plain C++, no Qt), so
// both refuse the same paths.

#include <filesystem>

namespace tessaly::update {

// Whether path, after symbolic links of its existing part, lies inside
// folder (itself resolved).
bool StaysInside(const std::filesystem::path& path, const std::filesystem::path& folder);

// A relative path of plain names: not empty, not absolute, no "." or ".."
// component, no control characters.
bool IsPlainRelativePath(const std::filesystem::path& path);

} // namespace tessaly::update
