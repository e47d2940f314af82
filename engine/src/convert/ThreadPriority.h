#pragma once
// The worker threads' priority in the terms Linux offers: the idle
// scheduling class for the lowest setting, nice values for the rest.

#include "tessaly/engine/EncoderTypes.h"

namespace tessaly::engine::convert {

// Nice value for every priority but Idle (which uses the idle class).
int niceValueFor(TThreadPriority priority);

// Applies the priority to the calling thread. A raise the system refuses
// (an unprivileged process asking for a negative nice value) is ignored:
// the thread keeps the priority it has.
void applyToCurrentThread(TThreadPriority priority);

} // namespace tessaly::engine::convert
