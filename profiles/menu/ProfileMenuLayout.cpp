#include "ProfileMenuLayout.h"

#include "tessaly/common/Translatable.h"

#include "ChooserLayout.h"

#include <algorithm>
#include <charconv>

namespace tessaly::profilemenu {

namespace {

constexpr std::string_view kGroupPrefix = "ROOT";

bool InCatalog(int index, const std::vector<TFormat>& catalog)
{
    return index >= 0 && index < static_cast<int>(catalog.size());
}

MenuEntry EntryFor(EntryKind kind, int index, const std::vector<TFormat>& catalog)
{
    return { kind, index, catalog[static_cast<std::size_t>(index)].Name };
}

} // namespace

std::string GroupName(int groupId)
{
    return std::string(kGroupPrefix) + std::to_string(groupId);
}

std::string GroupCaption(int groupId)
{
    if (groupId >= 0 && groupId < chooser::kPageCount)
        return std::string(chooser::kPageTitles[static_cast<std::size_t>(groupId)]);
    return groupId == kUserGroup ? TESSALY_TR_NOOP("ChooserPages", "User Profiles")
                                 : TESSALY_TR_NOOP("ChooserPages", "Other");
}

std::string EntryName(const MenuEntry& entry)
{
    return static_cast<char>(entry.kind) + std::to_string(entry.profileIndex);
}

std::optional<int> ProfileOfEntryName(std::string_view name)
{
    if (name.size() < 2)
        return std::nullopt;
    const char letter = name.front();
    if (letter != static_cast<char>(EntryKind::Recent) && letter != static_cast<char>(EntryKind::Category)
        && letter != static_cast<char>(EntryKind::User))
        return std::nullopt;
    int index = -1;
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), index);
    if (error != std::errc() || end != name.data() + name.size() || index < 0)
        return std::nullopt;
    return index;
}

std::vector<MenuEntry> RecentEntries(const std::vector<int>& recentSlots, const std::vector<TFormat>& catalog)
{
    std::vector<MenuEntry> entries;
    const std::size_t shown = std::min<std::size_t>(recentSlots.size(), kRecentEntries);
    for (std::size_t slot = 0; slot < shown; ++slot)
        if (InCatalog(recentSlots[slot], catalog))
            entries.push_back(EntryFor(EntryKind::Recent, recentSlots[slot], catalog));
    return entries;
}

std::vector<MenuEntry> UserEntries(const std::vector<int>& userProfiles, const std::vector<TFormat>& catalog)
{
    std::vector<MenuEntry> entries;
    for (int index : userProfiles)
        if (InCatalog(index, catalog))
            entries.push_back(EntryFor(EntryKind::User, index, catalog));
    return entries;
}

std::vector<MenuGroup> BuildMenuGroups(const std::vector<TFormat>& catalog, int catalogCount,
    const std::vector<int>& recentSlots, const std::vector<int>& userProfiles)
{
    std::vector<MenuGroup> groups(kGroupCount);
    for (int id = 0; id < kGroupCount; ++id)
        groups[static_cast<std::size_t>(id)].id = id;
    groups[kRecentGroup].entries = RecentEntries(recentSlots, catalog);
    const int shipped = std::min(catalogCount + 1, static_cast<int>(catalog.size()));
    for (int index = 0; index < shipped; ++index) {
        const int category = catalog[static_cast<std::size_t>(index)].categoryid;
        // Recent and user profiles have groups of their own.
        if (category > kRecentGroup && category < kUserGroup)
            groups[static_cast<std::size_t>(category)].entries.push_back(EntryFor(EntryKind::Category, index, catalog));
    }
    groups[kUserGroup].entries = UserEntries(userProfiles, catalog);
    return groups;
}

std::vector<std::string> WrapDescription(std::string_view text, std::size_t lineLength)
{
    std::vector<std::string> lines;
    if (lineLength == 0)
        return lines;
    while (!text.empty()) {
        if (text.size() <= lineLength) {
            lines.emplace_back(text);
            break;
        }
        // Break at the last blank that leaves the line within its length;
        // a word longer than a line is cut.
        std::size_t cut = text.rfind(' ', lineLength);
        const bool atBlank = cut != std::string_view::npos && cut > 0;
        if (!atBlank)
            cut = lineLength;
        lines.emplace_back(text.substr(0, cut));
        text.remove_prefix(atBlank ? cut + 1 : cut);
    }
    return lines;
}

int EntryHeight(std::string_view description)
{
    const std::size_t length = description.size();
    const std::size_t byLength = length / kDescriptionLineLength + (length % kDescriptionLineLength > 0 ? 1 : 0);
    const std::size_t lines = std::max(byLength, WrapDescription(description).size());
    return static_cast<int>(lines + 1) * kDescriptionLineHeight + 10;
}

} // namespace tessaly::profilemenu
