// The popup profile menu and the user profiles, as the user meets them in
// the started program.

#include "ProfileWindowsFixture.h"

#include "ChooserLayout.h"

namespace {

// Applies a profile to two tasks and follows it into the records, Setup.ini, the chooser and the
// recent group. Entry names are a letter and the catalog index: "P1" in a category group and "H1"
// in the recent group are both profile 1.
TEST_F(ProfileWindows, ChoosingAnEntryAppliesItAndUpdatesTheRecentGroupAndLastClick)
{
    const QModelIndex first = AddTask("/videos/a.mkv");
    const QModelIndex second = AddTask("/videos/b.mkv");
    // Adding a task selects it alone, so the first has to be added to the selection again.
    SelectAlso(first);
    QAction* avi = Entry(1, QStringLiteral("P1"));
    ASSERT_NE(avi, nullptr);
    EXPECT_EQ(avi->text(), QStringLiteral("AVI Video"));

    avi->trigger();

    for (const QModelIndex& row : { first, second }) {
        EXPECT_EQ(Record(row).ProfileIndex, kAvi);
        EXPECT_EQ(Record(row).OutputExt, ".avi");
    }
    // The last click is stored as the group and the zero-based place in it. "AVI Video" is second
    // in group 1, hence ROOT1 and 1.
    EXPECT_EQ(SetupIni().ReadString("LastClick", "Root", ""), "ROOT1");
    EXPECT_EQ(SetupIni().ReadInteger("LastClick", "Subitem", -1), 1);
    EXPECT_EQ(SetupIni().ReadInteger("ProFiles", "Recent_1", -1), kAvi);
    EXPECT_EQ(SetupIni().ReadInteger("ProFiles", "Default", -1), kAvi);
    EXPECT_EQ(Parts().Chooser.CurrentProfile, kAvi);
    EXPECT_EQ(Parts().Chooser.CurrentProfileName, QStringLiteral("AVI Video"));
    EXPECT_EQ(EntryNames(0).value(0), QStringLiteral("H1 AVI Video"));
    // The flag is set while the panel is being filled. Left set, it would mark later changes by
    // the user as the program's own.
    EXPECT_FALSE(Parts().PanelUpdating.IsSet());
    EXPECT_TRUE(Form1().Menu.ProfileSettings1->isEnabled());

    // The same profile again from the recent group.
    Entry(0, QStringLiteral("H1"))->trigger();
    // The click is recorded where it was made, group 0 and place 0, although the profile is the
    // same. The recent group must not list it twice.
    EXPECT_EQ(SetupIni().ReadString("LastClick", "Root", ""), "ROOT0");
    EXPECT_EQ(SetupIni().ReadInteger("LastClick", "Subitem", -1), 0);
    EXPECT_EQ(EntryNames(0), QStringList { QStringLiteral("H1 AVI Video") });
}

TEST_F(ProfileWindows, AVideoProfileForSongsOnlyChangesNothing)
{
    const QModelIndex song = AddTask("/music/a.flac", false);
    // An audio profile is applied first, so that there are known values in the record and in
    // Setup.ini for the refused choice to leave alone.
    Entry(2, QStringLiteral("P2"))->trigger();
    ASSERT_EQ(Record(song).ProfileIndex, kMp3);
    const QStringList recentBefore = EntryNames(0);

    Entry(1, QStringLiteral("P0"))->trigger();

    EXPECT_EQ(Record(song).ProfileIndex, kMp3);
    EXPECT_EQ(SetupIni().ReadString("LastClick", "Root", ""), "ROOT2");
    EXPECT_EQ(SetupIni().ReadInteger("ProFiles", "Recent_1", -1), kMp3);
    EXPECT_EQ(EntryNames(0), recentBefore);
}

TEST_F(ProfileWindows, TheMenuOpensFromTheToolsMenuTheListAndTheProfileButton)
{
    AddTask("/videos/a.mkv");
    for (QAction* item : { Form1().Menu.casdf1, Form1().TreePopup.ChangeProfile1 }) {
        // trigger() does nothing on a disabled action, and click() nothing on a disabled button,
        // so each is enabled by hand. The menu is hidden after each round, so that the next check
        // can't pass on the previous opening.
        item->setEnabled(true);
        item->trigger();
        EXPECT_TRUE(Parts().ProfilesPopup.PROMenu.isVisible()) << item->objectName().toStdString();
        Parts().ProfilesPopup.PROMenu.hide();
    }
    Form1().Button_profile.setEnabled(true);
    Form1().Button_profile.click();
    EXPECT_TRUE(Parts().ProfilesPopup.PROMenu.isVisible());
    Parts().ProfilesPopup.PROMenu.hide();
    // actions() also counts entries that are disabled or hidden, so this is the full number of
    // top-level entries.
    EXPECT_EQ(Parts().ProfilesPopup.PROMenu.actions().size(), 15);
}

TEST_F(ProfileWindows, ASavedProfileIsListedInItsGroupAtOnceAndAfterARestart)
{
    const QModelIndex task = AddTask("/videos/a.mkv");
    Entry(1, QStringLiteral("P0"))->trigger();
    // The record is changed directly, so that the saved profile differs from the one it started
    // from and must have taken its values from the task.
    Record(task).VideoBitRate = 2'000'000;
    Record(task).FrameRate = 29.97;
    ASSERT_TRUE(Form1().Menu.Saveprofileas1->isEnabled());

    SaveProfileAs(QStringLiteral("Mine"));

    // The index of the new profile, which is the last in the catalog and also the number in its
    // "U" entry.
    const int mine = Parts().CatalogCount + 1;
    ASSERT_EQ(static_cast<int>(Parts().ProfileCatalog.size()), mine + 1);
    // A reference into the catalog of the running program. It must not be used after Restart(),
    // which destroys that program; the profile is fetched again there.
    const TFormat& saved = Parts().ProfileCatalog.back();
    EXPECT_EQ(saved.Name, "Mine");
    EXPECT_EQ(saved.categoryid, 14);
    EXPECT_EQ(saved.Extension, ".mp4");
    EXPECT_EQ(saved.Video_Bitrate, 2'000'000);
    EXPECT_EQ(EntryNames(14), QStringList { QStringLiteral("U%1 Mine").arg(mine) });
    // The task keeps its profile; the current profile stays.
    EXPECT_EQ(Record(task).ProfileIndex, kMp4);

    Restart();
    EXPECT_EQ(EntryNames(14), QStringList { QStringLiteral("U%1 Mine").arg(mine) });
    EXPECT_EQ(Parts().ProfileCatalog.back().Frame_Rate, 29.97);
}

// A profile chosen in the chooser is recent in the menu too; "Smart Fit" is
// saved as the source's size, whatever that source is.
TEST_F(ProfileWindows, TheChoosersChoicesAreRecentInTheMenuAndSmartFitIsSavedAsSuch)
{
    const QModelIndex task = AddTask("/videos/a.mkv");
    ASSERT_TRUE(EntryNames(0).isEmpty());
    // The choice is recorded without going through the menu. The recent group is checked after the
    // menu has been opened, when it must show the choice.
    Parts().Chooser.RecordChoice(kAvi, "Video", 0);
    Parts().ProfilesPopup.Popup(QPoint(0, 0));
    EXPECT_TRUE(Parts().ProfilesPopup.Group(0).menuAction()->isEnabled());
    EXPECT_EQ(EntryNames(0), QStringList { QStringLiteral("H%1 AVI Video").arg(kAvi) });
    Parts().ProfilesPopup.PROMenu.hide();

    Entry(1, QStringLiteral("P0"))->trigger();
    // The user picks "Smart Fit": the task keeps this source's 1280 x 720.
    Form1().SettingsPanel.Video_size.setCurrentIndex(0);
    ASSERT_EQ(Form1().SettingsPanel.Video_size.currentText(), QStringLiteral("Smart Fit"));
    // The record holds the real width of the source, so a plain copy of it would save 1280 and tie
    // the profile to this source.
    ASSERT_EQ(Record(task).TargetWidth, Record(task).SourceWidth);
    SaveProfileAs(QStringLiteral("Fits"));
    // -1 stands for "Smart Fit" in a saved profile. The default of 0 keeps a missing key from
    // passing as one.
    EXPECT_EQ(UserIni().ReadInteger("Save_1", "Width", 0), -1);
    EXPECT_EQ(UserIni().ReadInteger("Save_1", "Height", 0), -1);
    EXPECT_EQ(Parts().ProfileCatalog.back().Width, -1);
}

TEST_F(ProfileWindows, CancellingTheNameChangesNothing)
{
    AddTask("/videos/a.mkv");
    Entry(1, QStringLiteral("P0"))->trigger();
    const std::size_t catalogSize = Parts().ProfileCatalog.size();

    SaveProfileAs(std::nullopt);

    // The file must not even be created when the name dialog is cancelled.
    EXPECT_FALSE(std::filesystem::exists(folder.path / "User.ini"));
    EXPECT_EQ(Parts().ProfileCatalog.size(), catalogSize);
    EXPECT_TRUE(EntryNames(14).isEmpty());
}

TEST_F(ProfileWindows, ThreeSelectedTasksSaveOnlyTheFirst)
{
    const QModelIndex first = AddTask("/videos/a.mkv");
    const QModelIndex second = AddTask("/videos/b.mkv");
    const QModelIndex third = AddTask("/videos/c.mkv");
    // The selection is built in the order third, first, second. The width of 640 expected below
    // shows that the first row in the list is saved, not the one selected first.
    SelectAlso(first);
    SelectAlso(second);
    Entry(1, QStringLiteral("P0"))->trigger();
    Record(first).TargetWidth = 640;
    Record(second).TargetWidth = 1280;
    Record(third).TargetWidth = 320;

    SaveProfileAs(QStringLiteral("First"));

    EXPECT_EQ(UserIni().ReadInteger("Save_1", "Width", 0), 640);
    // The default is 0, so -1 is a value read from the file: it marks the second slot as holding
    // no profile.
    EXPECT_EQ(UserIni().ReadInteger("Save_2", "Index", 0), -1);
    EXPECT_EQ(EntryNames(14).size(), 1);
}

TEST_F(ProfileWindows, ATaskWithoutAProfileCannotBeSaved)
{
    const QModelIndex task = AddTask("/videos/a.mkv");
    Record(task).ProfileIndex = -1;
    // Setting the record raises no event, so the selection handler is run by hand to bring the
    // menu up to date.
    Parts().Settings.Tree1Change(task);
    EXPECT_FALSE(Form1().Menu.Saveprofileas1->isEnabled());
    // Enabled again by hand so that the trigger gets through. This checks that saving itself
    // refuses a task without a profile, whatever the state of the menu entry.
    Form1().Menu.Saveprofileas1->setEnabled(true);
    SaveProfileAs(QStringLiteral("Nothing"));
    EXPECT_FALSE(std::filesystem::exists(folder.path / "User.ini"));
}

} // namespace
