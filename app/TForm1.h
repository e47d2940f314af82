#pragma once
// The main window. It is created first, so its creation handler runs the
// program's start-up before any other window exists, and it holds the state
// that the other windows share.

#include "ProgramFolder.h"
#include "mainwindow/MainWindowDesign.h"

#include <QString>
#include <QStringList>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class AppWindows;
class KeptTaskList;
class MainWindowBatch;
class NoticeBox;
class OnlineUpdate;
class ProfileChooser;
class ProfileMenu;
class QFileDialog;
class RoutedFolderBrowser;
class RoutedShell;
class SkinMessage;
class FolderBrowser;
class TForm_Convert;
class TForm_seting;
struct MainWindowParts;
struct PreferencesServices;
struct TFormat;
struct UpdateWindowServices;

namespace tessaly {
struct BuilderState;
class EngineMediaLookup;
class HeldFlag;
class TaskIdSource;
} // namespace tessaly
namespace tessaly::engine {
class TFFDecoder;
class TFFEncoder;
class TFFPlayer;
} // namespace tessaly::engine
namespace tessaly::panel {
class OutputSettings;
}
namespace tessaly::platform {
class DesktopNotifier;
class PowerManager;
class Shell;
class SoundPlayer;
} // namespace tessaly::platform
namespace tessaly::preview {
class PlayerEventRoute;
class PreviewController;
} // namespace tessaly::preview
namespace tessaly::progress {
class BatchRun;
struct StartRequest;
} // namespace tessaly::progress
namespace tessaly::sources {
class SourceAdder;
}
namespace tessaly::testing {
struct MainWindowAccess;
}
namespace tessaly::tools {
class OldFilmLineList;
}
namespace tessaly::userprofiles {
class UserProfiles;
}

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
    UpdateWindowServices UpdateWindowServicesFor();
    tessaly::platform::Shell& DesktopShell();

    // Services that tests replace; the windows holding them see the change.
    void UseShell(std::unique_ptr<tessaly::platform::Shell> shell);
    void UseFolderBrowser(std::unique_ptr<FolderBrowser> browser);
    void UsePowerManager(std::unique_ptr<tessaly::platform::PowerManager> power);
    void UseSoundPlayer(std::unique_ptr<tessaly::platform::SoundPlayer> sound);
    void UseNotifier(std::unique_ptr<tessaly::platform::DesktopNotifier> notifier);

    // Where the parts of merge groups are written (the program folder's
    // choice: beside the executable, or the user's cache).
    std::filesystem::path MergeFolder() const { return programFolder_.mergeFolder(); }
    // Deletes the parts left in MergeFolder(); false when one stays.
    bool ClearMergeFolder() const;

    // At the start: offers the list an interrupted batch left, or restores
    // the kept one.
    void OfferKeptTaskList();
    // The interrupted-batch file follows the rows' states while a batch runs.
    void KeepBatchList() const;
    // A batch that ended as it should leaves no interrupted list: the list
    // is kept as an ordinary one when the preferences ask for it.
    void SettleBatchList() const;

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
    // The window set makes the other windows from the main window's parts;
    // tests reach them through their accessor.
    friend class AppWindows;
    friend struct tessaly::testing::MainWindowAccess;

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
    // Everything the window holds besides its controls
    // (mainwindow/MainWindowParts.h), made before the names below.
    std::unique_ptr<MainWindowParts> parts_;

    // The parts by their names, for the window's own files.
    tessaly::engine::TFFEncoder& FFVCL;
    tessaly::engine::TFFPlayer& FFPlayer;
    tessaly::engine::TFFDecoder& FAVProbe;
    SkinMessage& SkinMessage1;
    QFileDialog& OpenDialog1;
    RoutedFolderBrowser& FolderBrowseDlg1;
    QString& LastOutputFile;
    tessaly::TaskIdSource& TaskIds;
    tessaly::tools::OldFilmLineList& OldFilmLines;
    tessaly::BuilderState& BuildState;
    bool& MinimisedToTray;
    std::vector<TFormat>& ProfileCatalog;
    int& CatalogCount;
    tessaly::userprofiles::UserProfiles& UserProfiles;
    ProfileChooser& Chooser;
    ProfileMenu& ProfilesPopup;
    tessaly::HeldFlag& PanelUpdating;
    tessaly::panel::OutputSettings& Settings;
    tessaly::sources::SourceAdder& Adder;
    KeptTaskList& KeptTasks;
    QStringList& mmoLog;
    NoticeBox& Notice;
    std::function<int(int profile)>& ApplyChosenProfile;
    std::unique_ptr<tessaly::preview::PreviewController>& Preview;
    std::unique_ptr<tessaly::preview::PlayerEventRoute>& PlayerEvents;
    std::unique_ptr<tessaly::progress::BatchRun>& Batch;
    RoutedShell& shell_;
    OnlineUpdate& onlineUpdate_;
    tessaly::EngineMediaLookup& media_;
    std::unique_ptr<MainWindowBatch>& batchView_;
    std::unique_ptr<tessaly::platform::PowerManager>& power_;
    std::unique_ptr<tessaly::platform::SoundPlayer>& sound_;
    std::unique_ptr<tessaly::platform::DesktopNotifier>& notifier_;

    QTimer snapshotNoteTimer_;
    bool terminateRequested_ = false;
    // The first show puts the window at its remembered place.
    bool placed_ = false;
    AppWindows* windows_ = nullptr;
};
