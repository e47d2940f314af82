/*
 * Judges paths in two ways, by their text alone and by where they lead on disk once symbolic links
 * are followed.
 */
#include "PathRules.h"

#include <algorithm>

namespace tessaly::update {

namespace fs = std::filesystem;

bool IsPlainRelativePath(const fs::path& path)
{
    if (path.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory())
        return false;
    const std::string& text = path.native();
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return false;
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == "." || part == ".."; });
}

bool StaysInside(const fs::path& path, const fs::path& folder)
{
    std::error_code error;
    const fs::path resolvedFolder = fs::weakly_canonical(folder, error);
    if (error)
        return false;
    const fs::path resolved = fs::weakly_canonical(path, error);
    if (error)
        return false;
    // With folder /app, /app/../etc resolves to /etc and gives "../etc", which is refused. The
    // folder itself gives "." and is refused too, while /app/bin/x gives "bin/x" and passes.
    const fs::path relative = resolved.lexically_relative(resolvedFolder);
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

} // namespace tessaly::update
