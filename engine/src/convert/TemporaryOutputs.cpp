/*
 * Keeps a fixed table of path pairs that a signal handler can walk and delete. add claims a slot,
 * copies both paths into it and publishes it; release gives the slot back; discardAll unlinks what
 * is published.
 */
#include "TemporaryOutputs.h"

#include <atomic>
#include <cstring>
#include <limits.h>
#include <unistd.h>

namespace tessaly::engine::convert::temporary_outputs {
namespace {

// More than any batch runs at once.
constexpr int kSlots = 64;

enum SlotState : int { Free, Filling, Ready };

// state guards the two arrays: only the thread that moved it from Free to Filling writes them, and
// discardAll reads them only at Ready.
struct Slot {
    std::atomic<int> state { Free };
    char temporaryPath[PATH_MAX] {};
    char placeholderPath[PATH_MAX] {};
};

Slot gSlots[kSlots];

bool copyPath(char (&into)[PATH_MAX], const std::string& path)
{
    // The terminator must fit too: with a PATH_MAX of 4096, 4095 characters is the longest path.
    if (path.size() >= sizeof into)
        return false;
    std::memcpy(into, path.c_str(), path.size() + 1);
    return true;
}

} // namespace

int add(const std::string& temporaryPath, const std::string& placeholderPath)
{
    for (int i = 0; i < kSlots; ++i) {
        int expected = Free;
        if (!gSlots[i].state.compare_exchange_strong(expected, Filling))
            continue;
        if (!copyPath(gSlots[i].temporaryPath, temporaryPath)
            || !copyPath(gSlots[i].placeholderPath, placeholderPath)) {
            gSlots[i].state.store(Free);
            return -1;
        }
        // Pairs with the acquire load in discardAll, so Ready is seen only with both paths
        // complete.
        gSlots[i].state.store(Ready, std::memory_order_release);
        return i;
    }
    return -1;
}

void release(int slot)
{
    if (slot >= 0 && slot < kSlots)
        gSlots[slot].state.store(Free, std::memory_order_release);
}

void discardAll() noexcept
{
    for (Slot& slot : gSlots) {
        if (slot.state.load(std::memory_order_acquire) != Ready)
            continue;
        ::unlink(slot.temporaryPath);
        ::unlink(slot.placeholderPath);
    }
}

} // namespace tessaly::engine::convert::temporary_outputs
