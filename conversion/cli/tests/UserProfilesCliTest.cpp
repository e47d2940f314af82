// The profiles a user saved in the program, through tessaly-convert: listed
// after the shipped ones and taken by name.

#include "ConvertCommand.h"
#include "MediaFixtures.h"
#include "ProfileCatalog.h"
#include "ProgramFolder.h"
#include "UserProfiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace tessaly;

// A program folder of the built catalog and engine, with one user profile
// saved from a task of the first video profile at 640 x 480.
class UserProfilesCli : public ::testing::Test {
protected:
    // Links the built catalog and engine into a fresh folder, so the user profile is saved there
    // and the built program folder is not written to. A fatal failure in here keeps the test body
    // from running.
    void SetUp() override
    {
        folder = tessaly::testing::freshTestFolder("cli-user-profiles");
        const fs::path built = std::getenv("TESSALY_PROGRAM_DIR");
        fs::create_symlink(built / "format.dat", folder / "format.dat");
        fs::create_directory_symlink(built / "LibAV", folder / "LibAV");

        std::vector<TFormat> catalog = profiles::LoadCatalog(folder / "format.dat").profiles;
        // Taken before the user profiles are loaded and saved, so it counts the shipped ones only.
        shippedCount = catalog.size();
        // The loop ends at the first match, as baseIndex is then no longer negative.
        for (std::size_t i = 0; i < catalog.size() && baseIndex < 0; ++i)
            if (catalog[i].Width > 0 && catalog[i].Extension == ".mp4")
                baseIndex = static_cast<int>(i);
        ASSERT_GE(baseIndex, 0);
        userprofiles::UserProfiles saved;
        const settings::IniFile userIni(settings::ProgramFolder(folder).userIni());
        // Uses the same catalog and settings file as the Save below.
        saved.LoadUserProfiles(catalog, profiles::CatalogCountOf(catalog), userIni);
        TTree task;
        task.ProfileIndex = baseIndex;
        task.TargetWidth = 640;
        task.TargetHeight = 480;
        task.VideoBitRate = 400'000;
        task.FrameRate = 29.97;
        task.SampleRate = 44100;
        task.AudioBitRate = 96'000;
        task.Channels = 2;
        task.Volume = -1;
        ASSERT_GE(saved.Save(task, "Small phone", catalog, userIni), 0);
    }

    // Runs a command line in this process instead of starting the program. RunRequest is handed
    // only the folder, so the saved profile has to be found from there.
    int Run(const std::vector<std::string>& arguments, std::string& out)
    {
        const auto parsed = cli::ParseArguments(arguments);
        EXPECT_TRUE(parsed.request) << parsed.error;
        // Arguments that do not parse are already recorded as a failure; -1 keeps the missing
        // request from being used.
        if (!parsed.request)
            return -1;
        std::ostringstream output, errors;
        const int status = cli::RunRequest(*parsed.request, { folder, false }, output, errors);
        // Error text is put after the normal output, so any message would also break a test that
        // looks at the end of the text.
        out = output.str() + errors.str();
        return status;
    }

    fs::path folder;
    // Also the index of the first user profile, since the list counts from zero.
    std::size_t shippedCount = 0;
    int baseIndex = -1;
};

TEST_F(UserProfilesCli, UserProfilesAreListedAfterTheShippedOnes)
{
    std::string out;
    ASSERT_EQ(Run({ "--list-profiles" }, out), 0) << out;
    // Index, category, name, container, codecs, size.
    const std::string userLine
        = std::to_string(shippedCount) + "\tUser Profiles\tSmall phone\tmp4\tH264\tAAC\t640x480\n";
    EXPECT_NE(out.find(userLine), std::string::npos) << out;
    // The line must be the very last, not merely present: nothing may follow the one user profile.
    EXPECT_EQ(out.substr(out.size() - userLine.size()), userLine);
}

TEST_F(UserProfilesCli, ProfileTakesAUserProfileByName)
{
    const fs::path source = folder / "clip.mp4";
    std::string error;
    ASSERT_TRUE(tessaly::testing::writeFixture(tessaly::testing::standardFixture("mp4"), source, error)) << error;
    std::string out;
    // A dry run is enough, as the saved values show in the plan: 640 and 480 as the scale, 400'000
    // as 400k.
    ASSERT_EQ(Run({ "--dry-run", "--profile", "Small phone", "-o", folder.string(), source.string() }, out), 0) << out;
    EXPECT_NE(out.find("scale=640:480"), std::string::npos) << out;
    EXPECT_NE(out.find("-r 29.97"), std::string::npos) << out;
    EXPECT_NE(out.find("-b:v 400k"), std::string::npos) << out;
}

} // namespace
