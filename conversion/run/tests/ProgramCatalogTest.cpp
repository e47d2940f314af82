// The profiles as both front ends offer them: the shipped ones, then the
// user's, with only the encoders the engine has, a user profile's too.

#include "ProgramCatalog.h"
#include "FakeMediaLookup.h"
#include "IniFile.h"
#include "ProgramFolder.h"
#include "UserProfiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace tessaly;

TEST(ProgramCatalog, UserProfilesFollowAndOfferOnlyTheEnginesEncoders)
{
    const char* root = std::getenv("TESSALY_TEST_TMP");
    const fs::path folder = fs::path(root ? root : fs::temp_directory_path().string()) / "run" / "ProgramCatalog";
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(CATALOG_FIXTURE, folder / "format.dat");
    const settings::ProgramFolder program(folder);

    // A profile saved with an encoder this engine lacks.
    std::vector<TFormat> shipped = profiles::LoadCatalog(program.formatDat()).profiles;
    int base = -1;
    for (std::size_t i = 0; i < shipped.size() && base < 0; ++i)
        if (shipped[i].Extension == ".mp4")
            base = static_cast<int>(i);
    ASSERT_GE(base, 0);
    const int shippedCount = static_cast<int>(shipped.size());
    userprofiles::UserProfiles saving;
    const settings::IniFile userIni(program.userIni());
    saving.LoadUserProfiles(shipped, profiles::CatalogCountOf(shipped), userIni);
    TTree task;
    task.ProfileIndex = base;
    task.VideoEncoder = "LIBNOTHING";
    task.AudioEncoder = "aac";
    ASSERT_GE(saving.Save(task, "Mine", shipped, userIni), 0);

    userprofiles::UserProfiles users;
    const run::ProgramCatalog prepared = run::PrepareCatalog(program, users, FakeMediaLookup(false, 1));
    ASSERT_TRUE(prepared.catalog.ok()) << prepared.catalog.error.describe();
    const std::vector<TFormat>& catalog = prepared.catalog.profiles;
    ASSERT_EQ(catalog.size(), static_cast<std::size_t>(shippedCount) + 1);
    EXPECT_EQ(prepared.catalogCount, shippedCount - 1);
    EXPECT_EQ(catalog.back().Name, "Mine");
    EXPECT_EQ(catalog.back().VideoEnclist, catalog[static_cast<std::size_t>(base)].VideoEnclist);
    EXPECT_EQ(catalog.back().VideoEncoder, "libx264");
    EXPECT_EQ(users.ShippedBaseOf(shippedCount), base);

    // Unchecked, the same profiles with the encoder lists as saved.
    userprofiles::UserProfiles uncheckedUsers;
    const run::ProgramCatalog unchecked = run::PrepareCatalogUnchecked(program, uncheckedUsers);
    ASSERT_EQ(unchecked.catalog.profiles.size(), catalog.size());
    EXPECT_EQ(unchecked.catalogCount, prepared.catalogCount);
    EXPECT_EQ(unchecked.catalog.profiles.back().VideoEncoder, "LIBNOTHING");

    // No catalog: the error, nothing else read.
    fs::remove(folder / "format.dat");
    EXPECT_FALSE(run::PrepareCatalog(program, users, FakeMediaLookup(false, 1)).catalog.ok());
    fs::remove_all(folder);
}

} // namespace
