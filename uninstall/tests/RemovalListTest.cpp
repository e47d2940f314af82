/*
 * Checks how the text of a removal list becomes typed entries, and when it is refused altogether.
 * Parsing is tested on strings, loading on real files, and both give an empty optional on refusal.
 * An accepted list without entries is a different result from a refused one.
 */
#include "RemovalList.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

namespace tessaly::uninstall {
namespace {

TEST(RemovalList, RefusesTextWithoutTheExactMarkerLine)
{
    // The marker must be the whole first line: case, a leading or trailing space and a later
    // position all count against it.
    for (const char* text : { "", "\n", "\r\n", "tessaly uninstall\nfile", " Tessaly Uninstall\nfile",
             "Tessaly Uninstall \nfile", "file\nTessaly Uninstall" }) {
        EXPECT_FALSE(parseRemovalList(text)) << '"' << text << '"';
    }
}

TEST(RemovalList, KeepsEveryLineAfterTheMarkerInFileOrder)
{
    struct Case {
        const char* line;
        EntryKind kind;
        const char* path;
    };
    // In the last two cases the tags are 5 and 6 characters long. Dropping 5 from "x<DIR>abc"
    // leaves ">abc". In "<DIR><SDIR>ab" the longer tag wins although it stands second, and
    // dropping 6 leaves "SDIR>ab". The blank line stays an entry with an empty path.
    const Case cases[] = {
        { "<SDIR>/opt/HD Tessaly Pro", EntryKind::EmptyFolderChain, "/opt/HD Tessaly Pro" },
        { "<DIR>LibAV", EntryKind::EmptyFolder, "LibAV" },
        { "LibAV/libtessaly_engine.so", EntryKind::Path, "LibAV/libtessaly_engine.so" },
        { "", EntryKind::Path, "" },
        // The tag counts anywhere in the line, but the path always drops the
        // tag's length from the front.
        { "x<DIR>abc", EntryKind::EmptyFolder, ">abc" },
        { "<DIR><SDIR>ab", EntryKind::EmptyFolderChain, "SDIR>ab" },
    };
    std::string text = "Tessaly Uninstall\r\n";
    for (const Case& c : cases)
        text += std::string(c.line) + "\r\n";

    const std::optional<RemovalList> list = parseRemovalList(text);
    ASSERT_TRUE(list);
    // Fatal, because the loop indexes the entries by the number of cases.
    ASSERT_EQ(list->entries.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(list->entries[i].kind, cases[i].kind) << cases[i].line;
        EXPECT_EQ(list->entries[i].path, cases[i].path) << cases[i].line;
    }
}

TEST(RemovalList, MarkerAloneGivesNoEntriesWithOrWithoutFinalLineBreak)
{
    for (const char* text : { "Tessaly Uninstall", "Tessaly Uninstall\n" }) {
        const std::optional<RemovalList> list = parseRemovalList(text);
        ASSERT_TRUE(list) << text;
        EXPECT_TRUE(list->entries.empty()) << text;
    }
}

TEST(RemovalList, LoadsFromFileAndRefusesMissingOrFolder)
{
    test::TestFolder folder;
    EXPECT_FALSE(loadRemovalList(folder / "Uninstall.txt"));
    // A folder with the list's name exists as a path but must be refused like a missing file.
    std::filesystem::create_directory(folder / "Uninstall.txt");
    EXPECT_FALSE(loadRemovalList(folder / "Uninstall.txt"));

    test::writeFile(folder / "list" / "Uninstall.txt", "Tessaly Uninstall\nTessalyPro\n");
    const std::optional<RemovalList> list = loadRemovalList(folder / "list" / "Uninstall.txt");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->entries.size(), 1u);
    EXPECT_EQ(list->entries[0].path, "TessalyPro");
}

} // namespace
} // namespace tessaly::uninstall
