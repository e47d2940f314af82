/*
 * Holds at most one opened input in a process-wide slot guarded by a mutex. Each function swaps
 * the old input out under the lock and lets it close after the lock is released, so a slow close
 * does not hold up the other thread.
 */
#include "ProbedInputHandOver.h"

#include <mutex>
#include <optional>

namespace tessaly::engine::av::probed_input {

namespace {

// The prober and the converter run on different threads.
struct Slot {
    std::mutex mutex;
    bool handOver = false;
    std::optional<SecureInput> input;
};

Slot& slot()
{
    static Slot instance;
    return instance;
}

} // namespace

void setHandOver(bool on)
{
    Slot& kept = slot();
    // Declared outside the locked block so that it is destroyed after the unlock.
    std::optional<SecureInput> closing;
    {
        const std::lock_guard lock(kept.mutex);
        kept.handOver = on;
        if (!on)
            closing.swap(kept.input);
    }
}

void keep(SecureInput&& input)
{
    Slot& kept = slot();
    std::optional<SecureInput> closing;
    {
        const std::lock_guard lock(kept.mutex);
        closing.swap(kept.input);
        // Otherwise input is not moved from and stays with the caller.
        if (kept.handOver && input.get())
            kept.input.emplace(std::move(input));
    }
}

void release()
{
    Slot& kept = slot();
    std::optional<SecureInput> closing;
    {
        const std::lock_guard lock(kept.mutex);
        closing.swap(kept.input);
    }
}

bool take(const std::string& path, const std::string& forcedFormat, const InputLimits& limits, SecureInput& target)
{
    Slot& kept = slot();
    std::optional<SecureInput> closing;
    {
        const std::lock_guard lock(kept.mutex);
        closing.swap(kept.input);
    }
    // The slot is already empty here, so an input that does not match closes on return.
    if (!closing || !closing->isOpeningOf(path, forcedFormat, limits))
        return false;
    target.close();
    target = std::move(*closing);
    return true;
}

} // namespace tessaly::engine::av::probed_input
