#pragma once
// The temporary files of the outputs being written right now, kept where a
// signal handler can reach them: a program that is told to end at once
// removes them (discardAll) before it exits, so no ".part" file or empty
// placeholder outlives it. This is the engine's one process-wide table; a
// signal handler has no other way in, and may neither lock nor allocate.

#include <string>

namespace tessaly::engine::convert::temporary_outputs {

// Registers a claimed output; the slot for release, or -1 when the table is
// full or a path too long for it (the files are then only left behind by an
// abrupt end, as before).
int add(const std::string& temporaryPath, const std::string& placeholderPath);
// Before the files are renamed or removed by their task.
void release(int slot);
// Removes every registered file. Async-signal-safe: atomics and unlink only.
void discardAll() noexcept;

} // namespace tessaly::engine::convert::temporary_outputs
