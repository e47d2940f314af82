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
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tessaly::settings::IniFile;
using namespace tessaly::userprofiles;

// The profiles the catalogs of versions 2 and 3 added.
const std::vector<std::string> kAddedInVersion2 = { "MP4 Video (H.265/HEVC)", "MKV Video (H.265/HEVC)",
    "MP4 Video (AV1)", "MKV Video (AV1)", "WebM Video (VP9)", "MP4 Video (H.265/HEVC 10-bit)", "MKV Video (AV1 10-bit)",
    "Opus Audio", "OGG Audio (Opus)", "M4A Audio (AAC, high quality)", "HD MP4 2160p (H.265)" };
const std::vector<std::string> kAddedInVersion3 = { "Smart TV 4K (H.265, 3840×2160)",
    "Smart TV 1080p (H.264, 1920×1080)", "YouTube Full HD (H.264, 1920×1080)", "YouTube 4K (H.264, 3840×2160)",
    "Vertical Short Video (H.264, 1080×1920)", "Messaging Video (H.264, 854×480)", "iPhone 15 (H.265, 1920×1080)",
    "iPhone 15 (H.264, 1920×1080)", "iPad 10 (H.265, 1920×1080)", "iPad 10 (H.264, 1920×1080)",
    "Apple TV 4K (H.265, 3840×2160)", "Apple TV 4K (H.264, 1920×1080)", "Galaxy S24 (H.265, 1920×1080)",
    "Galaxy S24 (H.264, 1920×1080)", "Galaxy Tab S9 (H.265, 1920×1080)", "Galaxy Tab S9 (H.264, 1920×1080)",
    "Pixel 8 (H.265, 1920×1080)", "Pixel 8 (H.264, 1920×1080)", "PlayStation 5 (H.265, 3840×2160)",
    "PlayStation 4 (H.264, 1920×1080)", "Xbox Series X and S (H.265, 3840×2160)", "Xbox One (H.264, 1920×1080)" };

std::vector<TFormat> ShippedCatalog()
{
    auto result = tessaly::profiles::LoadCatalog(
        fs::path(std::getenv("TESSALY_PROGRAM_DIR")) / std::string(tessaly::assets::kCatalogFile));
    EXPECT_TRUE(result.ok()) << result.error.describe();
    return result.profiles;
}

bool Holds(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The names of an older catalog: today's without what the later versions
// added.
std::vector<std::string> NamesOfVersion(int version, const std::vector<TFormat>& catalog)
{
    std::vector<std::string> names;
    for (const TFormat& profile : catalog) {
        if ((version < 2 && Holds(kAddedInVersion2, profile.Name))
            || (version < 3 && Holds(kAddedInVersion3, profile.Name)))
            continue;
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

// Every index of an older catalog names the same profile in today's, moved
// step by step or at once, and a user profile (behind the shipped ones)
// moves behind the new ones.
TEST(CatalogMigration, EveryOlderIndexNamesTheSameProfile)
{
    const std::vector<TFormat> catalog = ShippedCatalog();
    ASSERT_EQ(kCatalogVersion, 3);
    const struct {
        int version;
        std::size_t count;
    } older[] = { { 1, 133 }, { 2, 144 } };
    for (const auto& [version, count] : older) {
        SCOPED_TRACE("version " + std::to_string(version));
        const std::vector<std::string> old = NamesOfVersion(version, catalog);
        ASSERT_EQ(old.size(), count);
        const std::vector<std::string> next = NamesOfVersion(version + 1, catalog);
        for (int i = 0; i < static_cast<int>(old.size()); ++i) {
            const auto oneStep = static_cast<std::size_t>(MigratedIndex(i, GrowthToVersion(version + 1)));
            ASSERT_LT(oneStep, next.size());
            EXPECT_EQ(next[oneStep], old[static_cast<std::size_t>(i)]) << i;
            const auto today = static_cast<std::size_t>(MigratedIndexFrom(version, i));
            ASSERT_LT(today, catalog.size());
            EXPECT_EQ(catalog[today].Name, old[static_cast<std::size_t>(i)]) << i;
        }
        EXPECT_EQ(MigratedIndexFrom(version, static_cast<int>(count)), static_cast<int>(catalog.size()));
        EXPECT_EQ(MigratedIndexFrom(version, static_cast<int>(count) + 7), static_cast<int>(catalog.size()) + 7);
        EXPECT_EQ(MigratedIndexFrom(version, -1), -1);
    }
    EXPECT_EQ(MigratedIndexFrom(kCatalogVersion, 150), 150);
    EXPECT_TRUE(GrowthToVersion(4).empty());
}

// The newest table describes the catalog the build ships: each category
// holds what it held before plus what was added, so a profile left out of
// the table is caught.
TEST(CatalogMigration, TheNewestTableMatchesTheShippedCatalog)
{
    std::map<int, int> counts;
    for (const TFormat& profile : ShippedCatalog())
        ++counts[profile.categoryid];
    for (int version = 2; version <= kCatalogVersion; ++version) {
        const auto growth = GrowthToVersion(version);
        ASSERT_EQ(growth.size(), counts.size());
        for (const CategoryGrowth& category : growth) {
            int later = 0; // what the versions after this one added
            for (int after = version + 1; after <= kCatalogVersion; ++after)
                later += GrowthToVersion(after)[static_cast<std::size_t>(category.category - 1)].added;
            EXPECT_EQ(category.before + category.added + later, counts[category.category])
                << "version " << version << ", category " << category.category;
        }
    }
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

// Files as the earlier releases wrote them, the first without a catalog
// version, the second with version 2: the current profile, recent choices
// with an empty slot and a user profile among them, the last click of the
// chooser (a catalog index) or of the popup menu (a position in a group),
// and two user profiles on shipped bases.
TEST_F(CatalogMigrationFiles, FilesOfEarlierReleasesKeepTheirProfilesAndMoveOnce)
{
    const std::vector<TFormat> catalog = ShippedCatalog();
    const auto nameAt = [&catalog](int index) { return catalog[static_cast<std::size_t>(index)].Name; };
    const int firstUserProfile = static_cast<int>(catalog.size());
    for (const int version : { 1, 2 }) {
        for (const bool chooserClick : { true, false }) {
            SCOPED_TRACE("version " + std::to_string(version) + (chooserClick ? ", chooser" : ", popup menu"));
            const std::vector<std::string> old = NamesOfVersion(version, catalog);
            const int mp3 = OldIndexOf(old, "MP3 Audio");
            const int hd1080 = OldIndexOf(old, "HD MP4 1080p (H.264)");
            const int psp = OldIndexOf(old, "PSP (MPEG-4, 320×240)");
            const int firstDevice = OldIndexOf(old,
                std::find_if(catalog.begin(), catalog.end(), [](const TFormat& f) { return f.categoryid == 6; })->Name);
            const int lastShipped = static_cast<int>(old.size()) - 1;
            const std::string versionKey = version == 1 ? "" : "[Catalog]\nVersion=" + std::to_string(version) + "\n";
            const std::string lastClick
                = chooserClick ? "Root=Sony\nSubitem=" + std::to_string(psp) : "Root=ROOT3\nSubitem=1";
            std::ofstream(folder / "Setup.ini")
                << "[Setup]\nOutputDir=/home/me/Videos/\n[ProFiles]\nDefault=" << hd1080 << "\nRecent_1=" << hd1080
                << "\nRecent_2=" << mp3 << "\nRecent_3=-1\nRecent_4=" << old.size() << "\nRecent_5=0\n"
                << "[LastClick]\n"
                << lastClick << "\n"
                << versionKey;
            std::ofstream(folder / "User.ini")
                << versionKey << "[Save_1]\nIndex=" << firstDevice << "\nName=My phone\n[Save_2]\nIndex=" << lastShipped
                << "\nName=My other\n[Save_3]\nIndex=-1\n";

            MigrateCatalogIndexes(Setup(), User());

            EXPECT_EQ(nameAt(Setup().ReadInteger("ProFiles", "Default", -9)), "HD MP4 1080p (H.264)");
            EXPECT_EQ(nameAt(Setup().ReadInteger("ProFiles", "Recent_1", -9)), "HD MP4 1080p (H.264)");
            EXPECT_EQ(nameAt(Setup().ReadInteger("ProFiles", "Recent_2", -9)), "MP3 Audio");
            EXPECT_EQ(Setup().ReadInteger("ProFiles", "Recent_3", -9), -1);
            EXPECT_EQ(Setup().ReadInteger("ProFiles", "Recent_4", -9), firstUserProfile);
            EXPECT_EQ(Setup().ReadInteger("ProFiles", "Recent_5", -9), 0);
            EXPECT_EQ(Setup().ReadInteger("ProFiles", "Recent_6", -9), -9); // never written, not made up
            if (chooserClick) {
                EXPECT_EQ(Setup().ReadString("LastClick", "Root", ""), "Sony");
                EXPECT_EQ(nameAt(Setup().ReadInteger("LastClick", "Subitem", -9)), "PSP (MPEG-4, 320×240)");
            } else {
                // The group and position in it do not move: the new profiles
                // come after the older ones of their category.
                EXPECT_EQ(Setup().ReadString("LastClick", "Root", ""), "ROOT3");
                EXPECT_EQ(Setup().ReadInteger("LastClick", "Subitem", -9), 1);
            }
            EXPECT_EQ(Setup().ReadString("Setup", "OutputDir", ""), "/home/me/Videos/");
            EXPECT_EQ(nameAt(User().ReadInteger("Save_1", "Index", -9)), old[static_cast<std::size_t>(firstDevice)]);
            EXPECT_EQ(nameAt(User().ReadInteger("Save_2", "Index", -9)), old.back());
            EXPECT_EQ(User().ReadString("Save_1", "Name", ""), "My phone");
            EXPECT_EQ(User().ReadInteger("Save_3", "Index", -9), -1);
            EXPECT_EQ(Setup().ReadInteger("Catalog", "Version", 0), kCatalogVersion);
            EXPECT_EQ(User().ReadInteger("Catalog", "Version", 0), kCatalogVersion);

            // A second start changes nothing.
            const int movedDefault = Setup().ReadInteger("ProFiles", "Default", -9);
            const int movedClick = Setup().ReadInteger("LastClick", "Subitem", -9);
            const int movedBase = User().ReadInteger("Save_1", "Index", -9);
            MigrateCatalogIndexes(Setup(), User());
            EXPECT_EQ(Setup().ReadInteger("ProFiles", "Default", -9), movedDefault);
            EXPECT_EQ(Setup().ReadInteger("LastClick", "Subitem", -9), movedClick);
            EXPECT_EQ(User().ReadInteger("Save_1", "Index", -9), movedBase);
        }
    }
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
