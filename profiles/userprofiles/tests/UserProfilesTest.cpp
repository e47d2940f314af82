/*
 * Runs the user profiles through save and restart against a real User.ini in a temporary folder.
 * Each test loads a two-entry shipped catalog through Restart, saves tasks or writes the file by
 * hand, then checks the returned indexes, the catalog entries or the text on disk. A restart is
 * played by a new UserProfiles with a new catalog, so what it knows of earlier saves can only come
 * from the file. Catalog indexes run through all the tests: 0 and 1 are shipped, and user profiles
 * start at 2.
 */
#include "UserProfiles.h"

#include "ListedSource.h"
#include "TestProfile.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tessaly::userprofiles {
namespace {

namespace fs = std::filesystem;
using settings::IniFile;

// Two shipped profiles: a video one and an audio one.
std::vector<TFormat> ShippedCatalog()
{
    const TFormat mp4 = testing::TestProfile(".mp4")
                            .Id(7)
                            .Icon("MP4")
                            .Category(1)
                            .Name("MP4 Video")
                            .Description("H.264 video in MP4")
                            .SizeChoices("1280*720,640*480")
                            .VideoRateChoices("1000 kbps,2000 kbps", "25 fps,29.97 fps")
                            .AudioRateChoices("128 kbps", "44100 Hz", "2 Channels Stereo")
                            .VideoEncoders("libx264", "")
                            .Size(1280, 720)
                            .VideoRates(1'000'000, 25);
    const TFormat mp3 = testing::TestProfile(".mp3").Icon("MP3").Category(2).Name("MP3 Audio");
    // The order fixes the indexes the tests rely on: MP4 is 0 and MP3 is 1.
    return { mp4, mp3 };
}

// A task shown with the MP4 profile, then changed in the panel.
TTree TunedTask()
{
    TTree task = testing::ListedSourceRecord({ .path = "/videos/a.mkv" }, 1);
    // Save takes the base from this index, not from ProfileName, so 0 makes the MP4 entry the
    // base.
    task.ProfileIndex = 0;
    task.ProfileName = "MP4 Video";
    // The size, bit rate and frame rate differ from the base's 1280x720, 1,000,000 and 25, so a
    // save that merely copied the base would show.
    task.TargetWidth = 640;
    task.TargetHeight = 480;
    task.VideoBitRate = 2'000'000;
    task.FrameRate = 29.97;
    task.SampleRate = 44100;
    task.AudioBitRate = 128'000;
    task.Channels = 2;
    task.VideoEncoder = "libx264";
    task.AudioEncoder = "Smart Fit";
    task.NormIndex = 1;
    task.Formate = 3;
    return task;
}

// Gives each test a folder named after it, so that no test reads the slots another one wrote.
class UserProfilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* root = std::getenv("TESSALY_TEST_TMP");
        folder = fs::path(root ? root : fs::temp_directory_path().string()) / "user-profiles"
            / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Cleared before the test as well as after it: a run that broke off before TearDown leaves
        // a User.ini whose slots would load as extra profiles and shift the expected indexes.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    IniFile UserIni() const { return IniFile(folder / "User.ini"); }
    // The raw text of User.ini, for checks on key order and number format that reading through
    // IniFile would hide. A file that does not exist gives an empty text.
    std::string Contents() const
    {
        std::ifstream in(folder / "User.ini", std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    // A program start: the shipped catalog and the user profiles behind it.
    std::vector<TFormat> Restart(UserProfiles& profiles) const
    {
        std::vector<TFormat> catalog = ShippedCatalog();
        // The count passed is the index of the last shipped profile, not the number of profiles: 1
        // for two entries. With 2, the first user profile would be taken for a shipped one.
        profiles.LoadUserProfiles(catalog, 1, UserIni());
        return catalog;
    }

    fs::path folder;
};

TEST_F(UserProfilesTest, TheSavedProfileIsTheBaseWithTheTasksValuesAndComesBackAfterARestart)
{
    UserProfiles profiles;
    std::vector<TFormat> catalog = Restart(profiles);
    TTree task = TunedTask();
    task.VideoBitRate = 5'000'000'000; // beyond 32 bits: the catalog keeps it whole
    const int index = profiles.Save(task, "My phone", catalog, UserIni());

    ASSERT_EQ(index, 2);
    ASSERT_EQ(catalog.size(), 3u);
    TFormat expected = ShippedCatalog()[0];
    expected.Name = "My phone";
    expected.categoryid = 14;
    expected.Width = 640;
    expected.Height = 480;
    expected.Video_Bitrate = 5'000'000'000;
    expected.Frame_Rate = 29.97;
    expected.Sample_Rate = 44100;
    expected.Audio_Bitrate = 128'000;
    expected.Channels = 2;
    // TunedTask does not set these three; the saved profile must carry 0 here, not the -1 of an
    // empty slot.
    expected.Interpolation = expected.ResizeStyle = expected.Zoom = 0;
    expected.VideoEncoder = "libx264";
    expected.AudioEncoder = "Smart Fit";
    expected.Norm = 1;
    expected.Formate = 3;
    EXPECT_EQ(catalog[2], expected);
    // Index 2 less the last shipped index 1, less 1, is entry 0 of the recorded bases, which holds
    // the MP4 index 0.
    EXPECT_EQ(profiles.ShippedBaseOf(2), 0);

    UserProfiles restarted;
    const std::vector<TFormat> reloaded = Restart(restarted);
    ASSERT_EQ(reloaded.size(), 3u);
    // 5,000,000,000 less 2^32 (4,294,967,296) leaves 705,032,704, the rate expected after the
    // restart.
    expected.Video_Bitrate = static_cast<std::int32_t>(task.VideoBitRate); // the file holds 32 bits
    EXPECT_EQ(reloaded[2], expected);
    EXPECT_EQ(restarted.SlotProfiles(), std::vector<int> { 2 });
}

// A profile saved in the quality mode brings its quality back, and a task
// that takes it converts at that quality.
TEST_F(UserProfilesTest, AQualityIsSavedAndComesBack)
{
    UserProfiles profiles;
    std::vector<TFormat> catalog = Restart(profiles);
    TTree task = TunedTask();
    task.VideoQuality = 22;
    const int index = profiles.Save(task, "Good quality", catalog, UserIni());
    ASSERT_EQ(index, 2);
    EXPECT_EQ(catalog[2].Video_Quality, 22);
    EXPECT_EQ(catalog[0].Video_Quality, -1) << "the base keeps its bit rate";

    UserProfiles restarted;
    const std::vector<TFormat> reloaded = Restart(restarted);
    ASSERT_EQ(reloaded.size(), 3u);
    EXPECT_EQ(reloaded[2].Video_Quality, 22);
}

TEST_F(UserProfilesTest, TwentyOccupiedSlotsDropTheOldest)
{
    UserProfiles profiles;
    std::vector<TFormat> catalog = Restart(profiles);
    // One save more than there are slots: P1 is pushed out when P21 goes in front.
    for (int n = 1; n <= 21; ++n)
        profiles.Save(TunedTask(), "P" + std::to_string(n), catalog, UserIni());

    const std::vector<UserSlot> slots = ReadSlots(UserIni());
    ASSERT_EQ(slots.size(), 20u);
    EXPECT_EQ(slots.front().Name, "P21");
    EXPECT_EQ(slots.back().Name, "P2");
    // The line end belongs to the search: without it, Name=P10 to Name=P19 would match too.
    EXPECT_EQ(Contents().find("Name=P1\n"), std::string::npos);
    EXPECT_EQ(Contents().find("[Save_21]"), std::string::npos);

    // The menu lists the slots newest first, each with its own catalog entry.
    const std::vector<int> listed = profiles.SlotProfiles();
    // The catalog is not trimmed along with the slots: P1 stays at index 2 for this run, but the
    // list runs from 22 (P21) down to 3 (P2).
    ASSERT_EQ(listed.size(), 20u);
    EXPECT_EQ(catalog[static_cast<std::size_t>(listed.front())].Name, "P21");
    EXPECT_EQ(catalog[static_cast<std::size_t>(listed.back())].Name, "P2");
}

TEST_F(UserProfilesTest, EveryProfileKeepsItsCatalogIndexAtTheNextStart)
{
    UserProfiles profiles;
    std::vector<TFormat> catalog = Restart(profiles);
    profiles.Save(TunedTask(), "Old", catalog, UserIni());
    UserProfiles second;
    catalog = Restart(second);
    second.Save(TunedTask(), "Middle", catalog, UserIni());
    second.Save(TunedTask(), "New", catalog, UserIni());

    UserProfiles third;
    const std::vector<TFormat> reloaded = Restart(third);
    ASSERT_EQ(reloaded.size(), catalog.size());
    for (std::size_t i = 0; i < catalog.size(); ++i)
        EXPECT_EQ(reloaded[i].Name, catalog[i].Name) << i;
    // The file holds New, Middle, Old in slots 1 to 3. Loading from the last slot up puts Old at
    // 2, Middle at 3 and New at 4, the indexes the saves gave them.
    EXPECT_EQ(third.SlotProfiles(), (std::vector<int> { 4, 3, 2 }));
}

TEST_F(UserProfilesTest, EmptySlotsMovedDownKeepEveryKeyAndTheEmptyNameIsAName)
{
    UserProfiles profiles;
    std::vector<TFormat> catalog = Restart(profiles);
    // A slot counts as occupied by its Index alone, so an empty name must not make it look empty.
    ASSERT_EQ(profiles.Save(TunedTask(), "", catalog, UserIni()), 2);
    EXPECT_EQ(catalog[2].Name, "");
    const std::string text = Contents();
    EXPECT_NE(text.find("[Save_1]\nIndex=0\nName=\ncategoryid=14\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Save_20]\nIndex=-1\nName=\ncategoryid=-1\nWidth=-1\n"), std::string::npos) << text;

    UserProfiles restarted;
    const std::vector<TFormat> reloaded = Restart(restarted);
    ASSERT_EQ(reloaded.size(), 3u);
    EXPECT_EQ(reloaded[2].Name, "");
}

TEST_F(UserProfilesTest, AUserProfileOfAUserProfileStoresItsShippedBase)
{
    UserProfiles profiles;
    std::vector<TFormat> catalog = Restart(profiles);
    TTree task = TunedTask();
    // The task now stands on user profile 2. The second save has to resolve that to 0: an Index of
    // 2 in the file would lie past the last shipped profile and load without a base.
    task.ProfileIndex = profiles.Save(task, "First", catalog, UserIni());
    ASSERT_EQ(task.ProfileIndex, 2);
    ASSERT_EQ(profiles.Save(task, "Second", catalog, UserIni()), 3);
    EXPECT_EQ(profiles.ShippedBaseOf(3), 0);
    EXPECT_EQ(ReadSlots(UserIni()).front().Index, 0);

    UserProfiles restarted;
    const std::vector<TFormat> reloaded = Restart(restarted);
    ASSERT_EQ(reloaded.size(), 4u);
    EXPECT_EQ(reloaded[3].Name, "Second");
    // Extension, icon and resolution list are not slot fields, so after a restart they can only
    // come from the shipped base.
    EXPECT_EQ(reloaded[3].Extension, ".mp4");
    EXPECT_EQ(reloaded[3].Icon, "MP4");
    EXPECT_EQ(reloaded[3].Resolutions, ShippedCatalog()[0].Resolutions);
    EXPECT_EQ(restarted.ShippedBaseOf(3), 0);
}

TEST_F(UserProfilesTest, ATaskWithoutAProfileSavesNothing)
{
    UserProfiles profiles;
    std::vector<TFormat> catalog = Restart(profiles);
    TTree task = TunedTask();
    task.ProfileIndex = -1;
    EXPECT_EQ(profiles.Save(task, "None", catalog, UserIni()), -1);
    EXPECT_EQ(catalog.size(), 2u);
    // The base is checked before anything is written, so the file is not even created.
    EXPECT_FALSE(fs::exists(folder / "User.ini"));
}

TEST_F(UserProfilesTest, SlotsOutsideTheShippedCatalogLoadWithoutABase)
{
    // Index 9 is occupied but past the last shipped index 1; slot 2 is skipped for its -1 in spite
    // of its name; slot 3 has a valid base and a decimal comma. Slot 3 loads first and gets 2,
    // slot 1 gets 3.
    std::ofstream(folder / "User.ini") << "[Save_1]\nIndex=9\nName=Lost\ncategoryid=14\nWidth=320\n"
                                          "[Save_2]\nIndex=-1\nName=Empty\n"
                                          "[Save_3]\nIndex=1\nName=Song\nFrame_Rate=29,97\n";
    UserProfiles profiles;
    const std::vector<TFormat> catalog = Restart(profiles);
    ASSERT_EQ(catalog.size(), 4u);
    EXPECT_EQ(catalog[3].Name, "Lost");
    EXPECT_EQ(catalog[3].Extension, "");
    EXPECT_EQ(catalog[3].Width, 320);
    EXPECT_EQ(profiles.ShippedBaseOf(3), -1);
    EXPECT_EQ(catalog[2].Extension, ".mp3");
    EXPECT_EQ(catalog[2].Frame_Rate, 29.97);
    EXPECT_EQ(profiles.SlotProfiles(), (std::vector<int> { 3, 2 }));
}

TEST_F(UserProfilesTest, AFrameRateOf29_97SurvivesLaterSavesAndADecimalCommaLocale)
{
    UserProfiles profiles;
    std::vector<TFormat> catalog = Restart(profiles);
    profiles.Save(TunedTask(), "NTSC", catalog, UserIni());
    TTree other = TunedTask();
    other.FrameRate = 25;
    profiles.Save(other, "PAL", catalog, UserIni());
    profiles.Save(other, "PAL again", catalog, UserIni());
    // Two later saves have moved NTSC to slot 3, so its rate has been read and written again twice
    // by now.
    EXPECT_NE(Contents().find("[Save_3]\nIndex=0\nName=NTSC\n"), std::string::npos);
    EXPECT_NE(Contents().find("Frame_Rate=29.97\n"), std::string::npos);

    // The child reports only through its exit code: 0 needs the locale set, five catalog entries
    // (two shipped, three saved) with NTSC at index 2 and its rate intact, and no comma written by
    // the new save. Without the locale only this part is skipped; the checks above have already
    // run.
    const char* localeFolder = std::getenv("TESSALY_TEST_LOCALES");
    if (!localeFolder || !fs::exists(fs::path(localeFolder) / "de_DE.UTF-8"))
        GTEST_SKIP() << "no decimal-comma locale available";
    // In a child process, so the locale does not leak into other tests.
    EXPECT_EXIT(
        {
            ::setenv("LOCPATH", localeFolder, 1);
            const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
            UserProfiles restarted;
            std::vector<TFormat> reloaded = Restart(restarted);
            const bool read = reloaded.size() == 5 && reloaded[2].Name == "NTSC" && reloaded[2].Frame_Rate == 29.97;
            // A save under this locale still writes a point.
            restarted.Save(TunedTask(), "Komma", reloaded, UserIni());
            const bool written = Contents().find("Frame_Rate=29,97") == std::string::npos;
            std::_Exit(german && read && written ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace tessaly::userprofiles
