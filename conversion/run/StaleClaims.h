#pragma once
// What a converter killed mid-task leaves in an output folder: the empty
// placeholder under the final name and the "<name>.part" beside it. While a
// converter writes, it holds an flock on the ".part", so a ".part" nobody
// holds, next to an empty placeholder, belongs to no live writer and both
// can go; a user never finds an output of the expected name that plays
// nothing.

#include <filesystem>
#include <vector>

namespace tessaly::run {

// Removes every stale claim directly in folder and returns the placeholders
// removed. A ".part" that is a link or not a regular file, one that is
// locked or younger than a moment (a writer between creating and locking
// it), and one whose placeholder holds data or is not a regular file, stay.
std::vector<std::filesystem::path> RemoveStaleClaims(const std::filesystem::path& folder);

} // namespace tessaly::run
