#include "TForm1.h"

#include "mainwindow/MainWindowBatch.h"
#include "mainwindow/TaskListWiring.h"
#include "startup/MainWindowStartup.h"
#include "theme/Theme.h"

#include "TForm_Convert.h"

#include "notify/FreedesktopNotifier.h"
#include "power/LogindPowerManager.h"
#include "shell/DesktopShell.h"

#include <exception>

TForm1::TForm1(const tessaly::settings::ProgramFolder& programFolder, QWidget* parent)
    : MainWindowDesign(programFolder, parent)
    , Chooser(*this, profile_bar, programFolder.path())
    , ProfilesPopup(programFolder.path())
    , programFolder_(programFolder)
    , shell_(std::make_unique<tessaly::platform::DesktopShell>())
    , power_(std::make_unique<tessaly::platform::LogindPowerManager>())
    , notifier_(std::make_unique<tessaly::platform::FreedesktopNotifier>(
          QStringLiteral("HD Tessaly Pro"), QStringLiteral("hd-tessaly-pro"), QStringLiteral("hd-tessaly-pro")))
{
    setObjectName(QStringLiteral("Form1"));
    batchView_ = std::make_unique<MainWindowBatch>(BatchWindowDoors {
        .window = *this,
        .messages = SkinMessage1,
        .tray = TrayIcon1,
        .trayIcons = Tray_icon,
        .minimisedToTray = MinimisedToTray,
        .lastOutputFile = LastOutputFile,
        .encoder = FFVCL,
        .batch = Batch,
        .progressWindow = [this] { return ProgressWindow(); },
        .playCompletionSound = [this] { PlayCompletionSound(); },
        .keepBatchList = [this] { KeepBatchList(); },
        .settleBatchList = [this] { SettleBatchList(); },
        .runCompletionAction = [this] { RunCompletionAction(); },
        .notifyBatchEnded = [this](int finished, int failed) { NotifyBatchEnded(finished, failed); },
    });
    KeptTasks.UseFile(programFolder.keptTaskList());
    setWindowTitle(QStringLiteral("HD Tessaly Pro"));
    // The main window carries the skin for every window, as it is created
    // first.
    ApplyTheme(programFolder);
    // The controls take the skin's fonts now rather than when first shown,
    // so that what is drawn onto them from here on (the profile bar) and what
    // is fitted to their fonts (the task list's columns) never changes size.
    ensurePolished();
    ConnectShellHandlers();
    ConnectPreview();
    ConnectTaskList({
        .controls = *this,
        .programFolder = programFolder_,
        .player = FFPlayer,
        .preview = *Preview,
        .settings = Settings,
        .chooser = Chooser,
        .adder = Adder,
        .log = mmoLog,
        .notice = Notice,
        .applyChosenProfile = ApplyChosenProfile,
        .progressShowing =
            [this] {
                const TForm_Convert* progress = ProgressWindow();
                return MinimisedToTray || (progress && progress->isVisible());
            },
    });
    Batch = std::make_unique<tessaly::progress::BatchRun>(
        FFVCL, FAVProbe, TaskList1.Model(), BuildState, media_, *batchView_, OldFilmLines);
    ConnectConversion();
    ConnectProfileHandlers();
    FormCreate();
}

TForm1::~TForm1()
{
    // No worker may call into the batch once it is gone.
    try {
        FFVCL.StopTasks(true);
    } catch (const std::exception&) {
    }
}

void TForm1::FormCreate()
{
    const CreationOutcome outcome = RunCreationSteps({
        .controls = *this,
        .programFolder = programFolder_,
        .messages = SkinMessage1,
        .openDialog = OpenDialog1,
        .encoder = FFVCL,
        .player = FFPlayer,
        .probe = FAVProbe,
        .catalog = ProfileCatalog,
        .catalogCount = CatalogCount,
        .userProfiles = UserProfiles,
        .chooser = Chooser,
        .profileMenu = ProfilesPopup,
        .panelUpdating = PanelUpdating,
        .applyChosenProfile = ApplyChosenProfile,
    });
    terminateRequested_ = outcome == CreationOutcome::Terminate;
}

void TForm1::BringToFront()
{
    // Hidden means the splash or the progress window is in charge; showing
    // the main window from here would jump ahead of them.
    if (!isVisible())
        return;
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}
