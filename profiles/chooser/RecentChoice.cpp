/*
 * Turns a choice into key writes on the ini file it is given and keeps no state between calls.
 */
#include "RecentChoice.h"

#include "IniFile.h"
#include "RecentProfiles.h"
#include "SetupKeys.h"

namespace tessaly::chooser {

namespace setup = settings::setup;

std::vector<int> ReadRecentSlots(const settings::IniFile& setupIni)
{
    return settings::ReadRecent(setupIni, setup::kRecentSlots);
}

void UpdateRecentList(const settings::IniFile& setupIni, int chosen)
{
    setupIni.WriteInteger(setup::kProFiles, setup::kDefault, chosen);
    // The old slots are read from the file before any is overwritten: with 3, 7, 5 stored,
    // choosing 7 gives 7, 3, -1, 5.
    settings::WriteRecent(setupIni, settings::ShiftRecent(ReadRecentSlots(setupIni), chosen));
}

void WriteLastClick(const settings::IniFile& setupIni, const std::string& root, int subitem)
{
    setupIni.WriteString(setup::kLastClick, setup::kRoot, root);
    setupIni.WriteInteger(setup::kLastClick, setup::kSubitem, subitem);
}

} // namespace tessaly::chooser
