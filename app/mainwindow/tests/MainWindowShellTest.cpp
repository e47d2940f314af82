/*
 * Checks the main window of a started program, from its designed geometry and menus to the
 * handlers and the settings they write. The StartedProgram tests call a handler, change a box or
 * show the window, then read the result back from the controls or, through Stored(), from the
 * saved settings. Order matters in the update tests: the dates in Setup.ini and the OnUpdateNow
 * hook must be in place before show(), because showing the window is what counts the day and
 * starts the check. The centring test needs no program and passes plain rectangles to
 * CentredTopLeft.
 */
#include "ShellFixture.h"

#include "TForm_seting.h"
#include "startup/ScreenCentre.h"

#include <QScreen>

#include <QDate>

#include <filesystem>
#include <fstream>

namespace {

TEST_F(StartedProgram, MainWindowHasItsDesignedSizeAndPlaces)
{
    TForm1& form = Form1();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("HD Tessaly Pro"));
    EXPECT_EQ(form.size(), QSize(824, 528));
    struct Case {
        QWidget* control;
        QRect geometry;
    };
    // Qt gives a widget's geometry relative to its parent, so a control moved into another
    // container fails here even if it looks unmoved on screen.
    for (const Case& c : std::vector<Case> {
             { &form.bsSkinMainMenu1, QRect(0, 0, 824, 22) },
             { &form.Panel1, QRect(7, 29, 280, 209) },
             { &form.bsSkinSlider2, QRect(12, 262, 270, 21) },
             { &form.LumoButton_play, QRect(51, 287, 33, 31) },
             { &form.LumoButton_open, QRect(231, 295, 38, 22) },
             { &form.Tree1, QRect(300, 23, 518, 258) },
             { &form.LumoButton_remove, QRect(404, 285, 83, 32) },
             { &form.button_effect, QRect(744, 289, 65, 25) },
             { &form.profile_bar, QRect(94, 460, 488, 21) },
             { &form.video_name1, QRect(94, 492, 465, 18) },
             { &form.LumoButton5, QRect(562, 492, 23, 20) },
             { &form.LumoButton_RUN, QRect(714, 445, 78, 78) },
         })
        EXPECT_EQ(c.control->geometry(), c.geometry) << c.control->objectName().toStdString();
    EXPECT_TRUE(form.LumoButton_RUN.Ani());
    EXPECT_TRUE(form.LumoButton_open.Ani());
    EXPECT_FALSE(form.LumoButton5.Ani());
    EXPECT_FALSE(form.LumoButton_RUN.Picture().isNull()) << "the button strips are found";
    EXPECT_FALSE(form.Image1.pixmap().isNull());
    // isHidden() tells whether this button itself was hidden. isVisible() would prove nothing
    // here, as it is also false for a child whose window has not been shown.
    EXPECT_TRUE(form.Button_set.isHidden());
    EXPECT_FALSE(form.TrayIcon1.isVisible());
}

// An item's text as shown, without the mnemonic's marker.
QString Caption(const QAction& item)
{
    // Every ampersand goes, so "&File" becomes "File". A caption meant to show a literal one,
    // written "&&" in Qt, would lose it too.
    return QString(item.text()).remove(QLatin1Char('&'));
}

TEST_F(StartedProgram, MenuItemsStartAsDesigned)
{
    struct Item {
        const char* name;
        const char* caption;
        bool enabled;
        bool visible = true;
    };
    // Captions are compared without the mnemonic marker. The last value is given just for the two
    // items that start hidden; the others take the default, true.
    const Item items[] = {
        { "N1231", "Add Files", true },
        { "N34531", "Add Folder", true },
        { "Information1", "Information", false },
        { "N5671", "Preferences", true },
        { "Saveprofileas1", "Save profile as...", false },
        { "Exit1", "Exit", true },
        { "Remove2", "Remove", false },
        { "Clear1", "Clear", false },
        { "SelectAll1", "Select All", false },
        { "ProfileSettings1", "Profile Settings", false },
        { "CheckAll1", "Check All", false },
        { "UncheckAll1", "Uncheck All", false },
        { "casdf1", "Add Profile", false },
        { "Merge1", "Merge", false },
        { "Clip1", "Clip", false },
        { "Crop1", "Crop", false },
        { "Effects1", "Effects", false },
        // The empty list's rules hold from the start: nothing to convert.
        { "StartConversion1", "Start Conversion", false },
        { "AfterDone1", "After Done", true },
        { "NoActions1", "No Action", true },
        { "Exit3", "Exit", true },
        { "OpenDestinationFolder1", "Open Destination Folder", true, false },
        { "ExitandOpenDestinaltionFolder1", "Exit and Open Destination Folder", true, false },
        { "RestartComputer1", "Restart Computer", true },
        { "ShutDown1", "Shut Down", true },
        { "HomePage1", "Home Page", true },
        { "ProductPage1", "Product Page", true },
        { "Help2", "Help", true },
        { "Email1", "Email", true },
        { "About1", "About", true },
    };
    for (const Item& item : items) {
        const auto* action = Form1().findChild<QAction*>(QString::fromUtf8(item.name));
        // The action is dereferenced next, so a name that is not found has to end the test here
        // instead of adding one more failure.
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(Caption(*action), QString::fromUtf8(item.caption)) << item.name;
        EXPECT_EQ(action->isVisible(), item.visible) << item.name;
        // A hidden action always counts as disabled.
        if (item.visible) {
            EXPECT_EQ(action->isEnabled(), item.enabled) << item.name;
        }
    }
    EXPECT_TRUE(Form1().Menu.NoActions1->isChecked());
    QStringList menus;
    for (const QAction* menu : Form1().bsSkinMainMenu1.actions())
        menus << Caption(*menu);
    EXPECT_EQ(menus, QStringList({ "File", "Edit", "Tools", "Actions", "Help" }));

    QStringList popup;
    // A separator has no caption to compare, so it is written as "-". That way the popup's
    // grouping is checked along with its order.
    for (const QAction* item : Form1().TreePopupMenu.actions())
        popup << (item->isSeparator() ? QStringLiteral("-") : Caption(*item));
    EXPECT_EQ(popup,
        QStringList({ "Change Profile", "Add Effect", "Add Clip", "Add Crop", "-", "Remove", "Clear", "Check All",
            "Uncheck All", "-", "Information" }));
    QStringList tray;
    for (const QAction* item : Form1().TrayPopupMenu2.actions())
        tray << Caption(*item);
    EXPECT_EQ(tray, QStringList({ "Open Window", "Pause", "Exit" }));
}

// The handler is called directly, not through the menu item, which starts disabled. What is tested
// is therefore the handler's own check of Button_set.
TEST_F(StartedProgram, ProfileSettingsRunsOnlyWhileTheAdvancedButtonIsEnabled)
{
    int shown = 0;
    // Counts the profile settings dialog alone, so another modal window, such as a message, cannot
    // pass for it. The count is not reset between the two calls: it stays 0 after the first and
    // reaches 1 after the second.
    const auto countModal = [&](QWidget& modal) {
        if (&modal == windows->Form_seting.get())
            ++shown;
    };
    WithModalWindows([&] { Form1().ProfileSettings1Click(); }, countModal);
    EXPECT_EQ(shown, 0);
    Form1().Button_set.setEnabled(true);
    WithModalWindows([&] { Form1().ProfileSettings1Click(); }, countModal);
    EXPECT_EQ(shown, 1);
}

TEST_F(StartedProgram, AfterDoneMenuAndPreferencesStayInStep)
{
    // The list's indices follow the order of the After Done items, counting No Action as 0: Exit
    // is 1, Open Destination Folder 2 and Shut Down 5.
    Preferences().ComboBox1.setCurrentIndex(5);
    EXPECT_TRUE(Form1().Menu.ShutDown1->isChecked());
    EXPECT_FALSE(Form1().Menu.NoActions1->isChecked());
    // Now the other direction: triggering the menu item has to move the list in Preferences, and
    // the check mark has to end on the same item.
    Form1().Menu.Exit3->trigger();
    EXPECT_EQ(Preferences().AfterDoneIndex(), 1);
    EXPECT_EQ(Preferences().ComboBox1.currentText(), QStringLiteral("Exit"));
    EXPECT_TRUE(Form1().Menu.Exit3->isChecked());
    // A hidden item still follows the list.
    Preferences().ComboBox1.setCurrentIndex(2);
    EXPECT_TRUE(Form1().Menu.OpenDestinationFolder1->isChecked());
}

TEST_F(StartedProgram, OutputFolderBrowseStartsAtTheBoxAndStoresTheChoice)
{
    const QString before = Form1().video_name1.text();
    // One answer for each browse. The empty one acts as a cancelled dialog, which must leave both
    // the box and the stored setting as they were; the second is a real choice.
    browser->answers = { std::nullopt, QStringLiteral("/media/converted") };
    Form1().LumoButton5Click();
    EXPECT_EQ(Form1().video_name1.text(), before);
    EXPECT_EQ(Stored("OutputDir"), "<missing>");
    Form1().LumoButton5Click();
    EXPECT_EQ(Form1().video_name1.text(), QStringLiteral("/media/converted"));
    EXPECT_EQ(Stored("OutputDir"), "/media/converted");
    // Both clicks must have asked for a folder, and the size is asserted first because the next
    // line indexes the list. The first request started at the text the box held before anything
    // was chosen.
    ASSERT_EQ(browser->startFolders.size(), 2u);
    EXPECT_EQ(browser->startFolders[0], before);
}

TEST_F(StartedProgram, ShowingTheWindowCentresItAndAdvancesTheUpdateCounter)
{
    const tessaly::settings::IniFile setup(folder.path / "Setup.ini");
    // Any past date will do: it makes today a new start day, and the counter below then decides
    // whether a check is due.
    setup.WriteString("Setup", "Date", "2010-02-02");
    setup.WriteInteger("Setup", "Date_count", 0);
    Preferences().ComboBox3.setCurrentIndex(0); // Every Day: the first new day is due
    int checks = 0;
    Preferences().OnUpdateNow = [&] { ++checks; };
    Form1().show();
    EXPECT_EQ(Form1().pos(), CentredTopLeft(Form1().screen()->geometry(), Form1().size()));
    EXPECT_EQ(Stored("Date"), QDate::currentDate().toString(Qt::ISODate).toStdString());
    // The day was counted and found due at once, so the counter is back at 0 while the stored date
    // has moved to today.
    EXPECT_EQ(Stored("Date_count"), "0");
    EXPECT_EQ(checks, 1);

    // The same day again: nothing is due.
    Form1().hide();
    Form1().show();
    EXPECT_EQ(checks, 1);
    Form1().hide();
}

TEST_F(StartedProgram, AutomaticChecksOffMeansNoCheckWhenDue)
{
    const tessaly::settings::IniFile setup(folder.path / "Setup.ini");
    setup.WriteString("Setup", "Date", "2010-02-02");
    // Today is the seventh start day, 6 + 1, which completes the week. The counter returns to 0
    // even though the check itself is switched off, so counting does not depend on the box.
    setup.WriteInteger("Setup", "Date_count", 6);
    Preferences().update_check.setChecked(false);
    int checks = 0;
    Preferences().OnUpdateNow = [&] { ++checks; };
    Form1().show();
    EXPECT_EQ(Stored("Date_count"), "0") << "a week of start days was reached";
    EXPECT_EQ(checks, 0);
    Form1().hide();
}

// A folder the package manager installed gets its updates from it: the
// automatic check never runs, whatever Setup.ini says.
TEST_F(StartedProgram, APackagedFolderNeverChecksByItself)
{
    std::filesystem::create_directories(folder.path / "data");
    // The file's presence is what marks the folder, so it and the settings are written before
    // Start is given the folder.
    std::ofstream(folder.path / "data" / "package-managed") << "updates through the package manager\n";
    const tessaly::settings::IniFile setup(folder.path / "Setup.ini");
    setup.WriteString("Setup", "Date", "2010-02-02");
    setup.WriteInteger("Setup", "Date_count", 0);
    setup.WriteInteger("Setup", "Update", 1);
    setup.WriteInteger("Setup", "Autoupdate", 0);
    Start(tessaly::settings::ProgramFolder(folder.path));
    int checks = 0;
    Preferences().OnUpdateNow = [&] { ++checks; };
    Form1().show();
    EXPECT_EQ(checks, 0);
    EXPECT_FALSE(Preferences().update_check.isEnabled());
    Form1().hide();
}

TEST(Centring, WindowsSitInTheMiddleOfScreensOfAnySize)
{
    struct Case {
        QRect screen;
        QSize window;
        QPoint expected;
    };
    // Screen and window are halved separately, each rounded down. For 1024 and 375 that is 512 -
    // 187 = 325, whereas halving the difference, 649, would give 324. The first case has no
    // remainder: (1024 - 824) / 2 = 100 and (768 - 528) / 2 = 120.
    for (const Case& c : std::vector<Case> {
             { QRect(0, 0, 1024, 768), QSize(824, 528), QPoint(100, 120) },
             { QRect(0, 0, 1920, 1080), QSize(824, 528), QPoint(548, 276) },
             { QRect(0, 0, 1024, 768), QSize(375, 240), QPoint(325, 264) },
             { QRect(0, 0, 1365, 767), QSize(375, 240), QPoint(682 - 187, 383 - 120) },
         })
        EXPECT_EQ(CentredTopLeft(c.screen, c.window), c.expected);
}

} // namespace
