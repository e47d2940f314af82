#pragma once
// The removal list the installer leaves next to the uninstaller. It is read
// whole before anything is removed, so deleting the list file itself (or the
// uninstaller) during the run does not cut the run short.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::uninstall {

inline constexpr std::string_view RemovalListFileName = "Uninstall.txt";
inline constexpr std::string_view RemovalListMarker = "Tessaly Uninstall";

enum class EntryKind {
    EmptyFolderChain, // "<SDIR>": the folder and its ancestors, each only while empty
    EmptyFolder, // "<DIR>": the folder only if it is empty
    Path, // anything else: the file or the folder with its contents
};

struct RemovalEntry {
    EntryKind kind = EntryKind::Path;
    std::string path; // as written in the list, not yet resolved
};

// The entries in file order; one entry per line after the marker line, so
// that entry i is line i + 2 and the progress follows the lines.
struct RemovalList {
    std::vector<RemovalEntry> entries;
};

// Splits the text into lines the way the list is written: "\n" or "\r\n"
// separated, a final line break does not start another line.
std::vector<std::string> splitListLines(std::string_view text);

// Classifies one entry line. A line counts as "<SDIR>" or "<DIR>" when the
// tag appears anywhere in it (checked in that order); the path is what
// follows the tag's length of leading characters.
RemovalEntry parseRemovalEntry(std::string_view line);

// Nothing when the text is empty or its first line is not exactly the marker.
std::optional<RemovalList> parseRemovalList(std::string_view text);

// Nothing when the file cannot be read or its content is refused.
std::optional<RemovalList> loadRemovalList(const std::filesystem::path& file);

} // namespace tessaly::uninstall
