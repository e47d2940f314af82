#pragma once
// The counter of distinct start-up days that decides when the automatic
// update check is due. Kept free of the clock and of the file so it can be
// driven with any dates.

#include <string>

namespace tessaly::settings {

class IniFile;

struct UpdateCounterStep {
    // Set when today differs from the stored date: the new Date and
    // Date_count to write.
    bool dayChanged = false;
    std::string date;
    int count = 0;
    // The counter reached the interval: Date_count goes back to 0 and the
    // update check runs when automatic checks are on.
    bool intervalReached = false;
};

// Interval in days of the update-interval box item: 0 Every Day, 1 Every
// Week, anything else Every Month.
int UpdateIntervalDays(int intervalIndex);

// today is "YYYY-MM-DD" in local time.
UpdateCounterStep AdvanceUpdateCounter(
    const std::string& storedDate, int storedCount, const std::string& today, int intervalIndex);

// Reads Date and Date_count from Setup.ini, writes what the step says and
// returns whether the check is due. May throw IniWriteError.
bool RunUpdateCounter(const IniFile& setupIni, const std::string& today, int intervalIndex);

} // namespace tessaly::settings
