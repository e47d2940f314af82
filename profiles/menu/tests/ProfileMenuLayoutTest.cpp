/*
 * Checks the menu's heights, wrapping, names and groups against expected values written out in
 * full. The first three tests walk tables of cases and add the case's own text or size to a
 * failure, so a new case needs only a new row. The last test builds a small catalog in memory and
 * compares whole groups, order included.
 */
#include "ProfileMenuLayout.h"

#include <gtest/gtest.h>

namespace tessaly::profilemenu {
namespace {

// Sets the two fields the menu's layout reads. A profile's catalog index is its place in the
// vector it is put into.
TFormat Profile(const char* name, int category)
{
    TFormat profile;
    profile.Name = name;
    profile.categoryid = category;
    return profile;
}

// Takes a string because these characters are several bytes long in UTF-8, which the repeating
// constructor of std::string cannot express.
std::string Repeated(const char* text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

TEST(ProfileMenuLayout, EntryHeightGrowsByALineForEvery63Characters)
{
    // Each height is (lines + 1) * 17 + 10: 127 letters need three lines, so 4 * 17 + 10 = 78. The
    // case with blanks has 125 columns, two lines by length, but breaks into 60, 62 and 1.
    const struct {
        std::string description;
        int height;
    } cases[] = {
        { "", 27 },
        { std::string(63, 'x'), 44 },
        { std::string(64, 'x'), 61 },
        { std::string(126, 'x'), 61 },
        { std::string(127, 'x'), 78 },
        // Breaking at blanks can need a line more than the length alone.
        { std::string(60, 'x') + " " + std::string(62, 'y') + " z", 78 },
        // 32 Chinese characters take 64 columns; 63 umlauts fit one line.
        { Repeated("\u4e2d", 32), 61 },
        { Repeated("\u00fc", 63), 44 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntryHeight(c.description), c.height) << c.description.size();
}

TEST(ProfileMenuLayout, DescriptionsWrapAtBlanksAndCutLongWords)
{
    // In the last case "H.264 " and two Chinese characters fill ten columns exactly; the wide
    // comma no longer fits, so the line goes back to the blank.
    const struct {
        std::string text;
        std::size_t length;
        std::vector<std::string> lines;
    } cases[] = {
        { "", 10, {} },
        { "short", 10, { "short" } },
        { "exactly 10", 10, { "exactly 10" } },
        { "two words here", 10, { "two words", "here" } },
        { "abcdefghijklmno", 10, { "abcdefghij", "klmno" } },
        { "a bcdefghijklmnopq", 10, { "a", "bcdefghijk", "lmnopq" } },
        // Translated descriptions: letters beyond ASCII are one column, a
        // Chinese character two, and no line ends inside a character.
        { "Größe für Bilder", 10, { "Größe für", "Bilder" } },
        { "\u9002\u5408\u624b\u673a\u548c\u5e73\u677f\u64ad\u653e", 10,
            { "\u9002\u5408\u624b\u673a\u548c", "\u5e73\u677f\u64ad\u653e" } },
        { "H.264 \u89c6\u9891\uff0c\u9002\u5408", 10, { "H.264", "\u89c6\u9891\uff0c\u9002\u5408" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapDescription(c.text, c.length), c.lines) << c.text;
}

TEST(ProfileMenuLayout, EntryNamesCarryTheirKindAndCatalogIndex)
{
    EXPECT_EQ(EntryName({ EntryKind::Recent, 12, "x" }), "H12");
    EXPECT_EQ(EntryName({ EntryKind::User, 130, "x" }), "U130");
    EXPECT_EQ(GroupName(14), "ROOT14");
    // Index 0 is a valid profile. The refused names cover an unknown letter, a missing number,
    // trailing text and a negative index.
    const struct {
        const char* name;
        std::optional<int> profile;
    } cases[] = { { "H12", 12 }, { "U130", 130 }, { "P0", 0 }, { "X3", std::nullopt }, { "H", std::nullopt },
        { "H1a", std::nullopt }, { "H-1", std::nullopt } };
    for (const auto& c : cases)
        EXPECT_EQ(ProfileOfEntryName(c.name), c.profile) << c.name;
}

TEST(ProfileMenuLayout, FifteenGroupsListRecentShippedAndUserProfiles)
{
    const std::vector<TFormat> catalog = { Profile("MP4", 1), Profile("AVI", 1), Profile("MP3", 2),
        Profile("Other", 13), Profile("Mine", 14), Profile("Older", 14) };
    // Sixteen slots, more than the menu shows, all empty at first.
    std::vector<int> recent(16, -1);
    recent[0] = 2;
    recent[2] = 0;
    recent[10] = 1; // beyond the ten the menu shows
    recent[3] = 99; // not in the catalog
    // A catalogCount of 3 takes in index 3, "Other". "Mine" and "Older" lie beyond it and reach
    // the menu through the user list alone.
    const std::vector<MenuGroup> groups = BuildMenuGroups(catalog, 3, recent, { 4, 5 });

    // Stops the test on a wrong size, since the lines below index the groups.
    ASSERT_EQ(groups.size(), 15u);
    // Joining name and caption lets one comparison cover an entry's kind, index, caption and place
    // in the group.
    const auto names = [](const MenuGroup& group) {
        std::vector<std::string> listed;
        for (const MenuEntry& entry : group.entries)
            listed.push_back(EntryName(entry) + " " + entry.caption);
        return listed;
    };
    // The order is that of the slots, not of the catalog: slot 0 holds profile 2.
    EXPECT_EQ(names(groups[0]), (std::vector<std::string> { "H2 MP3", "H0 MP4" }));
    EXPECT_EQ(names(groups[1]), (std::vector<std::string> { "P0 MP4", "P1 AVI" }));
    EXPECT_EQ(names(groups[2]), (std::vector<std::string> { "P2 MP3" }));
    EXPECT_EQ(names(groups[13]), (std::vector<std::string> { "P3 Other" }));
    EXPECT_EQ(names(groups[14]), (std::vector<std::string> { "U4 Mine", "U5 Older" }));
    // A category without profiles keeps its group, with no entries.
    for (int id = 3; id < 13; ++id)
        EXPECT_TRUE(groups[static_cast<std::size_t>(id)].entries.empty()) << id;
    EXPECT_EQ(GroupCaption(0), "Recent");
    EXPECT_EQ(GroupCaption(4), "DVD/VCD");
    EXPECT_EQ(GroupCaption(14), "User Profiles");
}

} // namespace
} // namespace tessaly::profilemenu
