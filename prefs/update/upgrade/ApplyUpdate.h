#pragma once
// Moves staged files into place all or nothing: each file it replaces is
// kept beside itself until every move has succeeded; when one fails, the
// moved files are removed, the kept ones put back and the folders it made
// removed again.

#include "UpgradeList.h"

#include <string>
#include <vector>

namespace tessaly::upgrade {

struct ApplyResult {
    bool applied = false;
    // Set when not applied: what failed, then whether every replaced file
    // was put back or which could not be.
    std::vector<UpgradeMessage> error;
};

ApplyResult ApplyUpdate(const std::vector<FileMove>& moves);

} // namespace tessaly::upgrade
