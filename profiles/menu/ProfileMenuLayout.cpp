/*
 * Turns the profile catalog and the lists of recent and user profiles into the groups and entries
 * of the popup menu, and works out how an entry's description wraps and how tall the entry gets.
 * Indexes from outside are checked against the catalog before an entry takes its caption there, so
 * a stale index drops out. EntryName and ProfileOfEntryName are a pair: the second reads back what
 * the first writes. Wrapping and height both measure text through GlyphAt, so a change to the
 * width of a character reaches both. The functions keep no state between calls.
 */
#include "ProfileMenuLayout.h"

#include "tessaly/common/Translatable.h"

#include "ChooserLayout.h"

#include <algorithm>
#include <charconv>

namespace tessaly::profilemenu {

namespace {

constexpr std::string_view kGroupPrefix = "ROOT";

// Also turns away the -1 of an empty recent slot.
bool InCatalog(int index, const std::vector<TFormat>& catalog)
{
    return index >= 0 && index < static_cast<int>(catalog.size());
}

// The catalog is read without a bounds check, so the index must have passed InCatalog or come from
// a loop that ends at the catalog's size.
MenuEntry EntryFor(EntryKind kind, int index, const std::vector<TFormat>& catalog)
{
    return { kind, index, catalog[static_cast<std::size_t>(index)].Name };
}

// One character of a UTF-8 text: its bytes, and the columns it takes. The
// font draws an East Asian wide character about twice as wide as a letter.
struct Glyph {
    std::size_t bytes = 1;
    std::size_t columns = 1;
};

bool IsWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
        || (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
}

// Expects at to lie inside the text. The lead byte gives the length and the first bits, and each
// following byte adds six: for ü, 0xC3 leaves 3, and 0xBC makes it 3 * 64 + 0x3C = 0xFC, two bytes
// in one column.
Glyph GlyphAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    // A stray continuation byte (0x80 to 0xBF) matches none of the cases below and stays one byte
    // in one column.
    std::size_t bytes = 1;
    char32_t code = lead;
    if (lead >= 0xF0)
        bytes = 4, code = lead & 0x07u;
    else if (lead >= 0xE0)
        bytes = 3, code = lead & 0x0Fu;
    else if (lead >= 0xC0)
        bytes = 2, code = lead & 0x1Fu;
    // A broken sequence counts byte by byte rather than running past its end.
    if (at + bytes > text.size())
        return {};
    for (std::size_t i = 1; i < bytes; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0u) != 0x80u)
            return {};
        code = (code << 6) | (next & 0x3Fu);
    }
    return { bytes, IsWide(code) ? 2u : 1u };
}

std::size_t Columns(std::string_view text)
{
    std::size_t columns = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Glyph glyph = GlyphAt(text, at);
        columns += glyph.columns;
        at += glyph.bytes;
    }
    return columns;
}

// The bytes of the longest start of text within the columns; at least one
// character, so a character wider than a line still makes progress.
std::size_t FittingBytes(std::string_view text, std::size_t columns)
{
    std::size_t at = 0;
    std::size_t used = 0;
    while (at < text.size()) {
        const Glyph glyph = GlyphAt(text, at);
        // The first character passes whatever its width; returning 0 here would leave
        // WrapDescription cutting empty lines without end.
        if (used + glyph.columns > columns && at > 0)
            break;
        used += glyph.columns;
        at += glyph.bytes;
    }
    return at;
}

} // namespace

std::string GroupName(int groupId)
{
    return std::string(kGroupPrefix) + std::to_string(groupId);
}

std::string GroupCaption(int groupId)
{
    // The page titles are asked first, so the two captions below serve only ids outside that
    // table.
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
    // The shortest name is a letter and one digit.
    if (name.size() < 2)
        return std::nullopt;
    const char letter = name.front();
    if (letter != static_cast<char>(EntryKind::Recent) && letter != static_cast<char>(EntryKind::Category)
        && letter != static_cast<char>(EntryKind::User))
        return std::nullopt;
    int index = -1;
    // from_chars stops at the first character that is no digit, so "H1a" fails the comparison with
    // the end; "H-1" reads as -1 and fails the sign check. A number too big for an int comes back
    // as an error.
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), index);
    if (error != std::errc() || end != name.data() + name.size() || index < 0)
        return std::nullopt;
    return index;
}

std::vector<MenuEntry> RecentEntries(const std::vector<int>& recentSlots, const std::vector<TFormat>& catalog)
{
    std::vector<MenuEntry> entries;
    // The limit counts slots, not entries: a profile in the eleventh slot stays out even when
    // earlier slots are empty.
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
    // Each group's id equals its position, which lets the code below index the groups by category.
    for (int id = 0; id < kGroupCount; ++id)
        groups[static_cast<std::size_t>(id)].id = id;
    groups[kRecentGroup].entries = RecentEntries(recentSlots, catalog);
    // catalogCount is itself the last index taken: 3 with a catalog of six gives indexes 0 to 3.
    // The catalog's size caps it.
    const int shipped = std::min(catalogCount + 1, static_cast<int>(catalog.size()));
    for (int index = 0; index < shipped; ++index) {
        // The check on the category also keeps the index within the groups; a profile with a
        // category outside 1 to 13 is not listed here.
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
        const std::size_t fitting = FittingBytes(text, lineLength);
        if (fitting == text.size()) {
            lines.emplace_back(text);
            break;
        }
        // Break at the last blank that leaves the line within its length;
        // a word longer than a line (or a text without blanks, as Chinese
        // is written) is cut between two characters.
        std::size_t cut = text.rfind(' ', fitting);
        // The search includes the position just after the fitting part, so a blank there lets the
        // line keep its full length. A blank at the very start is no place to break, as it would
        // give an empty line.
        const bool atBlank = cut != std::string_view::npos && cut > 0;
        if (!atBlank)
            cut = fitting;
        lines.emplace_back(text.substr(0, cut));
        // The blank at a break belongs to neither line; a cut inside a word drops nothing.
        text.remove_prefix(atBlank ? cut + 1 : cut);
    }
    return lines;
}

int EntryHeight(std::string_view description)
{
    // Either count can be the larger. 63 letters and a trailing blank are 64 columns, two lines by
    // length, though wrapping drops the blank and gives one.
    const std::size_t length = Columns(description);
    const std::size_t byLength = length / kDescriptionLineLength + (length % kDescriptionLineLength > 0 ? 1 : 0);
    const std::size_t lines = std::max(byLength, WrapDescription(description).size());
    return static_cast<int>(lines + 1) * kDescriptionLineHeight + 10;
}

} // namespace tessaly::profilemenu
