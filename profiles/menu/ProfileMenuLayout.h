#pragma once
// What the popup profile menu lists and how big its items are, as plain
// values: fifteen groups, one per category id (0 the recent profiles, 14 the
// user profiles), and under each the entries with the catalog index they
// apply.

#include "TFormat.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::profilemenu {

inline constexpr int kGroupCount = 15;
inline constexpr int kRecentGroup = 0;
inline constexpr int kUserGroup = 14;
// The recent group shows the first ten slots of the recent list.
inline constexpr int kRecentEntries = 10;

inline constexpr int kGroupItemWidth = 130;
inline constexpr int kGroupItemHeight = 25;
inline constexpr int kEntryWidth = 380;
inline constexpr std::size_t kDescriptionLineLength = 63; // characters
inline constexpr int kDescriptionLineHeight = 17;

// The letter an entry's name starts with: which group listed it.
enum class EntryKind : char { Recent = 'H', Category = 'P', User = 'U' };

struct MenuEntry {
    EntryKind kind = EntryKind::Category;
    int profileIndex = -1;
    std::string caption; // the profile's name
};

struct MenuGroup {
    int id = 0; // the category id, also the index of its picture
    std::vector<MenuEntry> entries;
};

// "ROOT" followed by the group id: the name [LastClick] Root keeps.
std::string GroupName(int groupId);
// "Recent", the chooser's page titles, "Other", "User Profiles".
std::string GroupCaption(int groupId);
// The entry's letter followed by its catalog index ("H12", "U130").
std::string EntryName(const MenuEntry& entry);
// The catalog index in an entry's name; nothing for a name of another form.
std::optional<int> ProfileOfEntryName(std::string_view name);

// Entries for the recent slots (-1 = empty) among the first ten, in slot
// order; slots that name no catalog entry are left out.
std::vector<MenuEntry> RecentEntries(const std::vector<int>& recentSlots, const std::vector<TFormat>& catalog);
// Entries for user profiles by catalog index, newest first.
std::vector<MenuEntry> UserEntries(const std::vector<int>& userProfiles, const std::vector<TFormat>& catalog);
// The fifteen groups: recent, every shipped profile under its category, the
// user profiles.
std::vector<MenuGroup> BuildMenuGroups(const std::vector<TFormat>& catalog, int catalogCount,
    const std::vector<int>& recentSlots, const std::vector<int>& userProfiles);

// The description (UTF-8) in lines of at most lineLength columns, broken at
// blanks where it can be and between two characters of a word longer than
// a line. A character takes one column, an East Asian wide one two.
std::vector<std::string> WrapDescription(std::string_view text, std::size_t lineLength = kDescriptionLineLength);

// An entry's height: the name's line and one line per 63 columns of the
// description (more when breaking at blanks needs more), 17 pixels each,
// plus 10. An empty description gives 27; 63 characters without a blank
// 44; 64, 61.
int EntryHeight(std::string_view description);

} // namespace tessaly::profilemenu
