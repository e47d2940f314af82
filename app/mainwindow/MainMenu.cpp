/*
 * Builds the menu bar, the task list's context menu and the tray menu from tables of rows. A row
 * names the field of an actions struct that receives its QAction, so the builders fill the struct
 * while they fill the menu and hand it back for the caller to connect. BuildMainMenu walks its
 * table itself because it also has a submenu of radio items; the two flat menus go through
 * FillMenu. Captions are translated as the items are made, so the language has to be installed
 * first.
 */
#include "MainMenu.h"

#include "tessaly/common/Translatable.h"

#include <QCoreApplication>

namespace {

// One row per item. A row without a member is a separator; kSubmenu opens
// a submenu that takes the following kInSubmenu rows.
enum class Place { Item, Separator, Submenu, InSubmenu };

// Actions is the struct the row's item is stored in, so a row written for one menu cannot be put
// in the table of another: the member pointer would not fit.
template <typename Actions> struct MenuRow {
    Place place;
    // Untranslated text, marked for translation in the table and looked up by AddItem or
    // BuildMainMenu. Null for a separator.
    const char* caption;
    // The field that receives the action. It is null for a separator, which must therefore never
    // reach AddItem.
    QAction* Actions::*member;
    // Becomes the action's object name, by which it can be found from outside; it is spelled like
    // the field.
    const char* name;
    // The state at the start only; an item made disabled stays so until other code enables it.
    bool enabled;
    bool visible;
};

using MainRow = MenuRow<MainMenuActions>;
using M = MainMenuActions;

// Each menu is a translation context of its own, so a translation's
// accelerators can be checked to differ within one menu.
struct MainMenuTable {
    // Translation context of the rows directly in this menu; rows of its submenu are looked up in
    // a context of their own.
    const char* context;
    // Looked up in the context "MenuBar", not in the menu's own, because the titles stand side by
    // side in the bar and their accelerators must differ there.
    const char* title;
    // The list does not own its rows. They live as long as the program because kMainMenu itself
    // has static lifetime.
    std::initializer_list<MainRow> rows;
};

// Menus and items appear in the order of this table. InSubmenu rows must follow the Submenu row of
// the same menu, because that row creates the submenu they are added to.
const MainMenuTable kMainMenu[] = {
    { "FileMenu", TESSALY_TR_NOOP("MenuBar", "&File"),
        {
            { Place::Item, TESSALY_TR_NOOP("FileMenu", "&Add Files"), &M::N1231, "N1231", true, true },
            { Place::Item, TESSALY_TR_NOOP("FileMenu", "Add F&older"), &M::N34531, "N34531", true, true },
            { Place::Item, TESSALY_TR_NOOP("FileMenu", "&Information"), &M::Information1, "Information1", false, true },
            { Place::Item, TESSALY_TR_NOOP("FileMenu", "&Preferences"), &M::N5671, "N5671", true, true },
            { Place::Item, TESSALY_TR_NOOP("FileMenu", "&Save profile as..."), &M::Saveprofileas1, "Saveprofileas1",
                false, true },
            { Place::Separator, nullptr, nullptr, nullptr, true, true },
            { Place::Item, TESSALY_TR_NOOP("FileMenu", "E&xit"), &M::Exit1, "Exit1", true, true },
        } },
    { "EditMenu", TESSALY_TR_NOOP("MenuBar", "&Edit"),
        {
            { Place::Item, TESSALY_TR_NOOP("EditMenu", "&Remove"), &M::Remove2, "Remove2", false, true },
            { Place::Item, TESSALY_TR_NOOP("EditMenu", "&Clear"), &M::Clear1, "Clear1", false, true },
            { Place::Item, TESSALY_TR_NOOP("EditMenu", "Select &All"), &M::SelectAll1, "SelectAll1", false, true },
            { Place::Item, TESSALY_TR_NOOP("EditMenu", "Profile &Settings"), &M::ProfileSettings1, "ProfileSettings1",
                false, true },
            { Place::Item, TESSALY_TR_NOOP("EditMenu", "C&heck All"), &M::CheckAll1, "CheckAll1", false, true },
            { Place::Item, TESSALY_TR_NOOP("EditMenu", "&Uncheck All"), &M::UncheckAll1, "UncheckAll1", false, true },
        } },
    { "ToolsMenu", TESSALY_TR_NOOP("MenuBar", "&Tools"),
        {
            { Place::Item, TESSALY_TR_NOOP("ToolsMenu", "Add &Profile"), &M::casdf1, "casdf1", false, true },
            { Place::Item, TESSALY_TR_NOOP("ToolsMenu", "&Merge"), &M::Merge1, "Merge1", false, true },
            { Place::Item, TESSALY_TR_NOOP("ToolsMenu", "C&lip"), &M::Clip1, "Clip1", false, true },
            { Place::Item, TESSALY_TR_NOOP("ToolsMenu", "C&rop"), &M::Crop1, "Crop1", false, true },
            { Place::Item, TESSALY_TR_NOOP("ToolsMenu", "&Effects"), &M::Effects1, "Effects1", false, true },
        } },
    { "ActionsMenu", TESSALY_TR_NOOP("MenuBar", "&Actions"),
        {
            { Place::Item, TESSALY_TR_NOOP("ActionsMenu", "&Start Conversion"), &M::StartConversion1,
                "StartConversion1", true, true },
            { Place::Submenu, TESSALY_TR_NOOP("ActionsMenu", "A&fter Done"), &M::AfterDone1, "AfterDone1", true, true },
            { Place::InSubmenu, TESSALY_TR_NOOP("AfterDoneMenu", "&No Action"), &M::NoActions1, "NoActions1", true,
                true },
            { Place::InSubmenu, TESSALY_TR_NOOP("AfterDoneMenu", "E&xit"), &M::Exit3, "Exit3", true, true },
            { Place::InSubmenu, TESSALY_TR_NOOP("AfterDoneMenu", "&Open Destination Folder"),
                &M::OpenDestinationFolder1, "OpenDestinationFolder1", true, false },
            { Place::InSubmenu, TESSALY_TR_NOOP("AfterDoneMenu", "Exit &and Open Destination Folder"),
                &M::ExitandOpenDestinaltionFolder1, "ExitandOpenDestinaltionFolder1", true, false },
            { Place::InSubmenu, TESSALY_TR_NOOP("AfterDoneMenu", "&Restart Computer"), &M::RestartComputer1,
                "RestartComputer1", true, true },
            { Place::InSubmenu, TESSALY_TR_NOOP("AfterDoneMenu", "S&hut Down"), &M::ShutDown1, "ShutDown1", true,
                true },
        } },
    { "HelpMenu", TESSALY_TR_NOOP("MenuBar", "&Help"),
        {
            { Place::Item, TESSALY_TR_NOOP("HelpMenu", "H&ome Page"), &M::HomePage1, "HomePage1", true, true },
            { Place::Item, TESSALY_TR_NOOP("HelpMenu", "&Product Page"), &M::ProductPage1, "ProductPage1", true, true },
            { Place::Item, TESSALY_TR_NOOP("HelpMenu", "&Help"), &M::Help2, "Help2", true, true },
            { Place::Item, TESSALY_TR_NOOP("HelpMenu", "&Email"), &M::Email1, "Email1", true, true },
            { Place::Item, TESSALY_TR_NOOP("HelpMenu", "&About"), &M::About1, "About1", true, true },
        } },
};

// Keys of the commands used most; the menu shows each beside its item. The
// platform's keys come from its theme, so they are asked for once the
// application exists.
void AssignShortcuts(MainMenuActions& actions)
{
    // Each entry holds a list of keys, since a platform may bind several to one command and all of
    // them should work.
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
    // Every item named above must have been created by now, as the member pointer is followed
    // without a test for null.
    for (const auto& shortcut : shortcuts)
        (actions.*shortcut.item)->setShortcuts(shortcut.keys);
}

// Makes one action from its row and stores it in the field the row names. The context must be the
// one the caption was marked with in the table, or the lookup finds no translation and the English
// text stays.
template <typename Actions>
QAction* AddItem(QMenu& menu, Actions& actions, const MenuRow<Actions>& row, const char* context)
{
    QAction* action = menu.addAction(QCoreApplication::translate(context, row.caption));
    action->setObjectName(QString::fromUtf8(row.name));
    action->setEnabled(row.enabled);
    action->setVisible(row.visible);
    // Reads as actions.*(row.member): the row chooses which field of the struct is written.
    actions.*row.member = action;
    return action;
}

// Fills a menu without submenus. Rows that are not separators become plain items of this menu, so
// Submenu and InSubmenu rows belong only in kMainMenu.
template <typename Actions>
void FillMenu(QMenu& menu, Actions& actions, const char* context, std::initializer_list<MenuRow<Actions>> rows)
{
    for (const MenuRow<Actions>& row : rows) {
        // Separators are sorted out first because they have neither a caption nor a field to store
        // an action in.
        if (row.place == Place::Separator)
            menu.addSeparator();
        else
            AddItem(menu, actions, row, context);
    }
}

} // namespace

MainMenuActions BuildMainMenu(QMenuBar& bar, QActionGroup& afterDoneGroup)
{
    MainMenuActions actions;
    // Exclusive means that checking one After Done item unchecks the one before it.
    afterDoneGroup.setExclusive(true);
    for (const MainMenuTable& table : kMainMenu) {
        QMenu* menu = bar.addMenu(QCoreApplication::translate("MenuBar", table.title));
        // Starts as null for each menu, so a submenu never takes rows from the next menu in the
        // table.
        QMenu* submenu = nullptr;
        for (const MainRow& row : table.rows) {
            switch (row.place) {
            case Place::Separator:
                menu->addSeparator();
                break;
            case Place::Item:
                AddItem(*menu, actions, row, table.context);
                break;
            case Place::Submenu:
                // The submenu's caption is an entry of the parent menu and uses the parent's
                // context.
                submenu = menu->addMenu(QCoreApplication::translate(table.context, row.caption));
                submenu->menuAction()->setObjectName(QString::fromUtf8(row.name));
                submenu->menuAction()->setEnabled(row.enabled);
                // A submenu has no item of its own making; its menuAction() stands in, so
                // AfterDone1 can be enabled or disabled like the other fields.
                actions.*row.member = submenu->menuAction();
                break;
            case Place::InSubmenu: {
                // The captions here are marked under "AfterDoneMenu", while table.context is still
                // "ActionsMenu", so the context is given by name.
                QAction* item = AddItem(*submenu, actions, row, "AfterDoneMenu");
                // Only checkable actions can take part in the group's choice. The hidden rows join
                // it as well, so all six After Done items exclude each other.
                item->setCheckable(true);
                afterDoneGroup.addAction(item);
                break;
            }
            }
        }
    }
    // Has to wait until the loop is done, since the field is null until its row has been added.
    // The group then starts with exactly one item checked.
    actions.NoActions1->setChecked(true);
    AssignShortcuts(actions);
    return actions;
}

// The menu owns the actions it adds, so the returned pointers hold only as long as the menu does.
TreePopupActions BuildTreePopupMenu(QMenu& menu)
{
    using T = TreePopupActions;
    TreePopupActions actions;
    // These items start enabled, unlike the matching Edit and Tools items of the menu bar, which
    // start disabled.
    FillMenu<T>(menu, actions, "TaskListMenu",
        {
            { Place::Item, TESSALY_TR_NOOP("TaskListMenu", "Change &Profile"), &T::ChangeProfile1, "ChangeProfile1",
                true, true },
            { Place::Item, TESSALY_TR_NOOP("TaskListMenu", "Add &Effect"), &T::Effect1, "Effect1", true, true },
            { Place::Item, TESSALY_TR_NOOP("TaskListMenu", "Add C&lip"), &T::AddClip1, "AddClip1", true, true },
            { Place::Item, TESSALY_TR_NOOP("TaskListMenu", "Add C&rop"), &T::AddCrop1, "AddCrop1", true, true },
            { Place::Separator, nullptr, nullptr, nullptr, true, true },
            { Place::Item, TESSALY_TR_NOOP("TaskListMenu", "Re&move"), &T::Remove1, "Remove1", true, true },
            { Place::Item, TESSALY_TR_NOOP("TaskListMenu", "&Clear"), &T::Clear2, "Clear2", true, true },
            { Place::Item, TESSALY_TR_NOOP("TaskListMenu", "Check &All"), &T::CheckAll2, "CheckAll2", true, true },
            { Place::Item, TESSALY_TR_NOOP("TaskListMenu", "&Uncheck All"), &T::UncheckAll2, "UncheckAll2", true,
                true },
            { Place::Separator, nullptr, nullptr, nullptr, true, true },
            { Place::Item, TESSALY_TR_NOOP("TaskListMenu", "&Information"), &T::INFO1, "INFO1", true, true },
        });
    return actions;
}

TrayMenuActions BuildTrayMenu(QMenu& menu)
{
    using T = TrayMenuActions;
    TrayMenuActions actions;
    // The caption of Pause1 is only its first one: once AttachProgressWindow has connected it, the
    // progress window's signals replace the text and switch the item on and off.
    FillMenu<T>(menu, actions, "TrayMenu",
        {
            { Place::Item, TESSALY_TR_NOOP("TrayMenu", "&Open Window"), &T::OpenWindow1, "OpenWindow1", true, true },
            { Place::Item, TESSALY_TR_NOOP("TrayMenu", "Pause"), &T::Pause1, "Pause1", true, true },
            { Place::Item, TESSALY_TR_NOOP("TrayMenu", "E&xit"), &T::Exit2, "Exit2", true, true },
        });
    return actions;
}
