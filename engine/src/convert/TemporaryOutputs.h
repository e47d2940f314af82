#pragma once
// The temporary files being written right now, kept where a signal handler
// can reach them: a program that is told to end at once removes them
// (discardAll) before it exits, so no ".part" file, empty placeholder or
// two-pass statistics outlive it. This is the engine's one process-wide
// table; a signal handler has no other way in, and may neither lock nor
// allocate.

#include <array>
#include <string>
#include <string_view>

namespace tessaly::engine::convert::temporary_outputs {

// Registers a claimed output; the slot for release, or -1 when the table is
// full or a path too long for it (the files are then only left behind by an
// abrupt end, as before).
int add(const std::string& temporaryPath, const std::string& placeholderPath);
// Before the files are renamed or removed by their task.
void release(int slot);
// Removes every registered file. Async-signal-safe: atomics, memcpy and
// unlink only.
void discardAll() noexcept;

// What the encoder libraries write beside a two-pass log: x264's macroblock
// tree, x265's cutree, and the temporary names both write first.
inline constexpr std::array<std::string_view, 6> kPassLogCompanions { "", ".temp", ".mbtree", ".mbtree.temp", ".cutree",
    ".cutree.temp" };

// A two-pass log and its companions, registered while it lives: whoever
// writes or reads the statistics holds one until they are removed.
class PassLogEntry {
public:
    PassLogEntry() = default;
    explicit PassLogEntry(const std::string& logPath);
    PassLogEntry(PassLogEntry&& other) noexcept;
    PassLogEntry& operator=(PassLogEntry&& other) noexcept;
    ~PassLogEntry() { release(slot_); }

private:
    int slot_ = -1;
};

} // namespace tessaly::engine::convert::temporary_outputs
