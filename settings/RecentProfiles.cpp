/*
 * Shifts a most-recent-first slot list in memory and carries it to and from numbered keys of the
 * INI file. Slot n sits at index n - 1.
 */
#include "RecentProfiles.h"

#include "IniFile.h"
#include "SetupKeys.h"

namespace tessaly::settings {

std::vector<int> ShiftRecent(const std::vector<int>& slots, int chosenProfile)
{
    std::vector<int> shifted(slots.size(), setup::kRecentEmpty);
    // Leave before size() - 1 below can wrap around on an empty list.
    if (slots.empty())
        return shifted;
    for (std::size_t n = slots.size() - 1; n >= 1; --n) {
        const int moved = slots[n - 1];
        // With 5 chosen, {3, 5, 8} becomes {5, 3, -1}: the old 5 leaves a hole and 8 drops out.
        shifted[n] = moved == chosenProfile ? setup::kRecentEmpty : moved;
    }
    shifted[0] = chosenProfile;
    return shifted;
}

std::string RecentKey(int slot)
{
    return "Recent_" + std::to_string(slot);
}

std::vector<int> ReadRecent(const IniFile& setupIni, int count)
{
    std::vector<int> slots;
    slots.reserve(count > 0 ? count : 0);
    for (int slot = 1; slot <= count; ++slot)
        slots.push_back(setupIni.ReadInteger(setup::kProFiles, RecentKey(slot), setup::kRecentEmpty));
    return slots;
}

void WriteRecent(const IniFile& setupIni, const std::vector<int>& slots)
{
    for (std::size_t i = 0; i < slots.size(); ++i)
        setupIni.WriteInteger(setup::kProFiles, RecentKey(static_cast<int>(i) + 1), slots[i]);
}

} // namespace tessaly::settings
