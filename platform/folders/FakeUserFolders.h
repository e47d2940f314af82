#pragma once
// UserFolders with answers set by the test.

#include "UserFolders.h"

namespace tessaly::platform {

class FakeUserFolders final : public UserFolders {
public:
    bool IsWritable(const std::filesystem::path&) const override { return writable; }
    std::filesystem::path CacheFolder() const override { return cache; }

    bool writable = true;
    std::filesystem::path cache;
};

} // namespace tessaly::platform
