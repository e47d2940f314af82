#pragma once
// The program's windows, created at start-up in their fixed order and kept
// until the program ends. The main window comes first, so its creation
// handler runs before any dialog exists.

#include "ProgramFolder.h"

#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

class TForm1;
class TForm_Convert;
class TForm_seting;
class TForm_effect;
class TForm_Merge;
class TForm_SavePro;
class TForm_clip;
class TForm_Preferences;
class TForm_info;
class TLOGO_FLASH;
class TForm_About;
class TForm_crop;
class TForm_Update;

// What the program's entry uses of the main window.
struct ProgramDoors {
    QWidget& mainWindow;
    // Adding files or a folder is under way.
    std::function<bool()> adding;
    // Adds files and folders as a drop on the window does.
    std::function<void(const QStringList& paths)> addDropped;
    std::function<void()> bringToFront;
    // Offers the list an interrupted batch left, or restores the kept one.
    std::function<void()> offerKeptTaskList;
};

class AppWindows {
public:
    // Creates the main window and, unless its start-up asked the program to
    // end, the other twelve windows.
    explicit AppWindows(const tessaly::settings::ProgramFolder& programFolder);
    ~AppWindows();
    AppWindows(const AppWindows&) = delete;
    AppWindows& operator=(const AppWindows&) = delete;

    bool TerminateRequested() const;

    // Centres the splash, shows it modally and destroys it once closed.
    void ShowSplash();

    ProgramDoors ProgramDoorsFor();

    // Declared in creation order; destroyed in reverse, the main window last.
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm_Convert> Form_Convert;
    std::unique_ptr<TForm_seting> Form_seting;
    std::unique_ptr<TForm_effect> Form_effect;
    std::unique_ptr<TForm_Merge> Form_Merge;
    std::unique_ptr<TForm_SavePro> Form_SavePro;
    std::unique_ptr<TForm_clip> Form_clip;
    std::unique_ptr<TForm_Preferences> Form_Preferences;
    std::unique_ptr<TForm_info> Form_info;
    std::unique_ptr<TLOGO_FLASH> LOGO_FLASH;
    std::unique_ptr<TForm_About> Form_About;
    std::unique_ptr<TForm_crop> Form_crop;
    std::unique_ptr<TForm_Update> Form_Update;
};
