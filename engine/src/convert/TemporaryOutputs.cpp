/*
 * Keeps the paths of unfinished output files in a fixed static table, so that a signal handler can
 * delete them without locking or allocating. Tasks claim a slot through its atomic state, fill in
 * the paths and then publish it; release frees it again. discardAll looks only at published slots,
 * and PassLogEntry ties a slot to an object's lifetime.
 */
#include "TemporaryOutputs.h"

#include <atomic>
#include <cstring>
#include <limits.h>
#include <unistd.h>
#include <utility>

namespace tessaly::engine::convert::temporary_outputs {
namespace {

// More than any batch runs at once: an output and a two-pass log each.
constexpr int kSlots = 128;

// A slot goes from Free to Filling to Ready. Filling keeps other tasks off and makes discardAll
// skip paths that are only partly written.
enum SlotState : int { Free, Filling, Ready };
enum class SlotKind { Output, PassLog };

constexpr std::size_t kLongestCompanion = [] {
    std::size_t longest = 0;
    for (const std::string_view companion : kPassLogCompanions)
        longest = companion.size() > longest ? companion.size() : longest;
    return longest;
}();

struct Slot {
    std::atomic<int> state { Free };
    SlotKind kind = SlotKind::Output;
    // The output's temporary file, or the two-pass log.
    char path[PATH_MAX] {};
    char placeholderPath[PATH_MAX] {};
};

Slot gSlots[kSlots];

bool copyPath(char (&into)[PATH_MAX], const std::string& path, std::size_t room = 0)
{
    // One byte must remain for the terminator. If PATH_MAX is 4096 and room is 12, the longest
    // path accepted has 4083 characters.
    if (path.size() + room >= sizeof into)
        return false;
    std::memcpy(into, path.c_str(), path.size() + 1);
    return true;
}

int addSlot(SlotKind kind, const std::string& path, const std::string& placeholderPath)
{
    for (int i = 0; i < kSlots; ++i) {
        // Reset for each slot, since a failed exchange overwrites it with the state it found.
        int expected = Free;
        if (!gSlots[i].state.compare_exchange_strong(expected, Filling))
            continue;
        gSlots[i].kind = kind;
        const bool copied = kind == SlotKind::Output
            ? copyPath(gSlots[i].path, path) && copyPath(gSlots[i].placeholderPath, placeholderPath)
            : copyPath(gSlots[i].path, path, kLongestCompanion);
        if (!copied) {
            gSlots[i].state.store(Free);
            return -1;
        }
        // The release store pairs with the acquire load in discardAll: whoever sees Ready also
        // sees the finished kind and paths.
        gSlots[i].state.store(Ready, std::memory_order_release);
        return i;
    }
    return -1;
}

// The log's name with each companion ending, put together on the stack.
void unlinkPassLog(const char* log) noexcept
{
    char name[PATH_MAX];
    const std::size_t length = std::strlen(log);
    // No bounds check is needed here, because addSlot kept room for the longest ending when it
    // accepted the path.
    std::memcpy(name, log, length);
    for (const std::string_view companion : kPassLogCompanions) {
        std::memcpy(name + length, companion.data(), companion.size());
        name[length + companion.size()] = '\0';
        ::unlink(name);
    }
}

} // namespace

int add(const std::string& temporaryPath, const std::string& placeholderPath)
{
    return addSlot(SlotKind::Output, temporaryPath, placeholderPath);
}

void release(int slot)
{
    // Accepts -1, so failed registrations and moved-from entries can be released without a special
    // case.
    if (slot >= 0 && slot < kSlots)
        gSlots[slot].state.store(Free, std::memory_order_release);
}

void discardAll() noexcept
{
    for (Slot& slot : gSlots) {
        if (slot.state.load(std::memory_order_acquire) != Ready)
            continue;
        if (slot.kind == SlotKind::PassLog) {
            unlinkPassLog(slot.path);
            continue;
        }
        ::unlink(slot.path);
        ::unlink(slot.placeholderPath);
    }
}

PassLogEntry::PassLogEntry(const std::string& logPath)
    : slot_(addSlot(SlotKind::PassLog, logPath, {}))
{
}

PassLogEntry::PassLogEntry(PassLogEntry&& other) noexcept
    : slot_(std::exchange(other.slot_, -1))
{
}

PassLogEntry& PassLogEntry::operator=(PassLogEntry&& other) noexcept
{
    if (this != &other) {
        // Frees the slot held so far before taking over the other. Without the self check, an
        // entry would free its slot and still keep the number.
        release(slot_);
        slot_ = std::exchange(other.slot_, -1);
    }
    return *this;
}

} // namespace tessaly::engine::convert::temporary_outputs
