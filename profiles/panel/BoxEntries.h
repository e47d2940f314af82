#pragma once
// A box of the settings panel or the profile dialog holds each entry twice:
// its value (the item's data), which is what the boxes' choices carry to
// tasks, the option builder and the settings files, and the text it shows,
// which is the value in the user's language (ShownEntry.h).

#include <QComboBox>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace tessaly::panel {

// The entry as the user reads it (and a screen reader speaks it).
QString ShownEntryText(std::string_view entry);

// Puts the values into the box, each shown in the user's language, and
// selects the entry at selected (-1: none).
void SetEntries(QComboBox& box, const std::vector<std::string>& values, int selected);
// Adds one value at the end.
void AddEntry(QComboBox& box, std::string_view value);

// The value of the box's current entry; empty when it shows none.
std::string CurrentValue(const QComboBox& box);
// The index of the entry holding value (exactly as the panel holds it);
// -1 when none does.
int EntryIndexOf(const QComboBox& box, std::string_view value);

// Makes to hold the same entries as from, on the same one.
void CopyEntries(const QComboBox& from, QComboBox& to);

} // namespace tessaly::panel
