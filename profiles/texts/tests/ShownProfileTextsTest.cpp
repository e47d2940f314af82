// Shipped profiles are shown in the user's language, user profiles as the
// user named them; task rows translate only a shipped profile's name.

#include "ShownProfileTexts.h"

#include "TestProfile.h"
#include "UserProfileSlots.h"
#include "language/UiLanguage.h"

#include <gtest/gtest.h>

namespace {

using tessaly::testing::TestProfile;
using tessaly::userprofiles::kUserCategory;

// Captions and descriptions in their stored English form, each paired with the German text
// expected from the translation.
constexpr const char* kVertical = "Vertical Short Video (H.264, 1080×1920)";
constexpr const char* kVerticalGerman = "Hochkant-Kurzvideo (H.264, 1080×1920)";
constexpr const char* kMp4Description
    = "MPEG-4 file with H.264 video and AAC audio. Plays almost everywhere: computers, phones, tablets and TVs.";
constexpr const char* kMp4DescriptionGerman
    = "MPEG-4-Datei mit H.264-Video und AAC-Audio. Läuft fast überall: Computer, Handys, Tablets und Fernseher.";

// Each test runs with German installed, and the member keeps that object alive through the test
// body. A failed Install is fatal in SetUp, so the body is not run without a translation.
class ShownProfileTexts : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(german_.Install(TESSALY_PROGRAM_FOLDER, "de")); }

private:
    tessaly::platform::InstalledLanguage german_;
};

// Only the category separates the first two rows: the same caption is translated for category 5
// and left alone for kUserCategory, while the description is German in both.
TEST_F(ShownProfileTexts, ShippedProfilesInTheLanguageUserProfilesAsNamed)
{
    // The fitted row covers a note without a base text: 1,572,864 bytes are 1.5 times 1,048,576,
    // stored as "1.5 MB" and shown with a decimal comma in German. The last two rows have texts
    // without a translation, which must come back unchanged.
    const struct {
        const char* what;
        TFormat profile;
        const char* name;
        std::string description;
    } cases[] = {
        { "shipped", TestProfile(".mp4").Category(5).Name(kVertical).Description(kMp4Description), kVerticalGerman,
            kMp4DescriptionGerman },
        // A user may name a profile as a shipped one is named: it stays his.
        { "user's, named as a shipped one",
            TestProfile(".mp4").Category(kUserCategory).Name(kVertical).Description(kMp4Description), kVertical,
            kMp4DescriptionGerman },
        // The shipped base's description with the note of the profile's
        // mode, as a saved profile gets it: both in the language.
        { "user's, constant quality",
            TestProfile(".mp4")
                .Category(kUserCategory)
                .Name("Mine")
                .Quality(22)
                .Description(std::string(kMp4Description) + " Constant quality CRF 22."),
            "Mine", std::string(kMp4DescriptionGerman) + " Konstante Qualität CRF 22." },
        { "user's, fitted, on a base without description",
            TestProfile(".mp4")
                .Category(kUserCategory)
                .Name("Mine")
                .FitSize(1'572'864)
                .Description("Fitted to 1.5 MB in two passes."),
            "Mine", "Auf 1,5 MB angepasst, in zwei Durchgängen." },
        { "user's, own text", TestProfile(".mp4").Category(kUserCategory).Name("Mine").Description("My. Own text."),
            "Mine", "My. Own text." },
        { "shipped, unknown to the translation",
            TestProfile(".mp4").Category(1).Name("Not shipped").Description("Nor this."), "Not shipped", "Nor this." },
    };
    for (const auto& c : cases) {
        // toStdString() gives UTF-8, so the × and ä in the literals above must be UTF-8 too for
        // the comparison to hold.
        EXPECT_EQ(tessaly::profiles::ShownName(c.profile).toStdString(), c.name) << c.what;
        EXPECT_EQ(tessaly::profiles::ShownDescription(c.profile).toStdString(), c.description) << c.what;
    }
}

TEST_F(ShownProfileTexts, TaskRowsTranslateOnlyAShippedProfilesName)
{
    // Handed to the function as an argument, so the test does not depend on the length of the real
    // catalog. The limit is inclusive: 165 is still shipped, 166 is not.
    constexpr int kLastShipped = 165;
    // The same caption stands on both sides of the limit, so only the index can make the
    // difference. The row with -1 checks that a negative index is not taken for a shipped one.
    const struct {
        int profileIndex;
        const char* name;
        const char* shown;
    } cases[] = {
        { 0, kVertical, kVerticalGerman },
        { kLastShipped, kVertical, kVerticalGerman },
        { kLastShipped + 1, kVertical, kVertical }, // a user profile of that name
        { -1, "---", "---" },
    };
    for (const auto& c : cases) {
        TTree task;
        task.ProfileIndex = c.profileIndex;
        task.ProfileName = c.name;
        EXPECT_EQ(tessaly::profiles::ShownTaskProfileName(task, kLastShipped).toStdString(), c.shown) << c.profileIndex;
    }
}

} // namespace
