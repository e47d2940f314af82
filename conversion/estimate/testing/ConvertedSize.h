#pragma once
// The size of what a batch really writes for a task, to hold an estimate
// against: the task converted through the run's queueing, as a batch does.

#include "BuilderSettings.h"
#include "MediaLookup.h"
#include "TTree.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace tessaly::estimate::testing {

struct ConvertedSize {
    std::uintmax_t bytes = 0;
    // Why nothing was written; empty when the output was.
    std::string failure;
};

// Converts task with the engine already loaded, waits at most idleLimit for
// it to end, and removes the output once its size is taken.
ConvertedSize ConvertTask(TTree task, const BuilderSettings& settings, const MediaLookup& media,
    std::chrono::milliseconds idleLimit = std::chrono::minutes(2));

} // namespace tessaly::estimate::testing
