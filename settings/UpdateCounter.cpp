#include "UpdateCounter.h"

#include "IniFile.h"
#include "SetupKeys.h"

#include <algorithm>
#include <limits>

namespace tessaly::settings {

int UpdateIntervalDays(int intervalIndex)
{
    switch (intervalIndex) {
    case 0:
        return 1;
    case 1:
        return 7;
    default:
        return 30;
    }
}

UpdateCounterStep AdvanceUpdateCounter(
    const std::string& storedDate, int storedCount, const std::string& today, int intervalIndex)
{
    UpdateCounterStep step;
    step.date = storedDate;
    step.count = storedCount;
    if (today != storedDate) {
        step.dayChanged = true;
        step.date = today;
        // A hand-edited count stays within range: below zero counts from
        // zero, and the largest value stays there rather than wrapping to a
        // negative count that would never come due.
        const int count = std::max(storedCount, 0);
        step.count = count < std::numeric_limits<int>::max() ? count + 1 : count;
    }
    step.intervalReached = step.count >= UpdateIntervalDays(intervalIndex);
    return step;
}

bool RunUpdateCounter(const IniFile& setupIni, const std::string& today, int intervalIndex)
{
    using namespace setup;
    const UpdateCounterStep step = AdvanceUpdateCounter(setupIni.ReadString(kSetup, kDate, kDateDefault),
        setupIni.ReadInteger(kSetup, kDateCount, 0), today, intervalIndex);
    if (step.dayChanged) {
        setupIni.WriteInteger(kSetup, kDateCount, step.count);
        setupIni.WriteString(kSetup, kDate, step.date);
    }
    if (step.intervalReached)
        setupIni.WriteInteger(kSetup, kDateCount, 0);
    return step.intervalReached;
}

} // namespace tessaly::settings
