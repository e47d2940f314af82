#pragma once
// Where the program may write for the user running it: whether a folder
// takes new files, and the user's own cache folder for what the program
// folder cannot hold.

#include <filesystem>

namespace tessaly::platform {

class UserFolders {
public:
    virtual ~UserFolders() = default;
    virtual bool IsWritable(const std::filesystem::path& folder) const = 0;
    // The program's folder under the user's cache ($XDG_CACHE_HOME).
    virtual std::filesystem::path CacheFolder() const = 0;
};

} // namespace tessaly::platform
