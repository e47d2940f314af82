#pragma once
// The main window. It is created first, so its creation handler runs the
// program's start-up before any other window exists, and it holds the state
// that the other windows share.

#include "ProgramFolder.h"
#include "SkinMessage.h"
#include "TFormat.h"
#include "mainwindow/MainWindowDesign.h"
#include "mainwindow/ServiceRoutes.h"
#include "mainwindow/TrayExit.h"

#include "PathPickers.h"
#include "ProfileChooser.h"
#include "TForm_Preferences.h"
#include "shell/Shell.h"

#include "OutputSettings.h"
#include "SourceAdder.h"
#include "TFFDecoder.h"
#include "TFFEncoder.h"
#include "TFFPlayer.h"

#include <QFileDialog>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class AppWindows;

class TForm1 : public MainWindowDesign {
    Q_OBJECT

public:
    explicit TForm1(const tessaly::settings::ProgramFolder& programFolder, QWidget* parent = nullptr);
    ~TForm1() override;

    const tessaly::settings::ProgramFolder& ProgramDir() const { return programFolder_; }
    // Set when start-up failed after its message: the program ends instead of
    // entering normal operation.
    bool TerminateRequested() const { return terminateRequested_; }

    // Restores the window when minimised and brings it to the front; used when
    // a second start of the program asks for it.
    void BringToFront();

    // The other windows, once all exist; the menus lead to them.
    void Attach(AppWindows& windows);
    // What the preferences dialog uses of the main window.
    PreferencesServices PreferencesServicesFor();
    tessaly::platform::Shell& DesktopShell() { return shell_; }

    // Services that tests replace; the windows holding them see the change.
    void UseShell(std::unique_ptr<tessaly::platform::Shell> shell) { shell_.Replace(std::move(shell)); }
    void UseFolderBrowser(std::unique_ptr<FolderBrowser> browser) { FolderBrowseDlg1.Replace(std::move(browser)); }
    void UseConversionControl(std::unique_ptr<ConversionControl> control) { conversion_ = std::move(control); }

    // Engine components; they load their libraries through one process-wide
    // loader.
    tessaly::engine::TFFEncoder FFVCL;
    tessaly::engine::TFFPlayer FFPlayer;
    tessaly::engine::TFFDecoder FAVProbe;

    SkinMessage SkinMessage1 { this };
    QFileDialog OpenDialog1 { this };
    // The folder browser shared with the preferences dialog.
    RoutedFolderBrowser FolderBrowseDlg1 { std::make_unique<DialogFolderBrowser>() };

    QString LastOutputFile;
    int NextTaskId = 0;

    // Shipped profiles sorted by category, then the user profiles;
    // CatalogCount is the index of the last shipped one.
    std::vector<TFormat> ProfileCatalog;
    int CatalogCount = -1;

    // The popup profile menu opens here once it exists (Tools > "Add
    // Profile"); until then the item does nothing.
    std::function<void(QPoint screenPoint)> PopupProfileMenu;

    // The profile bar's chooser panel; it holds CurrentProfile and what the
    // bar shows.
    ProfileChooser Chooser;
    // Suppresses the settings panel's change handlers while the program
    // fills it.
    bool PanelUpdating = false;
    // The output settings panel's handlers, and Add Files / Add Folder.
    tessaly::panel::OutputSettings Settings { TaskList1, SettingsPanel, ProfileCatalog, PanelUpdating };
    tessaly::sources::SourceAdder Adder { TaskList1, FAVProbe, NextTaskId, PanelUpdating };
    // The hidden log of files the prober refused while adding; never shown.
    QStringList mmoLog;
    // Applies a profile chosen in the chooser to the selected tasks and the
    // settings panel (ShowProfile), with PanelUpdating already set; the
    // settings panel connects it.
    std::function<void(int profile)> ApplyChosenProfile;

    // Handlers of the window shell.
    void FormShow();
    void FormClose();
    void Exit1Click();
    void N5671Click();
    void ProfileSettings1Click();
    void Button_setClick();
    void casdf1Click();
    void HomePage1Click();
    void ProductPage1Click();
    void Help2Click();
    void Email1Click();
    void About1Click();
    void LumoButton5Click();
    void TrayIcon1MouseUp(QPoint screenPoint);
    void TrayIcon1DblClick();
    void OpenWindow1Click();
    void Exit2Click();
    void Timer_closeTimer();
    // A radio item of Actions > After Done was chosen.
    void AfterDoneClick(int index);
    // The preferences' After Done list changed: check the menu's matching
    // item without running its action.
    void CheckAfterDoneItem(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void ConnectShellHandlers();
    // The automatic update check, run as if "Update Now" had been pressed.
    void RunAutomaticUpdateCheck();

    tessaly::settings::ProgramFolder programFolder_;
    bool terminateRequested_ = false;
    AppWindows* windows_ = nullptr;
    RoutedShell shell_;
    std::unique_ptr<ConversionControl> conversion_;
};
