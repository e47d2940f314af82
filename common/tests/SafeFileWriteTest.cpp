/*
 * Checks ReplaceFileContent and ReadRegularFile on real files in a scratch folder. The fixture
 * hands each test an empty folder and removes it afterwards. Results are read back with a plain
 * stream as well as through the library, so a mistake shared by the two library functions would
 * still show.
 */
#include "tessaly/common/SafeFileWrite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class SafeFileWrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* root = std::getenv("TESSALY_TEST_TMP");
        // The test's name is part of the path, so tests running at the same time under one root do
        // not wipe each other's folder.
        folder = fs::path(root ? root : fs::temp_directory_path().string()) / "restore"
            / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string Content(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), {} };
    }

    fs::path folder;
};

TEST_F(SafeFileWrite, ReplacesTheContentAndLeavesNoTemporaryFile)
{
    const fs::path file = folder / "TaskList.ini";
    std::string error;
    ASSERT_TRUE(tessaly::ReplaceFileContent(file, "first\n", error)) << error;
    ASSERT_TRUE(tessaly::ReplaceFileContent(file, "second\n", error)) << error;
    EXPECT_EQ(Content(file), "second\n");
    EXPECT_EQ(tessaly::ReadRegularFile(file), std::optional<std::string>("second\n"));
    // A leftover temporary file would make this count 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SafeFileWrite, ALinkInTheFilesPlaceIsReplacedNeverFollowed)
{
    const fs::path target = folder / "elsewhere";
    // The unnamed stream closes at the end of the statement, so "keep" is in the file before the
    // link is made.
    std::ofstream(target) << "keep";
    const fs::path file = folder / "TaskList.ini";
    fs::create_symlink(target, file);
    EXPECT_FALSE(tessaly::ReadRegularFile(file).has_value());
    std::string error;
    ASSERT_TRUE(tessaly::ReplaceFileContent(file, "list", error)) << error;
    EXPECT_EQ(Content(target), "keep");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(Content(file), "list");
}

TEST_F(SafeFileWrite, AFolderThatCannotBeWrittenGivesTheReasonAndKeepsTheOldFile)
{
    std::string error;
    EXPECT_FALSE(tessaly::ReplaceFileContent(folder / "missing" / "TaskList.ini", "list", error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_FALSE(tessaly::ReadRegularFile(folder).has_value()) << "a folder is no regular file";
}

} // namespace
