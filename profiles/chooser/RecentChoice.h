#pragma once
// What a choice in the chooser writes to Setup.ini: the current profile, the
// recent list and the last place clicked.

#include <string>
#include <vector>

namespace tessaly::settings {
class IniFile;
}

namespace tessaly::chooser {

// Recent_1 ... Recent_16, -1 for an empty slot.
std::vector<int> ReadRecentSlots(const settings::IniFile& setupIni);

// Default := chosen; the sixteen slots shift down by one with chosen in
// slot 1, an older copy of chosen left as a -1 hole. May throw
// settings::IniWriteError; keys written before the failure stay written.
void UpdateRecentList(const settings::IniFile& setupIni, int chosen);

// [LastClick] Root and Subitem: the chooser writes its page's title and the
// chosen profile, the popup menu its group's name and the entry's position.
void WriteLastClick(const settings::IniFile& setupIni, const std::string& root, int subitem);

} // namespace tessaly::chooser
