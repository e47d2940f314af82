#pragma once
// The list of recently chosen profiles kept in Setup.ini [ProFiles]
// Recent_1 ... Recent_16, most recent first, -1 marking an empty slot.

#include <string>
#include <vector>

namespace tessaly::settings {

class IniFile;

// Puts the chosen profile in slot 1 and moves every other slot one down;
// the last slot's value drops out. A moved value equal to the chosen
// profile becomes -1, so the profile appears once; slots are never
// compacted.
std::vector<int> ShiftRecent(const std::vector<int>& slots, int chosenProfile);

// "Recent_" followed by the 1-based slot number.
std::string RecentKey(int slot);

// Slots 1 ... count of Setup.ini; a missing slot reads as -1.
std::vector<int> ReadRecent(const IniFile& setupIni, int count);
// Writes slots 1 ... slots.size(). May throw IniWriteError; slots written
// before the failure stay written.
void WriteRecent(const IniFile& setupIni, const std::vector<int>& slots);

} // namespace tessaly::settings
