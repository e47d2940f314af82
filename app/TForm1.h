#pragma once
// The main window. It is created first, so its creation handler runs the
// program's start-up before any other window exists, and it holds the state
// that the other windows share.

#include "ProgramFolder.h"
#include "SkinMessage.h"
#include "TFormat.h"
#include "mainwindow/MainWindowDesign.h"
#include "mainwindow/NoticeBox.h"
#include "mainwindow/OnlineUpdate.h"
#include "mainwindow/ServiceRoutes.h"
#include "mainwindow/TrayExit.h"

#include "PathPickers.h"
#include "ProfileChooser.h"
#include "ProfileMenu.h"
#include "TForm_Preferences.h"
#include "UserProfiles.h"
#include "shell/Shell.h"

#include "BatchRun.h"
#include "EngineMediaLookup.h"
#include "OldFilmLines.h"
#include "OutputSettings.h"
#include "PlayerEventRoute.h"
#include "PreviewController.h"
#include "SourceAdder.h"
#include "TFFDecoder.h"
#include "TFFEncoder.h"
#include "TFFPlayer.h"
#include "mainwindow/KeptTaskList.h"
#include "notify/DesktopNotifier.h"
#include "power/PowerManager.h"
#include "sound/SoundPlayer.h"

#include <QFileDialog>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class AppWindows;
class MainWindowBatch;
class TForm_Convert;
class TForm_seting;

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
    // What the update window uses of the main window.
    UpdateWindowServices UpdateWindowServicesFor() { return onlineUpdate_.WindowServices(); }
    tessaly::platform::Shell& DesktopShell() { return shell_; }

    // Services that tests replace; the windows holding them see the change.
    void UseShell(std::unique_ptr<tessaly::platform::Shell> shell) { shell_.Replace(std::move(shell)); }
    void UseFolderBrowser(std::unique_ptr<FolderBrowser> browser) { FolderBrowseDlg1.Replace(std::move(browser)); }
    void UsePowerManager(std::unique_ptr<tessaly::platform::PowerManager> power) { power_ = std::move(power); }
    void UseSoundPlayer(std::unique_ptr<tessaly::platform::SoundPlayer> sound) { sound_ = std::move(sound); }
    void UseNotifier(std::unique_ptr<tessaly::platform::DesktopNotifier> notifier) { notifier_ = std::move(notifier); }

    // Where the parts of merge groups are written (the program folder's
    // choice: beside the executable, or the user's cache).
    std::filesystem::path MergeFolder() const { return programFolder_.mergeFolder(); }
    // Deletes the parts left in MergeFolder(); false when one stays.
    bool ClearMergeFolder() const;

    // Engine components; they load their libraries through one process-wide
    // loader.
    tessaly::engine::TFFEncoder FFVCL;
    tessaly::engine::TFFPlayer FFPlayer;
    tessaly::engine::TFFDecoder FAVProbe;

    SkinMessage SkinMessage1 { this };
    QFileDialog OpenDialog1 { this };
    // The folder browser shared with the preferences dialog.
    RoutedFolderBrowser FolderBrowseDlg1 { std::make_unique<DialogFolderBrowser>() };

    // Output of the last task that ran to its end, kept across batches.
    QString LastOutputFile;
    // Ids of the tasks added since the program started.
    tessaly::TaskIdSource TaskIds;
    // The program's Old Film scratch lines: the effect window fills them,
    // the conversion draws them.
    tessaly::tools::OldFilmLineList OldFilmLines;
    // What the option builder keeps between tasks: ThreadDemand for the
    // whole run, the join flag and claimed names for one batch.
    tessaly::BuilderState BuildState;
    // The application sits in the tray (the progress window's "Background").
    bool MinimisedToTray = false;

    // Shipped profiles sorted by category, then the user profiles;
    // CatalogCount is the index of the last shipped one.
    std::vector<TFormat> ProfileCatalog;
    int CatalogCount = -1;
    // The user profiles' slots in User.ini and their shipped bases.
    tessaly::userprofiles::UserProfiles UserProfiles;

    // The profile bar's chooser panel; it holds CurrentProfile and what the
    // bar shows.
    ProfileChooser Chooser;
    // The popup profile menu PROMenu (Tools > "Add Profile", the list's
    // "Change Profile", Button_profile).
    ProfileMenu ProfilesPopup;
    // Suppresses the settings panel's change handlers while the program
    // fills it.
    tessaly::HeldFlag PanelUpdating;
    // The output settings panel's handlers, and Add Files / Add Folder.
    tessaly::panel::OutputSettings Settings { TaskList1, SettingsPanel, ProfileCatalog, PanelUpdating };
    tessaly::sources::SourceAdder Adder { TaskList1, FAVProbe, TaskIds, PanelUpdating };
    // The task list kept across a crash during a batch, and between runs
    // when the preferences ask for it.
    KeptTaskList KeptTasks { TaskList1.Model(), Adder };
    // At the start: offers the list an interrupted batch left, or restores
    // the kept one.
    void OfferKeptTaskList();
    // The interrupted-batch file follows the rows' states while a batch runs.
    void KeepBatchList() const { KeptTasks.Save(true); }
    // A batch that ended as it should leaves no interrupted list: the list
    // is kept as an ordinary one when the preferences ask for it.
    void SettleBatchList() const;

    // The hidden log of files the prober refused while adding.
    QStringList mmoLog;
    // Files that could not be added and tasks a batch left out are told here.
    NoticeBox Notice { *this };
    // Applies a profile chosen in the chooser or the popup menu to the
    // selected tasks and the settings panel (ShowProfile), with
    // PanelUpdating held; returns how many tasks took it. The settings panel
    // connects it.
    std::function<int(int profile)> ApplyChosenProfile;

    // The preview controls, and the one place FFPlayer's events arrive.
    std::unique_ptr<tessaly::preview::PreviewController> Preview;
    std::unique_ptr<tessaly::preview::PlayerEventRoute> PlayerEvents;

    // The checked tasks through FFVCL while the progress window shows.
    std::unique_ptr<tessaly::progress::BatchRun> Batch;
    // The progress window once the windows exist, else null.
    TForm_Convert* ProgressWindow() const;

    // Starting a batch and what follows its end.
    void LumoButton_RUNClick();
    void StartConversion1Click();
    void Pause1Click();
    void Button2Click();
    void Shut_Down1Click(bool checked);
    void bsSkinButton1Click();
    void RunCompletionAction();
    void OpenDestination();
    void PlayCompletionSound();
    // A batch ended while nobody saw it (the window in the tray): a desktop
    // notification with the counts; clicking it opens the output folder.
    void NotifyBatchEnded(int finished, int failed);

    // Handlers of the window shell.
    void FormShow();
    void FormClose();
    void Exit1Click();
    void N5671Click();
    // File > Information and the task list's Information: the preview
    // source's properties.
    void Information1Click();
    void ProfileSettings1Click();
    // Saves the first selected task's settings as a user profile under a
    // name the user gives (File > "Save profile as...", the profile dialog's
    // "Save as").
    void SaveProfileAs();
    void Button_setClick();
    void casdf1Click();
    void Button_profileClick();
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
    void ConnectConversion();
    void ConnectPreview();
    void ConnectProfileHandlers();
    void AttachProfileDialog(TForm_seting& dialog);
    void AttachProgressWindow(TForm_Convert& progress);
    tessaly::progress::StartRequest CollectStartRequest() const;
    // Closes the progress window's batch: the engine is idle again and the
    // main window comes back.
    void ProgressWindowClosed();
    // The automatic update check, run as if "Update Now" had been pressed.
    void RunAutomaticUpdateCheck();

    tessaly::settings::ProgramFolder programFolder_;
    QTimer snapshotNoteTimer_;
    bool terminateRequested_ = false;
    // The first show puts the window at its remembered place.
    bool placed_ = false;
    AppWindows* windows_ = nullptr;
    RoutedShell shell_;
    OnlineUpdate onlineUpdate_ { programFolder_, SkinMessage1, shell_ };
    tessaly::EngineMediaLookup media_;
    std::unique_ptr<MainWindowBatch> batchView_;
    std::unique_ptr<tessaly::platform::PowerManager> power_;
    // Opened at the first sound, so that a run without sounds never opens
    // the audio device.
    std::unique_ptr<tessaly::platform::SoundPlayer> sound_;
    std::unique_ptr<tessaly::platform::DesktopNotifier> notifier_;
};
