/*
 * Assembles the main window and passes its shared parts on to the code that runs it. The
 * constructor creates the parts, applies the theme, connects the handlers and the batch, and ends
 * with FormCreate(), whose outcome decides whether the program goes on. Other windows receive
 * services from here, and the Use... methods exchange those services later. The order inside the
 * constructor matters, because several steps dereference what an earlier one made.
 */
#include "TForm1.h"

#include "mainwindow/MainWindowBatch.h"
#include "mainwindow/MainWindowParts.h"
#include "mainwindow/TaskListWiring.h"
#include "startup/MainWindowStartup.h"
#include "theme/Theme.h"

#include "TForm_Convert.h"
#include "TForm_Preferences.h"

#include <exception>

// The names after parts_ are references into it, so parts_ has to be built first. Names such as
// Preview, Batch and batchView_ refer to the owning pointers themselves, which lets an object
// created or replaced later show up under the same name.
TForm1::TForm1(const tessaly::settings::ProgramFolder& programFolder, QWidget* parent)
    : MainWindowDesign(programFolder, parent)
    , programFolder_(programFolder)
    , parts_(std::make_unique<MainWindowParts>(*this, programFolder_))
    , FFVCL(parts_->FFVCL)
    , FFPlayer(parts_->FFPlayer)
    , FAVProbe(parts_->FAVProbe)
    , SkinMessage1(parts_->SkinMessage1)
    , OpenDialog1(parts_->OpenDialog1)
    , FolderBrowseDlg1(parts_->FolderBrowseDlg1)
    , LastOutputFile(parts_->LastOutputFile)
    , TaskIds(parts_->TaskIds)
    , OldFilmLines(parts_->OldFilmLines)
    , BuildState(parts_->BuildState)
    , MinimisedToTray(parts_->MinimisedToTray)
    , ProfileCatalog(parts_->ProfileCatalog)
    , CatalogCount(parts_->CatalogCount)
    , UserProfiles(parts_->UserProfiles)
    , Chooser(parts_->Chooser)
    , ProfilesPopup(parts_->ProfilesPopup)
    , PanelUpdating(parts_->PanelUpdating)
    , Settings(parts_->Settings)
    , Adder(parts_->Adder)
    , KeptTasks(parts_->KeptTasks)
    , mmoLog(parts_->mmoLog)
    , Notice(parts_->Notice)
    , ApplyChosenProfile(parts_->ApplyChosenProfile)
    , Preview(parts_->Preview)
    , PlayerEvents(parts_->PlayerEvents)
    , Batch(parts_->Batch)
    , shell_(parts_->shell)
    , onlineUpdate_(parts_->onlineUpdate)
    , media_(parts_->media)
    , batchView_(parts_->batchView)
    , power_(parts_->power)
    , sound_(parts_->sound)
    , notifier_(parts_->notifier)
{
    setObjectName(QStringLiteral("Form1"));
    // The view and the batch need each other. The view gets a reference to the Batch pointer,
    // which is filled only further down, while BatchRun takes the finished view as *batchView_.
    // Creating the batch first would dereference a view that does not exist yet.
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
    setWindowTitle(QStringLiteral("HD Tessaly Pro"));
    // The main window carries the skin for every window, as it is created
    // first.
    ApplyTheme(programFolder);
    // The controls take the skin's fonts now rather than when first shown,
    // so that what is drawn onto them from here on (the profile bar) and what
    // is fitted to their fonts (the task list's columns) never changes size.
    ensurePolished();
    ConnectShellHandlers();
    // Must stay ahead of ConnectTaskList(), which is given *Preview and so needs the preview to
    // exist.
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
                // The progress window is null until the window set is attached, hence the test. A
                // batch minimised to the tray counts as showing although its window may be hidden.
                const TForm_Convert* progress = ProgressWindow();
                return MinimisedToTray || (progress && progress->isVisible());
            },
    });
    Batch = std::make_unique<tessaly::progress::BatchRun>(
        FFVCL, FAVProbe, TaskList1.Model(), BuildState, media_, *batchView_, OldFilmLines);
    ConnectConversion();
    ConnectProfileHandlers();
    // Comes last so that the start-up steps find the handlers connected and the batch in place.
    // AppWindows reads the result as soon as this constructor returns.
    FormCreate();
}

TForm1::~TForm1()
{
    // No worker may call into the batch once it is gone.
    try {
        // The members are still alive in the destructor's body, so the encoder can be stopped
        // before the batch and the view go. A standard exception is swallowed because one leaving
        // a destructor would end the program at once.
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
    // Any outcome other than Terminate lets the program continue.
    terminateRequested_ = outcome == CreationOutcome::Terminate;
}

PreferencesServices TForm1::PreferencesServicesFor()
{
    return { programFolder_, FolderBrowseDlg1, shell_ };
}

UpdateWindowServices TForm1::UpdateWindowServicesFor()
{
    return onlineUpdate_.WindowServices();
}

// Callers get the routing object and not the shell behind it, so a reference taken once stays
// valid after UseShell() and reaches the new shell.
tessaly::platform::Shell& TForm1::DesktopShell()
{
    return shell_;
}

void TForm1::UseShell(std::unique_ptr<tessaly::platform::Shell> shell)
{
    shell_.Replace(std::move(shell));
}

void TForm1::UseFolderBrowser(std::unique_ptr<FolderBrowser> browser)
{
    FolderBrowseDlg1.Replace(std::move(browser));
}

// Unlike the shell, the owned object itself is exchanged here and the previous one destroyed. Code
// must therefore go through power_ at each use and not keep a reference to the old object; the
// same holds for sound_ and notifier_ below.
void TForm1::UsePowerManager(std::unique_ptr<tessaly::platform::PowerManager> power)
{
    power_ = std::move(power);
}

void TForm1::UseSoundPlayer(std::unique_ptr<tessaly::platform::SoundPlayer> sound)
{
    sound_ = std::move(sound);
}

void TForm1::UseNotifier(std::unique_ptr<tessaly::platform::DesktopNotifier> notifier)
{
    notifier_ = std::move(notifier);
}

// The const covers the window alone: KeptTasks is a reference member, so saving through it is
// still allowed.
void TForm1::KeepBatchList() const
{
    KeptTasks.Save(true);
}

void TForm1::BringToFront()
{
    // Hidden means the splash or the progress window is in charge; showing
    // the main window from here would jump ahead of them.
    if (!isVisible())
        return;
    // Qt counts a minimised window as visible, so it passes the test above. Clearing just the
    // minimised bit keeps the others: a window that is both maximised and minimised comes back
    // maximised.
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    // Raising changes the stacking order, while activating asks for the keyboard focus; neither
    // replaces the other.
    raise();
    activateWindow();
}
