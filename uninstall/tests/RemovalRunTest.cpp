/*
 * Feeds removal lists to removeInstallation against real files in a test folder, then compares
 * what is left on disk, which calls the host received and which paths were returned as left. The
 * fixture's run() adds the marker line, parses the text and starts the removal, so a test writes
 * only the entries it is about. Recorded events pile up over several runs in one test, while the
 * returned paths are replaced by each run. The last two tests need no removal list: they check the
 * rule for protected paths and the handling of the desktop registration files directly.
 */
#include "RemovalRun.h"
#include "DesktopRegistration.h"
#include "PathRemoval.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaly::uninstall {
namespace {

namespace fs = std::filesystem;
using test::present;
using test::writeFile;

// Turns each call into one string in a single vector, so the order of pauses, entries and progress
// steps can be compared as a whole. The pause is only noted, which spares the tests the full
// second of an <SDIR> entry.
class RecordingHost : public RemovalHost {
public:
    void pause(std::chrono::milliseconds duration) override
    {
        events.push_back("pause " + std::to_string(duration.count()));
    }
    void showEntry(const std::string& line) override { events.push_back("entry " + line); }
    void setProgress(int position) override { events.push_back("progress " + std::to_string(position)); }
    std::vector<std::string> events;
};

class RemovalRunTest : public testing::Test {
protected:
    void run(const std::string& listText)
    {
        // The marker has to be the first line for the text to be accepted as a list. A failed
        // ASSERT leaves only this helper, and left then keeps its former value.
        const std::optional<RemovalList> list = parseRemovalList("Tessaly Uninstall\n" + listText);
        ASSERT_TRUE(list);
        left = removeInstallation(*list, { install, home, registration }, host);
    }

    test::TestFolder folder;
    fs::path install = folder / "Programs" / "HD Tessaly Pro";
    fs::path home = folder / "home";
    RecordingHost host;
    std::vector<fs::path> registration;
    std::vector<fs::path> left;
};

TEST_F(RemovalRunTest, FolderChainRemovesEveryEmptyAncestorAndStopsAtANonEmptyOne)
{
    fs::create_directories(install / "a" / "b" / "c");
    // This file ends the first climb: c, b and a go, and the installation folder stays because it
    // is not empty. The file stop.txt one level up does the same for the second run, protecting
    // the test folder itself.
    writeFile(install / "keep.txt", "x");
    writeFile(folder / "stop.txt", "x");

    run("<SDIR>a/b/c\n");

    EXPECT_FALSE(present(install / "a"));
    EXPECT_TRUE(present(install / "keep.txt"));
    // An <SDIR> entry waits 1000 ms and is not shown as a path, unlike a plain entry, which is
    // shown and followed by 10 ms.
    EXPECT_EQ(host.events, (std::vector<std::string> { "pause 1000", "progress 1" }));

    // Once the folder is empty the chain climbs through the installation
    // folder and its empty parent, and stops at the first non-empty one.
    fs::remove(install / "keep.txt");
    // The folders a, b and c are already gone. A missing starting folder must not end the chain,
    // or the installation folder and Programs would remain.
    run("<SDIR>" + install.string() + "/a/b/c\n");
    EXPECT_FALSE(present(folder / "Programs"));
    EXPECT_TRUE(present(folder.path()));
}

TEST_F(RemovalRunTest, PathEntryNamingAFolderRemovesItWithItsContents)
{
    writeFile(install / "data" / "oldfilm.dat", "x");
    writeFile(install / "data" / "deeper" / "more" / "file", "x");
    writeFile(install / "format.dat", "x");

    // One entry is relative to the installation folder and the other absolute; both forms must
    // work. The host is given the line as it is written in the list.
    run("data\n" + (install / "format.dat").string() + "\n");

    EXPECT_FALSE(present(install / "data"));
    EXPECT_FALSE(present(install / "format.dat"));
    // The folder is empty now but stays: only an <SDIR> entry climbs to the parents.
    EXPECT_TRUE(present(install));
    EXPECT_EQ(host.events,
        (std::vector<std::string> { "entry data", "pause 10", "progress 1",
            "entry " + (install / "format.dat").string(), "pause 10", "progress 2" }));
}

TEST_F(RemovalRunTest, EntriesRunInFileOrderSoAnEarlyFolderEntryFindsItNotEmpty)
{
    writeFile(install / "LibAV" / "libtessaly_engine.so", "x");
    writeFile(install / "data" / "oldfilm.dat", "x");

    // LibAV is tried while the library is still in it and is not tried again later, so it stays.
    // For data the file comes first and the folder can go.
    run("<DIR>LibAV\nLibAV/libtessaly_engine.so\ndata/oldfilm.dat\n<DIR>data\n");

    EXPECT_TRUE(present(install / "LibAV"));
    EXPECT_FALSE(present(install / "LibAV" / "libtessaly_engine.so"));
    EXPECT_FALSE(present(install / "data"));
}

TEST_F(RemovalRunTest, LinksInsideAListedFolderAreRemovedAsLinks)
{
    writeFile(folder / "outside" / "precious.txt", "keep");
    writeFile(install / "LibAV" / "real.so", "x");
    fs::create_directory_symlink(folder / "outside", install / "LibAV" / "linked-folder");
    fs::create_symlink(folder / "outside" / "precious.txt", install / "LibAV" / "linked-file");
    // Three kinds of link are covered: to a folder and to a file inside a listed folder, and one
    // that is itself listed. Following any of them would destroy precious.txt.
    fs::create_directory_symlink(folder / "outside", install / "listed-link");

    run("LibAV\nlisted-link\n");

    EXPECT_FALSE(present(install / "LibAV"));
    EXPECT_FALSE(present(install / "listed-link"));
    EXPECT_EQ(test::readFile(folder / "outside" / "precious.txt"), "keep");
}

TEST_F(RemovalRunTest, EntriesReachingBeyondTheInstallationAreLeftAlone)
{
    writeFile(install / "TessalyPro", "x");
    writeFile(home / "Videos" / "clip.mp4", "x");

    // Six entries: an empty line, a blank one, the parent folder, the test folder, and the home
    // folder without and with a closing slash. An empty entry joined to the installation folder
    // would name that folder itself, so it must not count as a path to delete.
    run("\n  \n..\n" + folder.path().string() + "\n" + home.string() + "\n" + home.string() + "/\n");

    EXPECT_TRUE(present(install / "TessalyPro"));
    EXPECT_TRUE(present(home / "Videos" / "clip.mp4"));
    // Refused and blank entries still move the bar on, so it can reach its end whatever the list
    // holds.
    EXPECT_EQ(host.events.back(), "progress 6");
}

// Nothing outside the installation folder goes, however an entry reaches
// it: up and out, by an absolute path, or through a link inside the folder
// (in a middle component or as the folder of a folder entry). Each such
// entry is reported as left.
TEST_F(RemovalRunTest, OnlyWhatResolvesInsideTheInstallationIsRemoved)
{
    const fs::path outside = folder / "outside";
    writeFile(outside / "hostname", "etc");
    writeFile(outside / "Documents" / "letter.txt", "mine");
    writeFile(folder / "Programs" / "sibling" / "tool", "other program");
    writeFile(install / "TessalyPro", "x");
    writeFile(install / "data" / "oldfilm.dat", "x");
    fs::create_directory_symlink(outside, install / "etclink");
    fs::create_directory_symlink(outside / "Documents", install / "doclink");
    const fs::path registered = home / ".local" / "share" / "applications" / "HDTessalyPro.desktop";
    // The registered file is never created, and the list of what was left, compared below, must
    // not name it.
    registration = { registered };
    struct Case {
        std::string entry;
        fs::path stays; // empty: the entry is inside and goes
    };
    // The order matters. The entries that pass through etclink come before the one that removes
    // the link, and data/../TessalyPro comes before data is removed.
    const Case cases[] {
        { "../sibling", folder / "Programs" / "sibling" / "tool" },
        { "../sibling/tool", folder / "Programs" / "sibling" / "tool" },
        { (outside / "Documents").string(), outside / "Documents" / "letter.txt" },
        { "etclink/hostname", outside / "hostname" },
        { (install / "etclink" / "hostname").string(), outside / "hostname" },
        { "doclink/letter.txt", outside / "Documents" / "letter.txt" },
        { "<DIR>doclink", outside / "Documents" },
        { "<SDIR>etclink/../etclink", outside },
        { "data/../TessalyPro", {} },
        { (install / "data").string(), {} },
        { "etclink", {} },
    };
    std::string list;
    for (const Case& c : cases)
        list += c.entry + "\n";
    run(list);
    for (const Case& c : cases)
        if (!c.stays.empty()) {
            EXPECT_TRUE(present(c.stays)) << c.entry;
        }
    EXPECT_EQ(test::readFile(outside / "hostname"), "etc");
    EXPECT_FALSE(present(install / "TessalyPro"));
    EXPECT_FALSE(present(install / "data"));
    // The link itself lies inside the installation, so it goes, although what it points to must
    // stay.
    EXPECT_FALSE(present(install / "etclink"));
    EXPECT_TRUE(present(outside / "Documents" / "letter.txt"));
    // The order is that of the list. The three entries through etclink are missing here because
    // the link is gone by the end and their paths no longer lead anywhere. Those through doclink
    // are named by the link's path, not by its target.
    EXPECT_EQ(left,
        (std::vector<fs::path> { folder / "Programs" / "sibling", folder / "Programs" / "sibling" / "tool",
            outside / "Documents", install / "doclink" / "letter.txt", install / "doclink" }));
}

TEST(PathRemoval, ProtectedTargets)
{
    const fs::path install = "/opt/tessaly";
    const fs::path home = "/home/user";
    struct Case {
        const char* written;
        bool isProtected;
    };
    // Seen from /opt/tessaly, ".." is /opt and "../.." is the root, both above the installation.
    // The empty entry and "." are the installation folder, which may go. The last case shares its
    // first letters with the folder but is not above it. False here does not yet permit removal,
    // since a path outside is still refused by the rule tested above.
    const Case cases[] = {
        { "/", true },
        { "//", true },
        { "..", true },
        { "../..", true },
        { "/opt", true },
        { "/home", true },
        { "/home/user/", true },
        { "/home/user/../user", true },
        { ".", false },
        { "", false },
        { "TessalyPro", false },
        { "/home/user/.local/share/x", false },
        { "/opt/tessaly-other", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(isProtectedTarget(resolveEntryPath(c.written, install), install, home), c.isProtected) << c.written;
}

TEST(DesktopRegistration, DataHomeAndTheFilesUnderIt)
{
    EXPECT_EQ(userDataHome("/x/data", "/home/u"), fs::path("/x/data"));
    // A relative data home is ignored in favour of the default below the home folder. With neither
    // value known the result is empty, and then no registration files are named at all.
    EXPECT_EQ(userDataHome("relative", "/home/u"), fs::path("/home/u/.local/share"));
    EXPECT_EQ(userDataHome(nullptr, "/home/u"), fs::path("/home/u/.local/share"));
    EXPECT_EQ(userDataHome(nullptr, nullptr), fs::path());
    EXPECT_TRUE(registrationFiles({}).empty());

    test::TestFolder folder;
    const std::vector<fs::path> files = registrationFiles(folder.path());
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0], folder / "applications" / "HDTessalyPro.desktop");
    writeFile(files[0], "[Desktop Entry]\n");
    writeFile(files[1], "png");
    writeFile(folder / "applications" / "other.desktop", "[Desktop Entry]\n");
    // The folder is empty, so a plain fs::remove would delete it; the removal has to look at the
    // kind of entry first.
    fs::create_directories(files[2]); // a folder in the way is not ours to delete

    removeRegistration(files);

    EXPECT_FALSE(present(files[0]));
    EXPECT_FALSE(present(files[1]));
    EXPECT_TRUE(present(files[2]));
    EXPECT_TRUE(present(folder / "applications" / "other.desktop"));
}

} // namespace
} // namespace tessaly::uninstall
