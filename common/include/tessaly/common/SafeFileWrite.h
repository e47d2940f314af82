#pragma once
// Replaces a file's whole content so that a crash or a power loss at any
// moment leaves either the old file or the new one, never a part: the text
// goes into a new temporary file in the same folder (created exclusively,
// never through a link), is flushed to the disk, and is renamed over the
// file. A link in the file's place is replaced, never followed.

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

namespace tessaly {

// False, with the system's reason in error, when the file could not be
// written; the old file is then unchanged. A file that was there keeps its
// permissions; a new one gets the permissions given, less the umask.
bool ReplaceFileContent(
    const std::filesystem::path& file, const std::string& content, std::string& error, unsigned permissions = 0600);

// The content of a regular file that is no link, else nothing.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file);
// The same, with the file's status as it was read (its size, its time).
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, struct stat& status);

} // namespace tessaly
