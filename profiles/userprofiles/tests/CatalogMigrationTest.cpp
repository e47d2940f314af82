// Settings files written for the catalog of the previous release name the
// same profiles once their indexes are moved, and are moved once only.

#include "CatalogMigration.h"
#include "IniFile.h"
#include "ProfileCatalog.h"
#include "UserProfiles.h"
#include "tessaly/common/AssetPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tessaly::settings::IniFile;
using namespace tessaly::userprofiles;

// The profiles the catalog of version 2 added.
const std::vector<std::string> kAddedInVersion2 = { "MP4 Video (H.265/HEVC)", "MKV Video (H.265/HEVC)",
    "MP4 Video (AV1)", "MKV Video (AV1)", "WebM Video (VP9)", "MP4 Video (H.265/HEVC 10-bit)", "MKV Video (AV1 10-bit)",
    "Opus Audio", "OGG Audio (Opus)", "M4A Audio (AAC, high quality)", "HD MP4 2160p (H.265)" };

std::vector<TFormat> ShippedCatalog()
{
    auto result = tessaly::profiles::LoadCatalog(
        fs::path(std::getenv("TESSALY_PROGRAM_DIR")) / std::string(tessaly::assets::kCatalogFile));
    EXPECT_TRUE(result.ok()) << result.error.describe();
    return result.profiles;
}

// The catalog of version 1: today's without what version 2 added.
std::vector<std::string> Version1Names(const std::vector<TFormat>& catalog)
{
    std::vector<std::string> names;
    for (const TFormat& profile : catalog) {
        if (std::find(kAddedInVersion2.begin(), kAddedInVersion2.end(), profile.Name) == kAddedInVersion2.end())
            names.push_back(profile.Name);
    }
    return names;
}

int OldIndexOf(const std::vector<std::string>& names, const std::string& name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    EXPECT_NE(found, names.end()) << name;
    return static_cast<int>(found - names.begin());
}

// Every index of the older catalog names the same profile in the newer, and
// a user profile (behind the shipped ones) moves behind the new ones.
TEST(CatalogMigration, EveryOlderIndexNamesTheSameProfile)
{
    const std::vector<TFormat> catalog = ShippedCatalog();
    const std::vector<std::string> old = Version1Names(catalog);
    ASSERT_EQ(old.size(), 133u);
    ASSERT_EQ(catalog.size(), old.size() + kAddedInVersion2.size());
    const auto growth = GrowthToVersion2();
    for (int i = 0; i < static_cast<int>(old.size()); ++i) {
        const int moved = MigratedIndex(i, growth);
        ASSERT_LT(moved, static_cast<int>(catalog.size()));
        EXPECT_EQ(catalog[static_cast<std::size_t>(moved)].Name, old[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(MigratedIndex(133, growth), 144);
    EXPECT_EQ(MigratedIndex(140, growth), 151);
    EXPECT_EQ(MigratedIndex(-1, growth), -1);
}

class CatalogMigrationFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* root = std::getenv("TESSALY_TEST_TMP");
        folder = fs::path(root ? root : fs::temp_directory_path().string()) / "catalog-migration"
            / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    IniFile Setup() const { return IniFile(folder / "Setup.ini"); }
    IniFile User() const { return IniFile(folder / "User.ini"); }

    fs::path folder;
};

// Files as today's release writes them: the current profile, recent
// choices with an empty slot and a user profile among them, the last
// click, and two user profiles on shipped bases.
TEST_F(CatalogMigrationFiles, FilesWrittenTodayKeepTheirProfilesAndMoveOnce)
{
    const std::vector<TFormat> catalog = ShippedCatalog();
    const std::vector<std::string> old = Version1Names(catalog);
    const int mp3 = OldIndexOf(old, "MP3 Audio");
    const int hd1080 = OldIndexOf(old, "HD MP4 1080p (H.264)");
    const int firstDevice = OldIndexOf(old,
        catalog[static_cast<std::size_t>(
                    std::find_if(catalog.begin(), catalog.end(), [](const TFormat& f) { return f.categoryid == 6; })
                    - catalog.begin())]
            .Name);
    const int lastShipped = static_cast<int>(old.size()) - 1;
    std::ofstream(folder / "Setup.ini") << "[Setup]\nOutputDir=/home/me/Videos/\n[ProFiles]\nDefault=" << hd1080
                                        << "\nRecent_1=" << hd1080 << "\nRecent_2=" << mp3
                                        << "\nRecent_3=-1\nRecent_4=133\nRecent_5=0\n"
                                           "[LastClick]\nRoot=ROOT3\nSubitem=1\n";
    std::ofstream(folder / "User.ini") << "[Save_1]\nIndex=" << firstDevice
                                       << "\nName=My phone\n[Save_2]\nIndex=" << lastShipped
                                       << "\nName=My other\n[Save_3]\nIndex=-1\n";

    MigrateCatalogIndexes(Setup(), User());

    const auto nameAt = [&catalog](int index) { return catalog[static_cast<std::size_t>(index)].Name; };
    EXPECT_EQ(nameAt(Setup().ReadInteger("ProFiles", "Default", -9)), "HD MP4 1080p (H.264)");
    EXPECT_EQ(nameAt(Setup().ReadInteger("ProFiles", "Recent_1", -9)), "HD MP4 1080p (H.264)");
    EXPECT_EQ(nameAt(Setup().ReadInteger("ProFiles", "Recent_2", -9)), "MP3 Audio");
    EXPECT_EQ(Setup().ReadInteger("ProFiles", "Recent_3", -9), -1);
    EXPECT_EQ(Setup().ReadInteger("ProFiles", "Recent_4", -9), 144); // the first user profile
    EXPECT_EQ(Setup().ReadInteger("ProFiles", "Recent_5", -9), 0);
    EXPECT_EQ(Setup().ReadInteger("ProFiles", "Recent_6", -9), -9); // never written, not made up
    // The group and position of the last click do not move: the new
    // profiles come after the older ones of their category.
    EXPECT_EQ(Setup().ReadString("LastClick", "Root", ""), "ROOT3");
    EXPECT_EQ(Setup().ReadInteger("LastClick", "Subitem", -9), 1);
    EXPECT_EQ(Setup().ReadString("Setup", "OutputDir", ""), "/home/me/Videos/");
    EXPECT_EQ(nameAt(User().ReadInteger("Save_1", "Index", -9)), old[static_cast<std::size_t>(firstDevice)]);
    EXPECT_EQ(nameAt(User().ReadInteger("Save_2", "Index", -9)), old.back());
    EXPECT_EQ(User().ReadString("Save_1", "Name", ""), "My phone");
    EXPECT_EQ(User().ReadInteger("Save_3", "Index", -9), -1);
    EXPECT_EQ(Setup().ReadInteger("Catalog", "Version", 0), kCatalogVersion);
    EXPECT_EQ(User().ReadInteger("Catalog", "Version", 0), kCatalogVersion);

    // A second start changes nothing.
    const int movedDefault = Setup().ReadInteger("ProFiles", "Default", -9);
    const int movedBase = User().ReadInteger("Save_1", "Index", -9);
    MigrateCatalogIndexes(Setup(), User());
    EXPECT_EQ(Setup().ReadInteger("ProFiles", "Default", -9), movedDefault);
    EXPECT_EQ(User().ReadInteger("Save_1", "Index", -9), movedBase);
}

// A first start has nothing to move: Setup.ini is made with the version,
// so the indexes written into it later are taken as today's; User.ini is
// made only by a save, which records the version with the slots.
TEST_F(CatalogMigrationFiles, AFirstStartMovesNothingLater)
{
    MigrateCatalogIndexes(Setup(), User());
    EXPECT_EQ(Setup().ReadInteger("Catalog", "Version", 0), kCatalogVersion);
    EXPECT_FALSE(fs::exists(folder / "User.ini"));
    Setup().WriteInteger("ProFiles", "Default", 20);
    std::vector<TFormat> catalog = ShippedCatalog();
    UserProfiles saved;
    saved.LoadUserProfiles(catalog, tessaly::profiles::CatalogCountOf(catalog), User());
    TTree task;
    task.ProfileIndex = 20;
    ASSERT_GE(saved.Save(task, "Mine", catalog, User()), 0);
    MigrateCatalogIndexes(Setup(), User());
    EXPECT_EQ(Setup().ReadInteger("ProFiles", "Default", -9), 20);
    EXPECT_EQ(User().ReadInteger("Save_1", "Index", -9), 20);
}

} // namespace
