#include "MainMenu.h"

namespace {

// One row per item. A row without a member is a separator; kSubmenu opens
// a submenu that takes the following kInSubmenu rows.
enum class Place { Item, Separator, Submenu, InSubmenu };

template <typename Actions> struct MenuRow {
    Place place;
    const char* caption;
    QAction* Actions::*member;
    const char* name;
    bool enabled;
    bool visible;
};

using MainRow = MenuRow<MainMenuActions>;
using M = MainMenuActions;

struct MainMenuTable {
    const char* title;
    std::initializer_list<MainRow> rows;
};

const MainMenuTable kMainMenu[] = {
    { "&File",
        {
            { Place::Item, "&Add Files", &M::N1231, "N1231", true, true },
            { Place::Item, "Add F&older", &M::N34531, "N34531", true, true },
            { Place::Item, "&Information", &M::Information1, "Information1", false, true },
            { Place::Item, "&Preferences", &M::N5671, "N5671", true, true },
            { Place::Item, "&Save profile as...", &M::Saveprofileas1, "Saveprofileas1", false, true },
            { Place::Separator, nullptr, nullptr, nullptr, true, true },
            { Place::Item, "E&xit", &M::Exit1, "Exit1", true, true },
        } },
    { "&Edit",
        {
            { Place::Item, "&Remove", &M::Remove2, "Remove2", false, true },
            { Place::Item, "&Clear", &M::Clear1, "Clear1", false, true },
            { Place::Item, "Select &All", &M::SelectAll1, "SelectAll1", false, true },
            { Place::Item, "Profile &Settings", &M::ProfileSettings1, "ProfileSettings1", false, true },
            { Place::Item, "C&heck All", &M::CheckAll1, "CheckAll1", false, true },
            { Place::Item, "&Uncheck All", &M::UncheckAll1, "UncheckAll1", false, true },
        } },
    { "&Tools",
        {
            { Place::Item, "Add &Profile", &M::casdf1, "casdf1", false, true },
            { Place::Item, "&Merge", &M::Merge1, "Merge1", false, true },
            { Place::Item, "C&lip", &M::Clip1, "Clip1", false, true },
            { Place::Item, "C&rop", &M::Crop1, "Crop1", false, true },
            { Place::Item, "&Effects", &M::Effects1, "Effects1", false, true },
        } },
    { "&Actions",
        {
            { Place::Item, "&Start Conversion", &M::StartConversion1, "StartConversion1", true, true },
            { Place::Submenu, "A&fter Done", &M::AfterDone1, "AfterDone1", true, true },
            { Place::InSubmenu, "&No Action", &M::NoActions1, "NoActions1", true, true },
            { Place::InSubmenu, "E&xit", &M::Exit3, "Exit3", true, true },
            { Place::InSubmenu, "&Open Destination Folder", &M::OpenDestinationFolder1, "OpenDestinationFolder1", true,
                false },
            { Place::InSubmenu, "Exit &and Open Destination Folder", &M::ExitandOpenDestinaltionFolder1,
                "ExitandOpenDestinaltionFolder1", true, false },
            { Place::InSubmenu, "&Restart Computer", &M::RestartComputer1, "RestartComputer1", true, true },
            { Place::InSubmenu, "S&hut Down", &M::ShutDown1, "ShutDown1", true, true },
        } },
    { "&Help",
        {
            { Place::Item, "H&ome Page", &M::HomePage1, "HomePage1", true, true },
            { Place::Item, "&Product Page", &M::ProductPage1, "ProductPage1", true, true },
            { Place::Item, "&Help", &M::Help2, "Help2", true, true },
            { Place::Item, "&Email", &M::Email1, "Email1", true, true },
            { Place::Item, "&About", &M::About1, "About1", true, true },
        } },
};

// Keys of the commands used most; the menu shows each beside its item. The
// platform's keys come from its theme, so they are asked for once the
// application exists.
void AssignShortcuts(MainMenuActions& actions)
{
    const struct {
        QAction* MainMenuActions::*item;
        QList<QKeySequence> keys;
    } shortcuts[] = {
        { &M::N1231, QKeySequence::keyBindings(QKeySequence::Open) },
        { &M::Remove2, QKeySequence::keyBindings(QKeySequence::Delete) },
        { &M::SelectAll1, QKeySequence::keyBindings(QKeySequence::SelectAll) },
        { &M::Exit1, { QKeySequence(Qt::CTRL | Qt::Key_Q) } },
        { &M::Help2, { QKeySequence(Qt::Key_F1) } },
        // The keypad's Enter as well as Return.
        { &M::StartConversion1, { QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter) } },
    };
    for (const auto& shortcut : shortcuts)
        (actions.*shortcut.item)->setShortcuts(shortcut.keys);
}

template <typename Actions> QAction* AddItem(QMenu& menu, Actions& actions, const MenuRow<Actions>& row)
{
    QAction* action = menu.addAction(QString::fromUtf8(row.caption));
    action->setObjectName(QString::fromUtf8(row.name));
    action->setEnabled(row.enabled);
    action->setVisible(row.visible);
    actions.*row.member = action;
    return action;
}

template <typename Actions> void FillMenu(QMenu& menu, Actions& actions, std::initializer_list<MenuRow<Actions>> rows)
{
    for (const MenuRow<Actions>& row : rows) {
        if (row.place == Place::Separator)
            menu.addSeparator();
        else
            AddItem(menu, actions, row);
    }
}

} // namespace

MainMenuActions BuildMainMenu(QMenuBar& bar, QActionGroup& afterDoneGroup)
{
    MainMenuActions actions;
    afterDoneGroup.setExclusive(true);
    for (const MainMenuTable& table : kMainMenu) {
        QMenu* menu = bar.addMenu(QString::fromUtf8(table.title));
        QMenu* submenu = nullptr;
        for (const MainRow& row : table.rows) {
            switch (row.place) {
            case Place::Separator:
                menu->addSeparator();
                break;
            case Place::Item:
                AddItem(*menu, actions, row);
                break;
            case Place::Submenu:
                submenu = menu->addMenu(QString::fromUtf8(row.caption));
                submenu->menuAction()->setObjectName(QString::fromUtf8(row.name));
                submenu->menuAction()->setEnabled(row.enabled);
                actions.*row.member = submenu->menuAction();
                break;
            case Place::InSubmenu: {
                QAction* item = AddItem(*submenu, actions, row);
                item->setCheckable(true);
                afterDoneGroup.addAction(item);
                break;
            }
            }
        }
    }
    actions.NoActions1->setChecked(true);
    AssignShortcuts(actions);
    return actions;
}

TreePopupActions BuildTreePopupMenu(QMenu& menu)
{
    using T = TreePopupActions;
    TreePopupActions actions;
    FillMenu<T>(menu, actions,
        {
            { Place::Item, "Change &Profile", &T::ChangeProfile1, "ChangeProfile1", true, true },
            { Place::Item, "Add &Effect", &T::Effect1, "Effect1", true, true },
            { Place::Item, "Add C&lip", &T::AddClip1, "AddClip1", true, true },
            { Place::Item, "Add C&rop", &T::AddCrop1, "AddCrop1", true, true },
            { Place::Separator, nullptr, nullptr, nullptr, true, true },
            { Place::Item, "Re&move", &T::Remove1, "Remove1", true, true },
            { Place::Item, "&Clear", &T::Clear2, "Clear2", true, true },
            { Place::Item, "Check &All", &T::CheckAll2, "CheckAll2", true, true },
            { Place::Item, "&Uncheck All", &T::UncheckAll2, "UncheckAll2", true, true },
            { Place::Separator, nullptr, nullptr, nullptr, true, true },
            { Place::Item, "&Information", &T::INFO1, "INFO1", true, true },
        });
    return actions;
}

TrayMenuActions BuildTrayMenu(QMenu& menu)
{
    using T = TrayMenuActions;
    TrayMenuActions actions;
    FillMenu<T>(menu, actions,
        {
            { Place::Item, "&Open Window", &T::OpenWindow1, "OpenWindow1", true, true },
            { Place::Item, "Pause", &T::Pause1, "Pause1", true, true },
            { Place::Item, "E&xit", &T::Exit2, "Exit2", true, true },
        });
    return actions;
}
