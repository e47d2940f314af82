#pragma once
// What the main window holds besides its controls: the engine components,
// the catalog and profiles, the working state the other windows share, and
// the services tests replace. TForm1 owns one and reaches the parts by
// their names; its collaborators get doors to the few parts they use.

#include "SkinMessage.h"
#include "TFormat.h"
#include "mainwindow/MainWindowDesign.h"
#include "mainwindow/NoticeBox.h"
#include "mainwindow/OnlineUpdate.h"
#include "mainwindow/ServiceRoutes.h"

#include "PathPickers.h"
#include "ProfileChooser.h"
#include "ProfileMenu.h"
#include "UserProfiles.h"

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
#include "mainwindow/MainWindowBatch.h"
#include "notify/DesktopNotifier.h"
#include "power/PowerManager.h"
#include "sound/SoundPlayer.h"

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

struct MainWindowParts {
    // window gives the parents of the boxes and dialogs, the controls the
    // settings panel, the chooser and the task list's parts attach to.
    MainWindowParts(MainWindowDesign& window, const tessaly::settings::ProgramFolder& programFolder);
    ~MainWindowParts();

    // Engine components; they load their libraries through one process-wide
    // loader.
    tessaly::engine::TFFEncoder FFVCL;
    tessaly::engine::TFFPlayer FFPlayer;
    tessaly::engine::TFFDecoder FAVProbe;

    SkinMessage SkinMessage1;
    QFileDialog OpenDialog1;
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
    tessaly::panel::OutputSettings Settings;
    tessaly::sources::SourceAdder Adder;
    // The task list kept across a crash during a batch, and between runs
    // when the preferences ask for it.
    KeptTaskList KeptTasks;

    // The hidden log of files the prober refused while adding.
    QStringList mmoLog;
    // Files that could not be added and tasks a batch left out are told here.
    NoticeBox Notice;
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

    RoutedShell shell;
    OnlineUpdate onlineUpdate;
    tessaly::EngineMediaLookup media;
    std::unique_ptr<MainWindowBatch> batchView;
    std::unique_ptr<tessaly::platform::PowerManager> power;
    // Opened at the first sound, so that a run without sounds never opens
    // the audio device.
    std::unique_ptr<tessaly::platform::SoundPlayer> sound;
    std::unique_ptr<tessaly::platform::DesktopNotifier> notifier;
};
