#pragma once
// The main window's menus: the main menu bar, the task list's context menu
// and the tray icon's menu. Items are made from tables; each item is an
// action named after its control so other windows and tests can find it.

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include <array>

struct MainMenuActions {
    // File
    QAction* N1231 = nullptr;
    QAction* N34531 = nullptr;
    QAction* Information1 = nullptr;
    QAction* N5671 = nullptr;
    QAction* Saveprofileas1 = nullptr;
    QAction* Exit1 = nullptr;
    // Edit
    QAction* Remove2 = nullptr;
    QAction* Clear1 = nullptr;
    QAction* SelectAll1 = nullptr;
    QAction* ProfileSettings1 = nullptr;
    QAction* CheckAll1 = nullptr;
    QAction* UncheckAll1 = nullptr;
    // Tools
    QAction* casdf1 = nullptr;
    QAction* Merge1 = nullptr;
    QAction* Clip1 = nullptr;
    QAction* Crop1 = nullptr;
    QAction* Effects1 = nullptr;
    // Actions
    QAction* StartConversion1 = nullptr;
    QAction* AfterDone1 = nullptr;
    QAction* NoActions1 = nullptr;
    QAction* Exit3 = nullptr;
    QAction* OpenDestinationFolder1 = nullptr;
    QAction* ExitandOpenDestinaltionFolder1 = nullptr;
    QAction* RestartComputer1 = nullptr;
    QAction* ShutDown1 = nullptr;
    // Help
    QAction* HomePage1 = nullptr;
    QAction* ProductPage1 = nullptr;
    QAction* Help2 = nullptr;
    QAction* Email1 = nullptr;
    QAction* About1 = nullptr;

    // The After Done radio items in the order of the preferences' list.
    std::array<QAction*, 6> AfterDoneItems() const
    {
        return { NoActions1, Exit3, OpenDestinationFolder1, ExitandOpenDestinaltionFolder1, RestartComputer1,
            ShutDown1 };
    }
};

struct TreePopupActions {
    QAction* ChangeProfile1 = nullptr;
    QAction* Effect1 = nullptr;
    QAction* AddClip1 = nullptr;
    QAction* AddCrop1 = nullptr;
    QAction* Remove1 = nullptr;
    QAction* Clear2 = nullptr;
    QAction* CheckAll2 = nullptr;
    QAction* UncheckAll2 = nullptr;
    QAction* INFO1 = nullptr;
};

struct TrayMenuActions {
    QAction* OpenWindow1 = nullptr;
    QAction* Pause1 = nullptr;
    QAction* Exit2 = nullptr;
};

// Fills the menu bar; the After Done items form one exclusive group with
// "No Action" checked. Every menu and item has a mnemonic, unique within its
// menu. "Add Files" answers Ctrl+O, "Remove" Delete, "Select All" Ctrl+A,
// "Exit" Ctrl+Q, "Help" F1 and "Start Conversion" Ctrl+Return.
MainMenuActions BuildMainMenu(QMenuBar& bar, QActionGroup& afterDoneGroup);
TreePopupActions BuildTreePopupMenu(QMenu& menu);
TrayMenuActions BuildTrayMenu(QMenu& menu);
