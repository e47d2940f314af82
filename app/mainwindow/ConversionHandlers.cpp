// The main window's conversion: starting a batch, the converter's events,
// the progress window's buttons that concern the main window, the tray's
// Pause, and what happens when a batch has ended.

#include "TForm1.h"

#include "AppWindows.h"
#include "BatchProgress.h"
#include "BoxEntries.h"
#include "CompletionAction.h"
#include "MergeFolder.h"
#include "PowerCountdown.h"
#include "TForm_Convert.h"
#include "TForm_Preferences.h"
#include "TaskSetup.h"
#include "mainwindow/MainWindowBatch.h"
#include "mainwindow/MainWindowParts.h"
#include "mainwindow/SampledSizeColumn.h"
#include "sound/SdlSoundPlayer.h"
#include "startup/ScreenCentre.h"
#include "tessaly/common/AssetPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QSystemTrayIcon>

#include <algorithm>
#include <filesystem>

using tessaly::progress::QueueOutcome;

namespace {

// Positions in the After Done list, counted as in MainMenuActions::AfterDoneItems: 0 is NoActions1
// and 5 is ShutDown1.
constexpr int kNoActionIndex = 0;
constexpr int kShutDownIndex = 5;
constexpr int kPowerCountdownSeconds = 30;

} // namespace

void TForm1::ConnectConversion()
{
    // The converter's events run on the main thread; queued calls are
    // dropped once the window is gone.
    FFVCL.SetEventDispatcher([this](tessaly::engine::EngineCallback callback) {
        // Queued even when the caller is already on the main thread, so an event never runs inside
        // the engine call that raised it.
        QMetaObject::invokeMethod(this, std::move(callback), Qt::QueuedConnection);
    });
    FFVCL.OnProgress = [this](const tessaly::engine::TProgressInfo& info) { Batch->FFVCLProgress(info); };
    FFVCL.OnTerminate = [this](const tessaly::engine::TTerminateInfo& info) { Batch->FFVCLTerminate(info); };
    FFVCL.OnVideoOutputHook = [this](tessaly::engine::THookInfo& info) { Batch->FFVCLVideoOutputHook(info); };

    connect(&LumoButton_RUN, &TLumoButton::OnClick, this, &TForm1::LumoButton_RUNClick);
    connect(Menu.StartConversion1, &QAction::triggered, this, &TForm1::StartConversion1Click);
    connect(TrayMenu.Pause1, &QAction::triggered, this, &TForm1::Pause1Click);
    connect(&Button_open, &QPushButton::clicked, this, &TForm1::bsSkinButton1Click);

    // The window owns the column as its child. A row is prepared as the
    // batch prepares it (BatchRun::PrepareRows).
    new SampledSizeColumn({ TaskList1.Model(),
                              [this](const TTree& row) {
                                  // Collected anew at each call, so a row is prepared with the
                                  // choices the panel shows at that moment.
                                  const tessaly::progress::StartRequest request = CollectStartRequest();
                                  // A local copy that outlives the PrepareTask call, which is
                                  // given its address, or null when no profile is shown.
                                  std::optional<TFormat> shown = request.shownProfile;
                                  return tessaly::run::PrepareTask({ .origin = tessaly::run::TaskOrigin::PanelRow,
                                      .source = &row,
                                      .profile = shown ? &*shown : nullptr,
                                      .profileIndex = row.ProfileIndex,
                                      .choices = request.choices,
                                      .clip = { std::nullopt, std::nullopt, request.clipMode },
                                      .folders = request.folders });
                              },
                              std::filesystem::path(programFolder_.workFolderWithSeparator()) / "Estimate" },
        this);
}

TForm_Convert* TForm1::ProgressWindow() const
{
    // Null while the windows are not there, so callers must test the result before they use it.
    return windows_ ? windows_->Form_Convert.get() : nullptr;
}

void TForm1::AttachProgressWindow(TForm_Convert& progress)
{
    progress.SetBackground(QImage(QString::fromStdString(
        (programFolder_.path() / tessaly::assets::windowBackgroundPath("TForm_Convert")).string())));
    // The main window is out of reach while the progress window is up; ProgressWindowClosed undoes
    // both steps.
    connect(&progress, &TForm_Convert::Activated, this, [this] {
        setEnabled(false);
        hide();
    });
    // UniqueConnection keeps one close from running the handler twice should the same window be
    // attached again.
    connect(&progress, &TForm_Convert::Closed, this, &TForm1::ProgressWindowClosed, Qt::UniqueConnection);
    // The tray's Pause item mirrors the progress window's own button, so its text and enabled
    // state are set from there and not by Pause1Click.
    connect(&progress, &TForm_Convert::PauseCaptionChanged, TrayMenu.Pause1, &QAction::setText);
    connect(&progress, &TForm_Convert::PauseEnabledChanged, TrayMenu.Pause1, &QAction::setEnabled);
    connect(&progress, &TForm_Convert::ToTrayRequested, this, &TForm1::Button2Click);
    connect(progress.Shut_Down1, &QCheckBox::clicked, this, &TForm1::Shut_Down1Click);
}

tessaly::progress::StartRequest TForm1::CollectStartRequest() const
{
    const TForm_Preferences* preferences = windows_ ? windows_->Form_Preferences.get() : nullptr;
    tessaly::progress::StartRequest request;
    request.choices = SettingsPanel.Choices();
    if (const TFormat* shown = Settings.ShownProfile())
        request.shownProfile = *shown;
    // Without preferences the clip mode is Accuracy; Speed is taken only when the preferences
    // exist and do not ask for accuracy.
    request.clipMode
        = !preferences || preferences->ClipAccuracy() ? tessaly::ClipMode::Accuracy : tessaly::ClipMode::Speed;
    request.folders = tessaly::run::FoldersFor(video_name1.text().toStdString(), programFolder_);
    // Without preferences these three fields keep the defaults of StartRequest.
    if (preferences) {
        request.batchCountIndex = preferences->BatchCountIndex();
        request.threadPriorityIndex = preferences->ThreadPriorityIndex();
        request.keepSourceDate = preferences->KeepSourceDate();
    }
    request.oldFilmClip = programFolder_.path() / std::string(tessaly::assets::kOldFilmClip);
    // The same extension list ClearMergeFolder passes on, so parts are named and cleared by one
    // rule.
    request.partExtensions = tessaly::run::PartExtensions(ProfileCatalog);
    request.joinEncoders = { tessaly::panel::CurrentValue(SettingsPanel.Video_Encoder),
        tessaly::panel::CurrentValue(SettingsPanel.Audio_Encoder) };
    return request;
}

bool TForm1::ClearMergeFolder() const
{
    // The qualified name is needed: inside the class the plain name would find this member, not
    // the function that does the work.
    return tessaly::run::ClearMergeFolder(MergeFolder(), tessaly::run::PartExtensions(ProfileCatalog));
}

void TForm1::LumoButton_RUNClick()
{
    TForm_Convert* progress = ProgressWindow();
    // A visible progress window means a batch is already being shown, so a further start is
    // ignored.
    if (progress == nullptr || progress->isVisible())
        return;
    Chooser.CloseWithoutChoice();
    const QueueOutcome outcome = Batch->Queue(CollectStartRequest());
    if (outcome == QueueOutcome::NothingQueued)
        Notice.Show(QString::fromStdString(Batch->LeftOutText()));
    // Outcomes other than Queued end here, and of these only NothingQueued has told the user
    // something.
    if (outcome != QueueOutcome::Queued)
        return;
    // Taken before the batch runs but shown only after it, once the main window is back.
    const QString leftOut = QString::fromStdString(Batch->LeftOutText());
    KeepBatchList();
    // The disabled button also blocks StartConversion1Click, which tests it, so the menu cannot
    // start a second batch.
    LumoButton_RUN.setEnabled(false);
    QCoreApplication::processEvents();
    CentreOnScreen(*progress);
    progress->OfferBackground(QSystemTrayIcon::isSystemTrayAvailable());
    progress->BeginShowing(*Batch);
    // Modal without exec(): "Background" hides the window in the tray while
    // the batch goes on, and hiding must not end the wait.
    QEventLoop wait;
    const auto closed = connect(progress, &TForm_Convert::Closed, &wait, &QEventLoop::quit);
    // Set while the window is still hidden, because Qt applies a changed modality only when the
    // window is next shown.
    progress->setWindowModality(Qt::ApplicationModal);
    progress->show();
    wait.exec();
    disconnect(closed);
    // The batch ended while its window was still in the tray: the main window closes instead of
    // coming back, and the steps below are skipped.
    if (MinimisedToTray) {
        close();
        return;
    }
    Batch->ResetRows();
    TaskList1.Tree1AfterPaint();
    // A batch the program's close stopped stays an interrupted one.
    if (FFVCL.Tag() == tessaly::engine::TFFEncoder::RunMark::WindowClosed)
        return;
    // Reached only when the batch was not cut off by the program's close, so the interrupted mark
    // can go.
    SettleBatchList();
    if (!leftOut.isEmpty())
        Notice.Show(leftOut);
}

void TForm1::SettleBatchList() const
{
    // Both branches clear the mark of an interrupted batch: Save(false) rewrites the list without
    // it, Forget removes the file. Missing preferences count as not asking for the list to be
    // kept.
    if (windows_ && windows_->Form_Preferences && windows_->Form_Preferences->RestoreTaskList())
        KeptTasks.Save(false);
    else
        KeptTasks.Forget();
}

void TForm1::ProgressWindowClosed()
{
    // WindowClosed has to survive this handler, since LumoButton_RUNClick tests it after its wait
    // to leave the kept list marked as interrupted. Other marks go back to Idle.
    if (FFVCL.Tag() != tessaly::engine::TFFEncoder::RunMark::WindowClosed)
        FFVCL.SetTag(tessaly::engine::TFFEncoder::RunMark::Idle);
    BuildState.JoinPhase = false;
    setEnabled(true);
    show();
}

void TForm1::StartConversion1Click()
{
    // The menu item and its shortcut go by the button's state, which is the one gate for starting
    // a batch.
    if (LumoButton_RUN.isEnabled())
        LumoButton_RUNClick();
}

void TForm1::Pause1Click()
{
    TForm_Convert* progress = ProgressWindow();
    if (progress == nullptr)
        return;
    // A state other than Running is answered with a resume, so this one tray item serves both
    // directions.
    if (progress->State() == tessaly::progress::ConvertState::Running)
        progress->PauseFromTray();
    else
        progress->ResumeFromTray();
}

void TForm1::Button2Click()
{
    TForm_Convert* progress = ProgressWindow();
    if (progress == nullptr)
        return;
    // LumoButton_RUNClick reads this flag after its wait. Hiding does not end that wait, so the
    // batch goes on while only the tray icon is left.
    MinimisedToTray = true;
    progress->hide();
    TrayIcon1.show();
}

void TForm1::Shut_Down1Click(bool checked)
{
    // The check box is a short way to the After Done list: ticking it chooses index 5, clearing it
    // chooses index 0, whatever was chosen before.
    AfterDoneClick(checked ? kShutDownIndex : kNoActionIndex);
}

void TForm1::bsSkinButton1Click()
{
    OpenDestination();
}

void TForm1::OpenDestination()
{
    const std::string last = LastOutputFile.toStdString();
    std::error_code error;
    // With the error code is_regular_file does not throw, and a path that cannot be examined
    // counts as not existing. An empty path is not looked up at all.
    const bool exists = !last.empty() && std::filesystem::is_regular_file(last, error);
    const auto destination = tessaly::run::DestinationToOpen(last, video_name1.text().toStdString(), exists);
    if (destination.selectFile)
        shell_.ShowInFileManager(QString::fromStdString(destination.path));
    else
        shell_.Open(QString::fromStdString(destination.path));
}

void TForm1::RunCompletionAction()
{
    TForm_Convert* progress = ProgressWindow();
    // Without preferences the action is 0, the same index as kNoActionIndex.
    const int action = windows_ && windows_->Form_Preferences ? windows_->Form_Preferences->AfterDoneIndex() : 0;
    const tessaly::run::CompletionSteps steps = tessaly::run::CompletionStepsFor(action);
    // Clicking the button runs the same handlers as the user's own click, so the window closes by
    // its usual path.
    if (steps.closeProgressWindow && progress)
        progress->Button_SP->click();
    if (steps.openDestination)
        OpenDestination();
    if (steps.startCloseTimer)
        Timer_close.start();
    if (steps.power != tessaly::run::PowerStep::None) {
        // The user may still be there: the machine goes down only once the
        // countdown ran out; Cancel keeps it on and disarms the action.
        const bool restart = steps.power == tessaly::run::PowerStep::Restart;
        // A power step other than Restart is treated as a shutdown, both in the countdown and in
        // the request that follows it.
        tessaly::progress::PowerCountdown countdown(
            restart ? tessaly::progress::PowerKind::Restart : tessaly::progress::PowerKind::ShutDown,
            kPowerCountdownSeconds, progress);
        if (countdown.exec() == QDialog::Accepted)
            power_->Request(
                restart ? tessaly::platform::PowerAction::Restart : tessaly::platform::PowerAction::PowerOff);
        else
            AfterDoneClick(kNoActionIndex);
    }
    if (!steps.askToOpenFolder)
        return;
    const tessaly::progress::BatchCounts counts = Batch->Counts();
    // A null question means that these counts leave nothing to ask.
    const char* question = tessaly::run::OpenFolderQuestionFormat(counts.finished, counts.total, counts.failed);
    if (question == nullptr)
        return;
    QString text = QCoreApplication::translate("CompletionQuestion", question);
    // Each arg() fills the lowest-numbered marker still left, so with 3 finished, 5 in total and 2
    // failed the markers take 3, 5 and 2 in that order. Without failures the text is used as it
    // stands.
    if (counts.failed > 0)
        text = text.arg(counts.finished).arg(counts.total).arg(counts.failed);
    QMessageBox tip(QMessageBox::NoIcon, tr("Tip"), text.replace(QLatin1Char('\r'), QLatin1Char('\n')),
        QMessageBox::Yes | QMessageBox::No, progress);
    tip.setObjectName(QStringLiteral("Tip"));
    // Done tasks over sources cut short: the user learns which files seem
    // incomplete before opening what was written from them.
    if (const QString notices = tessaly::progress::CutShortNoticesText(Batch->CutShortSources()); !notices.isEmpty()) {
        tip.setIcon(QMessageBox::Warning);
        tip.setInformativeText(notices);
    }
    // Only Yes opens the folder; No, or closing the box, leaves things as they are.
    if (tip.exec() == QMessageBox::Yes)
        OpenDestination();
}

void TForm1::NotifyBatchEnded(int finished, int failed)
{
    // Copied into the notice's action, which may run long after this call, so the button opens
    // this batch's folder even if the field has changed by then.
    const QString folder = video_name1.text();
    notifier_->Notify(
        QCoreApplication::translate("BatchNotice", tessaly::run::kBatchEndedNotice).arg(finished).arg(failed),
        QDir::toNativeSeparators(folder), tr("Open folder"), [this, folder] { shell_.Open(folder); });
}

void TForm1::PlayCompletionSound()
{
    const TForm_Preferences* preferences = windows_ ? windows_->Form_Preferences.get() : nullptr;
    if (!preferences || !preferences->PlaySound())
        return;
    // Made for the first sound and kept by the window, so the player outlives this call while
    // PlayAsync's sound goes on.
    if (!sound_)
        sound_ = std::make_unique<tessaly::platform::SdlSoundPlayer>();
    sound_->PlayAsync(preferences->SoundFile().toStdString());
}
