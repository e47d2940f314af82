/*
 * Runs IniFile against real files on disk, checking both what the readers return and what bytes,
 * inode and permissions a write leaves behind. The fixture gives each test an emptied folder of
 * its own, and the tests plant text there with Write and look at the result with Contents, which
 * goes around IniFile. That detour matters because IniFile keeps parsed contents in a cache shared
 * by the whole process and keyed by path, so reading a value back through it does not prove that
 * the value reached the disk. Tests that depend on permission bits leave out those checks for
 * root, whom the bits do not stop.
 */
#include "IniFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using tessaly::settings::IniFile;
using tessaly::settings::IniWriteError;
using tessaly::settings::SetUnusableFileReporter;
namespace fs = std::filesystem;

class IniFileTest : public ::testing::Test {
protected:
    // The test's name is part of the path, so tests share neither files nor entries in the
    // path-keyed cache. Emptying the folder first removes whatever an interrupted run left there.
    void SetUp() override
    {
        const char* root = std::getenv("TESSALY_TEST_TMP");
        folder = fs::path(root ? root : fs::temp_directory_path().string()) / "settings"
            / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "Setup.ini";
    }
    void TearDown() override
    {
        // ReadOnlyFolderRaisesForANewFile takes write permission away from the folder, and its
        // entries could not be deleted without it. Adding owner_all puts it back before
        // remove_all, which would otherwise throw.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }

    // Truncates and rewrites in place, so an existing file keeps its inode, unlike a write through
    // IniFile. The temporary stream closes at the end of the statement, so the text is on file
    // before the next read.
    void Write(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
    std::string Contents() const
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    fs::path folder;
    fs::path file;
};

TEST_F(IniFileTest, MissingFileGivesDefaults)
{
    const IniFile ini(file);
    EXPECT_EQ(ini.ReadString("Setup", "OutputDir", "/p/Output"), "/p/Output");
    EXPECT_EQ(ini.ReadInteger("Setup", "ThreadMode", 3), 3);
    EXPECT_TRUE(ini.ReadBool("Setup", "Sound", true));
    // Reading must not create the file; the first write does that.
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(IniFileTest, ValuesOfTheWrongTypeGiveTheDefault)
{
    // Big is 2^32, one past what even an unsigned 32-bit value holds, so parsing reports it out of
    // range. Spaced and Hex do begin with a valid number, 1 and 0, but are refused because parsing
    // stops before the end of the text.
    Write("[Setup]\n"
          "Text=abc\nEmpty=\nBig=4294967296\nSpaced=1 2\nHex=0x10\n"
          "Negative=-7\nPlus=+5\nTwo=2\nZero=0\n");
    const IniFile ini(file);
    struct Case {
        const char* key;
        int expected;
    };
    // The default 9 equals none of the stored numbers, so a result of 9 can only mean that the
    // text was refused or the key was absent.
    for (const Case& c : { Case { "Text", 9 }, Case { "Empty", 9 }, Case { "Big", 9 }, Case { "Spaced", 9 },
             Case { "Hex", 9 }, Case { "Negative", -7 }, Case { "Plus", 5 }, Case { "Missing", 9 } })
        EXPECT_EQ(ini.ReadInteger("Setup", c.key, 9), c.expected) << c.key;

    EXPECT_TRUE(ini.ReadBool("Setup", "Two", false));
    EXPECT_FALSE(ini.ReadBool("Setup", "Zero", true));
    // ReadBool hands its default to ReadInteger as 1 or 0 and gets it back for text that is no
    // integer. Trying both defaults rules out a fixed answer.
    EXPECT_TRUE(ini.ReadBool("Setup", "Text", true));
    EXPECT_FALSE(ini.ReadBool("Setup", "Text", false));
    // An empty value counts as stored, so the string reader returns it instead of the default,
    // while the integer reader above gives 9 for the same key.
    EXPECT_EQ(ini.ReadString("Setup", "Empty", "d"), "");
    EXPECT_EQ(ini.ReadString("Other", "Text", "d"), "d");
}

TEST_F(IniFileTest, NamesAreComparedWithoutCaseAndWritesUpdateTheExistingKey)
{
    Write("[SETUP]\nOutputDir=/videos\n");
    const IniFile ini(file);
    EXPECT_EQ(ini.ReadString("setup", "OUTPUTDIR", ""), "/videos");

    ini.WriteString("Setup", "outputdir", "/films");
    ini.WriteBool("ProFiles", "Flag", true);
    ini.WriteInteger("ProFiles", "Default", -3);
    EXPECT_EQ(ini.ReadString("Setup", "OutputDir", ""), "/films");
    // The names keep the spelling already in the file, [SETUP] and OutputDir, although the write
    // used Setup and outputdir. New sections and keys follow in the order they were written.
    EXPECT_EQ(Contents(), "[SETUP]\nOutputDir=/films\n\n\n[ProFiles]\nFlag=1\nDefault=-3\n");
}

TEST_F(IniFileTest, SeveralKeysOfASectionAtOnce)
{
    using Texts = std::vector<std::optional<std::string>>;
    const IniFile ini(file);
    EXPECT_EQ(ini.ReadStrings("Save_1", { "Name", "Width" }), (Texts { std::nullopt, std::nullopt }));
    // The file was cached as missing a moment ago; its appearance must be noticed by the same
    // IniFile object.
    Write("[Save_1]\nName=Mine\nWidth=\nHeight=720\n[Save_2]\nName=Other\n");
    // Without regard to case, an empty value kept as empty, in the keys'
    // order; another section's key is not this one's.
    EXPECT_EQ(
        ini.ReadStrings("save_1", { "HEIGHT", "Width", "Zoom", "name" }), (Texts { "720", "", std::nullopt, "Mine" }));
    EXPECT_EQ(ini.ReadStrings("Save_3", { "Name" }), (Texts { std::nullopt }));
}

TEST_F(IniFileTest, KeepsOtherKeysAndUtf8Text)
{
    const IniFile ini(file);
    ini.WriteString("Setup", "OutputDir", "/home/zoë/Vidéos");
    ini.WriteBool("Setup", "Sound", false);
    EXPECT_EQ(ini.ReadString("Setup", "OutputDir", ""), "/home/zoë/Vidéos");
    EXPECT_FALSE(ini.ReadBool("Setup", "Sound", true));
    EXPECT_NE(Contents().find("Sound=0\n"), std::string::npos);
}

TEST_F(IniFileTest, ReadOnlyFileRaisesUnableToWriteAndKeepsEarlierKeys)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes to read-only files";
    const IniFile ini(file);
    ini.WriteInteger("Setup", "BatchCount", 2);
    // Changing the mode leaves size, inode and modification time alone, so the cached contents
    // stay valid. The refusal has to come from the access check made before the write.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    try {
        ini.WriteInteger("Setup", "ThreadMode", 5);
        FAIL() << "the write went through";
    } catch (const IniWriteError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + fs::absolute(file).string());
    }
    EXPECT_EQ(ini.ReadInteger("Setup", "BatchCount", 0), 2);
    // The access check runs before the cached contents are touched, so the refused 5 must not show
    // up in later reads either.
    EXPECT_EQ(ini.ReadInteger("Setup", "ThreadMode", 3), 3);
}

TEST_F(IniFileTest, ReadOnlyFolderRaisesForANewFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes to read-only folders";
    // Without write permission on the folder no new file can be created in it; search permission
    // stays, so the file is found missing rather than unreadable.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(IniFile(file).WriteString("Setup", "Date", "2024-01-01"), IniWriteError);
}

TEST_F(IniFileTest, UnreadableFileIsNotReplaced)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    Write("[Setup]\nOutputDir=/keep\n");
    // The file can still be seen and even written, but not read. A write that went ahead would
    // replace it with the new Date alone and lose OutputDir, which is why store refuses this
    // state.
    fs::permissions(file, fs::perms::owner_write);
    const IniFile ini(file);
    EXPECT_EQ(ini.ReadString("Setup", "OutputDir", "d"), "d");
    EXPECT_THROW(ini.WriteString("Setup", "Date", "2024-01-01"), IniWriteError);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Contents(), "[Setup]\nOutputDir=/keep\n");
}

TEST_F(IniFileTest, DecimalsReadWithAPointOrAComma)
{
    // Commas become points before the check, so 1,000.5 turns into 1.000.5 and is refused for its
    // two points rather than read as a thousand. In +-1 the second sign is not a digit, and
    // neither is the e of 1e3.
    Write("[S]\nPoint=29.97\nComma=29,97\nWhole=25\nNegative=-1\nSigned=+2.5\nTwoSeparators=1,000.5\n"
          "Word=fast\nUnit=25 fps\nEmpty=\nExponent=1e3\nSignsOnly=+-1\n");
    const IniFile ini(file);
    struct Case {
        const char* key;
        double expected;
    };
    // Exact comparison works here because parsing yields the same nearest double as the literal in
    // the test.
    for (const Case& c :
        { Case { "Point", 29.97 }, Case { "Comma", 29.97 }, Case { "Whole", 25.0 }, Case { "Negative", -1.0 },
            Case { "Signed", 2.5 }, Case { "TwoSeparators", 7.0 }, Case { "Word", 7.0 }, Case { "Unit", 7.0 },
            Case { "Empty", 7.0 }, Case { "Exponent", 7.0 }, Case { "SignsOnly", 7.0 }, Case { "Missing", 7.0 } })
        EXPECT_EQ(ini.ReadDecimal("S", c.key, 7.0), c.expected) << c.key;

    ini.WriteDecimal("S", "Rate", 23.976);
    EXPECT_NE(Contents().find("Rate=23.976\n"), std::string::npos);
}

TEST_F(IniFileTest, ManyValuesGoInOneWriteOrNotAtAll)
{
    const IniFile ini(file);
    ini.WriteValues({ { "Save_1", "Name", "Mine" }, { "Save_1", "Index", "4" }, { "Save_2", "Index", "-1" } });
    EXPECT_EQ(ini.ReadString("Save_1", "Name", ""), "Mine");
    EXPECT_EQ(ini.ReadInteger("Save_2", "Index", 0), -1);
    // A plain return instead of a skip, since the checks above have already run and count for root
    // too.
    if (::geteuid() == 0)
        return;
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_THROW(ini.WriteValues({ { "Save_1", "Name", "Other" } }), IniWriteError);
    EXPECT_EQ(ini.ReadString("Save_1", "Name", ""), "Mine");
}

// A link, a folder or a FIFO in the file's place is never read, written
// or replaced: it is reported once, and the values live in memory.
TEST_F(IniFileTest, ANonRegularFileIsReportedOnceAndLeftAlone)
{
    // Holds a valid settings text, so following the link would show up as /victim instead of
    // /default in the first read below.
    const fs::path victim = folder / "victim.txt";
    struct Case {
        const char* label;
        void (*plant)(const fs::path& file, const fs::path& victim);
    };
    // The link and the folder could be followed or replaced by mistake; opening the FIFO for
    // reading would block, as nobody writes to it.
    const Case cases[] {
        { "link", [](const fs::path& file, const fs::path& target) { fs::create_symlink(target, file); } },
        { "folder", [](const fs::path& file, const fs::path&) { fs::create_directories(file / "inside"); } },
        { "fifo", [](const fs::path& file, const fs::path&) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); } },
    };
    std::vector<std::string> notices;
    // The reporter is process-wide and captures the local vector by reference, so it has to be
    // taken out again at the end of the test, before the vector is gone.
    SetUnusableFileReporter([&](const std::string& message) { notices.push_back(message); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        notices.clear();
        std::ofstream(victim, std::ios::binary) << "[Setup]\nOutputDir=/victim\n";
        const fs::path planted = folder / (std::string(c.label) + ".ini");
        c.plant(planted, victim);
        const IniFile ini(planted);
        EXPECT_EQ(ini.ReadString("Setup", "OutputDir", "/default"), "/default");
        EXPECT_NO_THROW(ini.WriteString("Setup", "OutputDir", "/films"));
        EXPECT_NO_THROW(ini.WriteInteger("Setup", "BatchCount", 2));
        EXPECT_EQ(ini.ReadString("Setup", "OutputDir", ""), "/films");
        EXPECT_EQ(ini.ReadInteger("Setup", "BatchCount", 0), 2);
        // Five reads and writes have gone through by now, yet one notice is expected: the cache
        // entry for this path remembers that it was reported.
        EXPECT_EQ(notices,
            std::vector<std::string> {
                std::string(c.label) + ".ini is not a regular file; settings are kept in memory for this run" });
        std::ifstream in(victim, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[Setup]\nOutputDir=/victim\n");
        // symlink_status looks at the link itself; plain status would follow it and report the
        // regular file behind it.
        const auto status = fs::symlink_status(planted);
        EXPECT_NE(status.type(), fs::file_type::regular);
        EXPECT_EQ(status.type() == fs::file_type::symlink, std::string(c.label) == "link");
    }
    SetUnusableFileReporter(nullptr);
}

// Every write replaces the file as a whole, once per change; nothing is
// left beside it.
TEST_F(IniFileTest, WritesReplaceTheFileOnlyWhenAValueChanges)
{
    const IniFile ini(file);
    ini.WriteString("Setup", "OutputDir", "/films");
    // Mode 0640 is set by hand so that the check further down can tell kept permissions from those
    // a newly created file would get.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    struct stat before { };
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    ini.WriteString("Setup", "OutputDir", "/films");
    ini.WriteValues({ { "Setup", "OutputDir", "/films" } });
    struct stat unchanged { };
    ASSERT_EQ(::stat(file.c_str(), &unchanged), 0);
    // A rewrite renames a new file over the name, and that file exists alongside the old one, so
    // its inode number must differ. The same number therefore proves that no rewrite took place.
    EXPECT_EQ(unchanged.st_ino, before.st_ino) << "an unchanged value is not written again";

    ini.WriteString("Setup", "OutputDir", "/other");
    struct stat after { };
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "a new file took the name";
    EXPECT_EQ(after.st_mode & 0777, 0640u) << "with the old file's permissions";
    EXPECT_EQ(Contents(), "[Setup]\nOutputDir=/other\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A file is parsed once while it stays as it is: a large file is read
// once, and a hand edit (a new modification time) is seen.
TEST_F(IniFileTest, AFileIsParsedOnceUntilItChanges)
{
    std::string text = "[Setup]\nOutputDir=/first\n";
    // Adds about 13,000 sections of some 4 KB, so parsing again for each of the 200 reads below
    // would be very slow.
    for (int i = 0; text.size() < 50u * 1024 * 1024; ++i)
        text += "[Filler" + std::to_string(i) + "]\nKey=" + std::string(4000, 'x') + "\n";
    Write(text);
    // A settled file: its stamp is older than the clock tick of a write.
    const struct timespec old[2] = { { 1000000000, 0 }, { 1000000000, 0 } };
    // A modification time far in the past puts the file beyond the two-second settling period. A
    // younger file not written by IniFile is read again each time, even with an unchanged stamp.
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), old, 0), 0);
    const IniFile ini(file);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(ini.ReadString("Setup", "OutputDir", ""), "/first");

    // The same bytes changed in place under the same stamp: still the
    // parsed contents.
    {
        // Opening for both input and output does not truncate. The five bytes of "first", starting
        // at offset 19, give way to five others, so size and inode stay the same. The block closes
        // the stream before the time is reset, as a later flush would change the time again.
        std::fstream edit(file, std::ios::in | std::ios::out | std::ios::binary);
        edit.seekp(static_cast<std::streamoff>(std::string("[Setup]\nOutputDir=/").size()));
        edit << "xxxxx";
    }
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), old, 0), 0);
    EXPECT_EQ(ini.ReadString("Setup", "OutputDir", ""), "/first");

    const struct timespec edited[2] = { { 1000000100, 0 }, { 1000000100, 0 } };
    // Moving the modification time by 100 seconds is the sole difference in the stamp, and it is
    // enough to have the edited bytes parsed.
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), edited, 0), 0);
    EXPECT_EQ(ini.ReadString("Setup", "OutputDir", ""), "/xxxxx");
}

} // namespace
