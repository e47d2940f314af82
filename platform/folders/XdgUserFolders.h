#pragma once
// UserFolders of the running user: access(2) and the desktop's cache
// location.

#include "UserFolders.h"

namespace tessaly::platform {

class XdgUserFolders final : public UserFolders {
public:
    bool IsWritable(const std::filesystem::path& folder) const override;
    std::filesystem::path CacheFolder() const override;
};

} // namespace tessaly::platform
