/*
 * Checks how a descriptor's text is parsed and how the offer made from it is judged. Tables of
 * texts go through the parser with 5.0 as the running version, while the offer tests work on real
 * folders, because a destination can leave the program folder through a link. The parser keeps odd
 * values as they are, such as a carriage return or a short digest, and CheckOffer is the one to
 * refuse them. One bad entry refuses the whole offer.
 */
#include "UpdateDescriptor.h"
#include "UpdateOffer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace tessaly::update;

// One text and all that the parser must make of it; fields that do not apply to the verdict are
// expected empty.
struct DescriptorCase {
    const char* name;
    const char* text;
    DescriptorVerdict verdict;
    const char* message;
    const char* link;
    std::vector<DescriptorEntry> entries;
};

// An entry is read as an address line and a folder line until a line that is exactly "<end>". With
// carriage returns the last line is "<end>\r", which does not match and so becomes the address of
// a second entry with an empty folder line. Text that runs out early likewise leaves an entry with
// an empty second value, not an error.
const DescriptorCase kDescriptorCases[] = {
    { "equal version", "5.0\nSame.\n<download>https://h/a\n12345678\n<end>\n", DescriptorVerdict::NotNewer, "", "",
        {} },
    { "older version", "4.9\nOld.\n<download><end>\n", DescriptorVerdict::NotNewer, "", "", {} },
    { "version not a number counts as 1.0", "five\nNew.\n<download><end>\n", DescriptorVerdict::NotNewer, "", "", {} },
    { "no download tag", "5.1\nNew version.\n", DescriptorVerdict::NoDownloadTag, "", "", {} },
    { "link ends with the message's last character", "5.1\nVisit us.\n<link>https://h/new\n<download>",
        DescriptorVerdict::OpenLink, "Visit us.\n\n", "https://h/new", {} },
    { "download tag followed by end", "5.1\nNew.\n<download><end>\n", DescriptorVerdict::Download, "New.\n", "", {} },
    { "two entries, the first on the tag's line",
        "5.1\nNew.\n<download>https://h/a.bin\n12345678\nhttps://h/b.dat\n12345678data\n<end>\n",
        DescriptorVerdict::Download, "New.\n", "",
        { { "https://h/a.bin", "12345678" }, { "https://h/b.dat", "12345678data" } } },
    { "download tag at a line end gives an empty first address", "5.1\nNew.\n<download>\n12345678\n<end>\n",
        DescriptorVerdict::Download, "New.\n", "",
        {
            { "", "12345678" },
        } },
    { "text exhausted before end", "5.1\nNew.\n<download>https://h/a\n", DescriptorVerdict::Download, "New.\n", "",
        { { "https://h/a", "" } } },
    { "carriage returns stay in the values", "5.1\r\nNew.\r\n<download>https://h/a\r\n12345678\r\n<end>\r\n",
        DescriptorVerdict::Download, "New.\r\n", "", { { "https://h/a\r", "12345678\r" }, { "<end>\r", "" } } },
    { "several message lines", "6\nLine one.\nLine two.\n<download><end>", DescriptorVerdict::Download,
        "Line one.\nLine two.\n", "", {} },
};

TEST(UpdateDescriptor, ParsesTheServersCases)
{
    for (const DescriptorCase& c : kDescriptorCases) {
        SCOPED_TRACE(c.name);
        // The second argument is the running version: 5.0 and 4.9 are not newer, 5.1 and 6 are.
        const UpdateDescriptor descriptor = ParseUpdateDescriptor(c.text, "5.0");
        EXPECT_EQ(descriptor.verdict, c.verdict);
        EXPECT_EQ(descriptor.message, c.message);
        EXPECT_EQ(descriptor.link, c.link);
        EXPECT_EQ(descriptor.entries, c.entries);
    }
}

TEST(UpdateDescriptor, ReadsVersionNumbers)
{
    // White space around the number is ignored. Whatever is not plain digits with at most one
    // point counts as 1.0, which is below 5.0, so an unreadable version offers no update.
    const std::pair<const char*, double> cases[] = {
        { "5.1", 5.1 },
        { " 5.1\r", 5.1 },
        { "12", 12.0 },
        { "", 1.0 },
        { "5,1", 1.0 },
        { "5.1.2", 1.0 },
        { "-3", 1.0 },
        { ".", 1.0 },
        { "v5", 1.0 },
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(ParseVersionNumber(text), value) << '"' << text << '"';
}

TEST(UpdateDescriptor, TakesTheDestinationAfterTheTag)
{
    // The first eight characters are cut off, and a shorter line gives no folder. One leading
    // backslash is dropped and the others become slashes, so two leading backslashes leave "/x",
    // an absolute path that CheckOffer must refuse.
    const std::pair<const char*, const char*> cases[] = {
        { "12345678", "" },
        { "1234", "" },
        { "12345678data", "data" },
        { "12345678\\data\\sub\\", "data/sub/" },
        { "12345678\\\\x", "/x" },
    };
    for (const auto& [line, folder] : cases)
        EXPECT_EQ(DestinationFolder(line), folder) << line;
}

// A SHA-256 as an entry may write it, in capitals.
constexpr const char* kDigest = "3DE2B05B0F1F7BD06E2C7F1D3B21B5A1C2D8C6E0A11B2B6B3D2C1E0F9A8B7C6D";

// Gives each test a fresh program folder with a "data" folder inside it and an "outside" folder
// next to it, all on the real file system.
class OfferCheck : public ::testing::Test {
protected:
    OfferCheck()
    {
        const char* root = std::getenv("TESSALY_TEST_TMP");
        base = fs::path(root ? root : "/tmp") / "update-offer";
        fs::remove_all(base);
        program = base / "program";
        fs::create_directories(program / "data");
        fs::create_directories(base / "outside");
    }
    ~OfferCheck() override { fs::remove_all(base); }

    // Tells only whether the offer was accepted; tests that need the resulting files call
    // CheckOffer themselves.
    bool Accepted(
        const std::vector<DescriptorEntry>& entries, const char* descriptor = "https://up.example/update/kelvo/up.txt")
    {
        return CheckOffer(entries, QUrl(descriptor), program).has_value();
    }

    fs::path base;
    fs::path program;
};

TEST_F(OfferCheck, PlacesFilesUnderTheProgramFolder)
{
    // The second address differs in the case of its host and carries a query. Both are allowed:
    // host names ignore case, and the file name comes from the path alone.
    const auto files = CheckOffer({ { "https://up.example/files/TessalyPro", "12345678", kDigest },
                                      { "https://UP.example/files/oldfilm.dat?v=2", "12345678\\data", kDigest } },
        QUrl("https://up.example/update/kelvo/up.txt"), program);
    ASSERT_TRUE(files);
    ASSERT_EQ(files->size(), 2u);
    EXPECT_EQ((*files)[0].relativePath, "TessalyPro");
    EXPECT_EQ((*files)[1].relativePath, "data/oldfilm.dat");
    // The query stays in the address to fetch although it is no part of the file's name.
    EXPECT_EQ((*files)[1].url.query(), "v=2");
    // The digest was written in capitals and comes out in lower case, the form Sha256::HexDigest
    // produces.
    EXPECT_EQ((*files)[0].sha256, "3de2b05b0f1f7bd06e2c7f1d3b21b5a1c2d8c6e0a11b2b6b3d2c1e0f9a8b7c6d");
}

TEST(UpdateDescriptor, AnEntrysDigestIsTheLineAfterItsFolder)
{
    // The parser takes "abc" as it stands, since the length of a digest is not its concern. The
    // second entry has no digest line, so its digest stays empty and "<end>" still ends the list.
    const UpdateDescriptor descriptor = ParseUpdateDescriptor(
        "5.1\nNew.\n<download>https://up.example/a\n12345678\nsha256 abc\nhttps://up.example/b\n12345678data\n<end>\n",
        "5.0");
    ASSERT_EQ(descriptor.entries.size(), 2u);
    EXPECT_EQ(descriptor.entries[0], (DescriptorEntry { "https://up.example/a", "12345678", "abc" }));
    EXPECT_EQ(descriptor.entries[1], (DescriptorEntry { "https://up.example/b", "12345678data", "" }));
}

TEST_F(OfferCheck, RefusesEntriesThatLeaveTheServerOrTheFolder)
{
    // As text "escape" is an ordinary folder inside the program folder; only following the link
    // shows that it leads outside.
    fs::create_directory_symlink(base / "outside", program / "escape");
    // Each entry has one thing wrong and is otherwise acceptable. "%2E%2E" decodes to ".." and
    // "%5C" to a backslash, so names must be judged after decoding. The short digest has 63
    // digits, while the last one has the right length of 64 but ends in "g".
    const std::pair<const char*, DescriptorEntry> refused[] = {
        { "plain http", { "http://up.example/a", "12345678", kDigest } },
        { "other host", { "https://elsewhere.example/a", "12345678", kDigest } },
        { "other port", { "https://up.example:8443/a", "12345678", kDigest } },
        { "user info", { "https://me@up.example/a", "12345678", kDigest } },
        { "empty address", { "", "12345678", kDigest } },
        { "no file name", { "https://up.example/files/", "12345678", kDigest } },
        { "dot-dot file name", { "https://up.example/files/%2E%2E", "12345678", kDigest } },
        { "encoded slash in name", { "https://up.example/files/a%5C..", "12345678", kDigest } },
        { "parent folders", { "https://up.example/x", "12345678../../x", kDigest } },
        { "absolute folder", { "https://up.example/x", "12345678/etc", kDigest } },
        { "double backslash becomes absolute", { "https://up.example/x", "12345678\\\\etc", kDigest } },
        { "folder through a link outside", { "https://up.example/x", "12345678escape", kDigest } },
        { "carriage return in address", { "https://up.example/x\r", "12345678", kDigest } },
        { "carriage return in folder", { "https://up.example/x", "12345678data\r", kDigest } },
        { "no digest", { "https://up.example/x", "12345678", "" } },
        { "short digest", { "https://up.example/x", "12345678", std::string(kDigest).substr(1) } },
        { "digest not hexadecimal", { "https://up.example/x", "12345678", std::string(63, '0') + "g" } },
    };
    // The good entry must pass alone, or the refusals below would prove nothing.
    ASSERT_TRUE(Accepted({ { "https://up.example/ok", "12345678", kDigest } }));
    for (const auto& [name, entry] : refused)
        EXPECT_FALSE(Accepted({ { "https://up.example/ok", "12345678", kDigest }, entry })) << name;
}

TEST_F(OfferCheck, RefusesTwoEntriesForOneFile)
{
    // The addresses differ, but both end in "x" with the same folder, so the second file would
    // overwrite the first.
    EXPECT_FALSE(Accepted(
        { { "https://up.example/a/x", "12345678", kDigest }, { "https://up.example/b/x", "12345678", kDigest } }));
}

TEST_F(OfferCheck, AllowsPlainHttpOnlyWhenTheDescriptorCameThatWay)
{
    EXPECT_TRUE(Accepted({ { "http://up.example/a", "12345678", kDigest } }, "http://up.example/update/kelvo/up.txt"));
    // Moving up from http to https is allowed; the opposite is among the refused entries above.
    EXPECT_TRUE(Accepted({ { "https://up.example/a", "12345678", kDigest } }, "http://up.example/update/kelvo/up.txt"));
}

} // namespace
