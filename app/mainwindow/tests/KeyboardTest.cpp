// The main window from the keyboard: the menu's keys, and Tab through the
// image buttons, which then answer Space.

#include "ListedTasks.h"

#include "SourcePicker.h"

#include "MainWindowDesign.h"
#include "TSpriteEngine.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <set>
#include <vector>

namespace {

// Counts the times the open dialog would have been shown; always cancelled.
class CountingPicker : public tessaly::sources::SourcePicker {
public:
    // The count lives with the caller, because the picker itself is given away as a unique_ptr;
    // the int must still exist whenever PickFiles runs.
    explicit CountingPicker(int& filesAsked)
        : filesAsked_(filesAsked)
    {
    }
    std::optional<QStringList> PickFiles(QWidget*) override
    {
        ++filesAsked_;
        return std::nullopt;
    }
    // A folder request is cancelled without being counted, so filesAsked speaks for PickFiles
    // alone.
    std::optional<tessaly::sources::PickedFolder> PickFolder(QWidget*) override { return std::nullopt; }

private:
    int& filesAsked_;
};

class MainWindowKeys : public ShownProgram {
protected:
    // The picker is replaced before the window is shown, so that no key press can open a real file
    // dialog and block the test. If the window never becomes active, the fatal failure in
    // ShowActive keeps the test body from running.
    void SetUp() override
    {
        Parts().Adder.UsePicker(std::make_unique<CountingPicker>(filesAsked));
        ShowActive();
    }

    int filesAsked = 0;
};

TEST_F(MainWindowKeys, MenuItemsShowTheirKeys)
{
    const MainMenuActions& menu = Form1().Menu;
    const struct {
        QAction* item;
        const char* key;
    } kKeys[] = {
        { menu.N1231, "Ctrl+O" },
        { menu.Remove2, "Del" },
        { menu.SelectAll1, "Ctrl+A" },
        { menu.Exit1, "Ctrl+Q" },
        { menu.Help2, "F1" },
        { menu.StartConversion1, "Ctrl+Return" },
    };
    // shortcut() gives only the first of an action's keys, so Ctrl+Return has to stay first in the
    // list of StartConversion1. toString() gives the portable text, which doesn't change with the
    // language.
    for (const auto& key : kKeys)
        EXPECT_EQ(key.item->shortcut().toString(), QString::fromLatin1(key.key)) << key.key;
    // The keypad's Enter starts a conversion too.
    EXPECT_TRUE(menu.StartConversion1->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Enter)));
}

// Every menu of the bar, its submenus, the list's and the tray's menus:
// each item has a mnemonic, and no two items of one menu share one.
TEST_F(MainWindowKeys, EveryMenuItemHasAMnemonicOfItsOwnInItsMenu)
{
    std::vector<const QMenu*> menus { &Form1().TreePopupMenu, &Form1().TrayPopupMenu2 };
    std::vector<const QAction*> bar;
    for (const QAction* title : Form1().bsSkinMainMenu1.actions()) {
        bar.push_back(title);
        // Runs at most once per title: the loop only names the menu and passes over a title that
        // has none. Submenus are gathered one level down.
        for (const QMenu* menu = title->menu(); menu != nullptr; menu = nullptr) {
            menus.push_back(menu);
            for (const QAction* item : menu->actions())
                if (item->menu() != nullptr)
                    menus.push_back(item->menu());
        }
    }
    // The set of taken keys starts empty on each call, so a letter may come back in another menu
    // but not within the same one.
    const auto checkOneMenu = [](const QList<const QAction*>& items, const QString& where) {
        std::set<int> taken;
        for (const QAction* item : items) {
            // The tray's Pause takes the progress window's caption ("Pause"
            // or "Resume") as it changes.
            if (item->isSeparator() || item->objectName() == QStringLiteral("Pause1"))
                continue;
            // The letter after a single & counts: "&Open" and "&Options" would both give Alt+O,
            // and the second insert would then return false and fail the test. Text without such a
            // letter gives an empty sequence, which has no first key to compare.
            const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
            EXPECT_FALSE(mnemonic.isEmpty()) << where.toStdString() << ": " << item->text().toStdString();
            if (!mnemonic.isEmpty()) {
                EXPECT_TRUE(taken.insert(mnemonic[0].toCombined()).second)
                    << where.toStdString() << ": " << item->text().toStdString();
            }
        }
    };
    // The titles of the bar are checked against each other like the items of a menu, since they
    // are on show together.
    checkOneMenu(QList<const QAction*>(bar.begin(), bar.end()), QStringLiteral("menu bar"));
    for (const QMenu* menu : menus) {
        QList<const QAction*> items;
        for (const QAction* item : menu->actions())
            items << item;
        // A menu without a title is named in the messages by its object name.
        checkOneMenu(items, menu->title().isEmpty() ? menu->objectName() : menu->title());
    }
}

TEST_F(MainWindowKeys, CtrlASelectsEveryTaskAndF1OpensTheHelp)
{
    tessaly::tasklist::TaskList& list = Form1().TaskList1;
    AddTask({ "a.mp4" });
    AddTask({ "b.mp4" });
    AddTask({ "c.mp4" });
    // AddTask selects only the row it adds, so one row is selected after three calls, and the 3
    // below can come only from Ctrl+A.
    ASSERT_EQ(list.Selection().selectedRows().size(), 1);
    Form1().Tree1.setFocus();
    QTest::keyClick(&Form1().Tree1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(list.Selection().selectedRows().size(), 3);

    // The spy listens to the action itself, so the count doesn't depend on what the help does when
    // it opens.
    QSignalSpy help(Form1().Menu.Help2, &QAction::triggered);
    QTest::keyClick(&Form1().Tree1, Qt::Key_F1);
    EXPECT_EQ(help.count(), 1);
}

// The keys of the design alone, with no handler behind the buttons: what
// the keys press is seen on the buttons' clicks.
class DesignKeys : public ::testing::Test {
protected:
    DesignKeys()
        : folder(::testing::UnitTest::GetInstance()->current_test_info()->name())
        , design(tessaly::settings::ProgramFolder(folder.path))
    {
        design.show();
        design.activateWindow();
        // EXPECT, because the ASSERT macros return from the function and so can't be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&design));
    }

    // Declared before design, which is built from its path: members are made in this order and
    // destroyed in reverse, so the folder object outlasts the window.
    TestProgramFolder folder;
    MainWindowDesign design;
};

TEST_F(DesignKeys, SpaceOnTheFocusedPreviewPlaysOrPausesAndCtrlShiftSTakesASnapshot)
{
    QSignalSpy play(&design.LumoButton_play, &TLumoButton::OnClick);
    QSignalSpy pause(&design.LumoButton_pause, &TLumoButton::OnClick);
    QSignalSpy shot(&design.LumoButton_shot, &TLumoButton::OnClick);
    design.Panel1.setFocus(Qt::TabFocusReason);
    // Nothing loaded: every transport button is off, and Space does nothing.
    QTest::keyClick(&design.Panel1, Qt::Key_Space);
    EXPECT_EQ(play.count() + pause.count(), 0);

    design.LumoButton_play.setEnabled(true);
    QTest::keyClick(&design.Panel1, Qt::Key_Space);
    EXPECT_EQ(play.count(), 1);
    // Playing: pause is on.
    design.LumoButton_pause.setEnabled(true);
    // Play is still enabled, so this also shows which button wins when both are on: pause goes to
    // 1 and play stays at 1.
    QTest::keyClick(&design.Panel1, Qt::Key_Space);
    EXPECT_EQ(pause.count(), 1);
    EXPECT_EQ(play.count(), 1);
    // Space elsewhere is that control's.
    design.Tree1.setFocus();
    QTest::keyClick(&design.Tree1, Qt::Key_Space);
    // Still the one play and one pause from above, so the press on the tree added nothing.
    EXPECT_EQ(play.count() + pause.count(), 2);

    // Pressed on the tree, as this key must work without the focus on the preview. While the
    // snapshot button is disabled the key does nothing.
    QTest::keyClick(&design.Tree1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shot.count(), 0);
    design.LumoButton_shot.setEnabled(true);
    QTest::keyClick(&design.Tree1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shot.count(), 1);
}

TEST_F(DesignKeys, F10OpensTheFileMenu)
{
    design.Tree1.setFocus();
    QTest::keyClick(&design.Tree1, Qt::Key_F10);
    const QMenu* file = design.bsSkinMainMenu1.actions().first()->menu();
    ASSERT_NE(file, nullptr);
    // Polled for up to a second, so the menu may also open a little after the key press has
    // returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }, 1000));
    EXPECT_EQ(design.bsSkinMainMenu1.activeAction(), design.bsSkinMainMenu1.actions().first());
}

TEST_F(DesignKeys, TabVisitsThePreviewItsButtonsAndTheProfileBarInOrder)
{
    // Tab passes over disabled widgets, so the transport buttons have to be on to be visited.
    for (TLumoButton* button :
        { &design.LumoButton_play, &design.LumoButton_pause, &design.LumoButton_stop, &design.LumoButton_shot })
        button->setEnabled(true);
    const std::vector<QWidget*> expected { &design.Panel1, &design.LumoButton_play, &design.LumoButton_pause,
        &design.LumoButton_stop, &design.LumoButton_shot, &design.LumoButton_open, &design.profile_bar,
        &design.LumoButton5, &design.LumoButton_RUN };
    design.Panel1.setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> reached { QApplication::focusWidget() };
    // The walk ends when the focus is back on Panel1; 60 presses bound it in case that never
    // happens.
    for (int press = 0; press < 60; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (focus == &design.Panel1)
            break;
        // Other widgets on the way are ignored, so the test fixes the order of the expected ones
        // and not what lies between them.
        if (std::find(expected.begin(), expected.end(), focus) != expected.end())
            reached.push_back(focus);
    }
    EXPECT_EQ(reached, expected);
}

TEST_F(MainWindowKeys, DeleteRemovesTheSelectedTasksOnly)
{
    tessaly::tasklist::TaskList& list = Form1().TaskList1;
    AddTask({ "a.mp4" });
    const QModelIndex second = AddTask({ "b.mp4" });
    AddTask({ "c.mp4" });
    const QModelIndex fourth = AddTask({ "d.mp4" });
    // The selected rows, 1 and 3, are not neighbours: once row 1 is gone the other has moved up to
    // 2, so a removal that went by the old row numbers would take the wrong task or miss one.
    list.SelectOnly(second);
    list.Selection().select(fourth, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Form1().Tree1.setFocus();

    QTest::keyClick(&Form1().Tree1, Qt::Key_Delete);
    ASSERT_EQ(list.Model().TopLevelCount(), 2);
    EXPECT_EQ(list.Model().Record(list.Model().TopLevel(0)).Caption, "a.mp4");
    EXPECT_EQ(list.Model().Record(list.Model().TopLevel(1)).Caption, "c.mp4");

    // With nothing selected, Remove is off and Delete does nothing.
    list.Selection().clearSelection();
    ASSERT_FALSE(Form1().Menu.Remove2->isEnabled());
    QTest::keyClick(&Form1().Tree1, Qt::Key_Delete);
    EXPECT_EQ(list.Model().TopLevelCount(), 2);
}

TEST_F(MainWindowKeys, CtrlOAddsFilesFromAnywhereInTheWindow)
{
    // One widget from the task list and one from the settings panel; each press must ask once,
    // which makes 2.
    for (QWidget* focus : std::vector<QWidget*> { &Form1().Tree1, &Form1().SettingsPanel.Channels }) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier);
    }
    EXPECT_EQ(filesAsked, 2);
}

TEST_F(MainWindowKeys, TabReachesAddRemoveAndConvertWhichSpacePresses)
{
    AddTask({ "a.mp4" });
    // A disabled button would be skipped by Tab, and the walk below would then never collect all
    // three.
    ASSERT_TRUE(Form1().LumoButton_remove.isEnabled());
    ASSERT_TRUE(Form1().LumoButton_RUN.isEnabled());
    Form1().Tree1.setFocus();
    std::vector<QWidget*> reached;
    // Stops at the third button found, or after 40 presses if one can't be reached; the comparison
    // then fails instead of the loop running on.
    for (int press = 0; press < 40 && reached.size() < 3; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (focus == &Form1().LumoButton_ADD1 || focus == &Form1().LumoButton_remove
            || focus == &Form1().LumoButton_RUN)
            reached.push_back(focus);
    }
    EXPECT_EQ(reached,
        (std::vector<QWidget*> { &Form1().LumoButton_ADD1, &Form1().LumoButton_remove, &Form1().LumoButton_RUN }));

    Form1().LumoButton_ADD1.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&Form1().LumoButton_ADD1, Qt::Key_Space);
    // The picker cancels, so the list still holds its one task for Remove to take.
    EXPECT_EQ(filesAsked, 1);
    Form1().LumoButton_remove.setFocus(Qt::TabFocusReason);
    // Return is used here where Add got Space, so both keys are shown to press an image button.
    QTest::keyClick(&Form1().LumoButton_remove, Qt::Key_Return);
    EXPECT_EQ(Form1().TaskList1.Model().TopLevelCount(), 0);
}

TEST_F(MainWindowKeys, TheChooserOpensMovesChoosesAndClosesFromTheKeyboard)
{
    AddTask({ "a.mp4" });
    ProfileChooser& chooser = Parts().Chooser;
    Form1().profile_bar.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&Form1().profile_bar, Qt::Key_Return);
    ASSERT_TRUE(chooser.PRO_MENU.isVisible());
    EXPECT_TRUE(chooser.Menu_Canvas.hasFocus());
    // Esc closes it and gives the bar the focus back.
    QTest::keyClick(&chooser.Menu_Canvas, Qt::Key_Escape);
    EXPECT_FALSE(chooser.PRO_MENU.isVisible());
    EXPECT_TRUE(Form1().profile_bar.hasFocus());

    // Opened with Space this time, after Return above: the bar answers to both.
    QTest::keyClick(&Form1().profile_bar, Qt::Key_Space);
    ASSERT_TRUE(chooser.PRO_MENU.isVisible());
    const int firstPage = chooser.CurrentPage;
    QTest::keyClick(&chooser.Menu_Canvas, Qt::Key_PageDown);
    EXPECT_EQ(chooser.CurrentPage, firstPage + 1);
    QTest::keyClick(&chooser.Menu_Canvas, Qt::Key_PageUp);
    // Fatal on failure, because the pictures are then read from firstPage and must be those of the
    // page that gets the keys.
    ASSERT_EQ(chooser.CurrentPage, firstPage);
    const TSpriteList& pictures = chooser.Pages[static_cast<std::size_t>(firstPage)].Engine->List();
    // The mark moves from index 0 to 1, to 2 and back to 1, so the page needs at least three
    // pictures for the last step to mean something.
    ASSERT_GE(pictures.Count(), 3);
    // Right twice, Left once: the second picture, shown as under the pointer.
    for (Qt::Key key : { Qt::Key_Right, Qt::Key_Right, Qt::Key_Left })
        QTest::keyClick(&chooser.Menu_Canvas, key);
    EXPECT_TRUE(pictures[1].Hovered);
    EXPECT_FALSE(pictures[0].Hovered);
    // CurrentProfile holds a profile's index, which need not be the picture's place on its page,
    // so the expected value is taken from the picture before Return closes the chooser.
    const int chosen = pictures[1].ProfileIndex;
    QTest::keyClick(&chooser.Menu_Canvas, Qt::Key_Return);
    EXPECT_FALSE(chooser.PRO_MENU.isVisible());
    EXPECT_EQ(chooser.CurrentProfile, chosen);
    EXPECT_TRUE(Form1().profile_bar.hasFocus());
}

} // namespace
