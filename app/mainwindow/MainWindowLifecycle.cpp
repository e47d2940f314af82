// The main window's show and close handling, the close timer and the tray.

#include "TForm1.h"

#include "AppWindows.h"
#include "CloseSequence.h"
#include "IniFile.h"
#include "SetupKeys.h"
#include "TForm_Convert.h"
#include "TForm_Preferences.h"
#include "UpdateCounter.h"
#include "mainwindow/MainWindowBatch.h"
#include "mainwindow/MainWindowParts.h"
#include "mainwindow/WindowPlace.h"
#include "startup/ScreenCentre.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QMessageBox>
#include <QShowEvent>

namespace {

// The engines as closing the window sees them.
class EngineCloseSteps : public CloseSteps {
public:
    // Holds references only; FormClose makes the object on its stack and uses it while the engines
    // and the event route are alive.
    EngineCloseSteps(tessaly::engine::TFFEncoder& encoder, tessaly::engine::TFFPlayer& player,
        tessaly::preview::PlayerEventRoute& playerEvents)
        : encoder_(encoder)
        , player_(player)
        , playerEvents_(playerEvents)
    {
    }

    // The chooser's drawing bitmap belongs to the chooser, which frees it
    // itself.
    void FreeChooserBitmap() override { }
    void MutePlayer() override { player_.SetAudioVolume(0); }
    // True once DetachEncoder has set the mark, which lets a repeated close see that the engines
    // were already dealt with.
    bool EnginesShutDown() const override
    {
        return encoder_.Tag() == tessaly::engine::TFFEncoder::RunMark::WindowClosed;
    }
    void DetachEncoder() override
    {
        // With the callbacks empty, an encoder that is still winding down can no longer report
        // into a window that is closing.
        encoder_.OnVideoOutputHook = nullptr;
        encoder_.OnProgress = nullptr;
        encoder_.OnTerminate = nullptr;
        // Replaces the Running mark, so MainWindowBatch::Converting() answers false from here on.
        encoder_.SetTag(tessaly::engine::TFFEncoder::RunMark::WindowClosed);
    }
    void StopEngines() override
    {
        encoder_.StopTasks(true);
        // Detached before the player stops, so that events raised by the stop are not passed on to
        // the window.
        playerEvents_.Detach();
        player_.Stop(true);
    }
    void Beep() override { QApplication::beep(); }

private:
    tessaly::engine::TFFEncoder& encoder_;
    tessaly::engine::TFFPlayer& player_;
    tessaly::preview::PlayerEventRoute& playerEvents_;
};

} // namespace

void TForm1::showEvent(QShowEvent* event)
{
    MainWindowDesign::showEvent(event);
    // A restore from the task bar is no new show.
    if (!event->spontaneous())
        FormShow();
}

void TForm1::FormShow()
{
    // Handles the events already queued, such as the first painting, before the settings work and
    // any message box hold things up.
    QCoreApplication::processEvents();
    const int interval = windows_ && windows_->Form_Preferences ? windows_->Form_Preferences->UpdateIntervalIndex()
                                                                : tessaly::settings::setup::kAutoupdateDefault;
    // Stays false when the counter cannot be written, so a failed write shows its error and starts
    // no automatic check.
    bool due = false;
    try {
        due = tessaly::settings::RunUpdateCounter(tessaly::settings::IniFile(programFolder_.setupIni()),
            QDate::currentDate().toString(Qt::ISODate).toStdString(), interval);
    } catch (const tessaly::settings::IniWriteError& error) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
    }
    if (due && windows_ && windows_->Form_Preferences && windows_->Form_Preferences->AutoUpdate())
        RunAutomaticUpdateCheck();
    // The remembered place is used on the first show only. Later shows, and a first one with no
    // place to restore, centre the window.
    const bool firstShow = !placed_;
    placed_ = true;
    if (!firstShow || !RestorePlace(*this, tessaly::settings::IniFile(programFolder_.setupIni())))
        CentreOnScreen(*this);
}

void TForm1::OfferKeptTaskList()
{
    const bool keep = windows_ && windows_->Form_Preferences && windows_->Form_Preferences->RestoreTaskList();
    KeptTasks.Offer(keep, [this](const QString& question) {
        QMessageBox box(QMessageBox::Question, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("RestoreTaskList"));
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes;
    });
}

void TForm1::RunAutomaticUpdateCheck()
{
    // Uses both pointers untested; the caller must have checked them, as FormShow does.
    windows_->Form_Preferences->Button_nowClick();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    FormClose();
    MainWindowDesign::closeEvent(event);
}

void TForm1::FormClose()
{
    // A batch the close stops is an interrupted one, offered again at the
    // next start like one a crash ended.
    const bool converting = batchView_->Converting();
    EngineCloseSteps steps(FFVCL, FFPlayer, *PlayerEvents);
    RunCloseSequence(steps);
    if (converting)
        KeptTasks.Save(true);
    else
        SettleBatchList();
    // A window that was never shown has no place worth storing.
    if (placed_) {
        try {
            RememberPlace(*this, tessaly::settings::IniFile(programFolder_.setupIni()));
        } catch (const tessaly::settings::IniWriteError&) {
            // Closing always completes; the window is centred next time.
        }
    }
}

void TForm1::Timer_closeTimer()
{
    close();
}

void TForm1::TrayIcon1MouseUp(QPoint screenPoint)
{
    BringToFront();
    TrayPopupMenu2.popup(screenPoint);
}

void TForm1::TrayIcon1DblClick()
{
    OpenWindow1Click();
}

void TForm1::OpenWindow1Click()
{
    TrayIcon1.hide();
    // Cleared even when there is no progress window, so the tray state ends either way.
    MinimisedToTray = false;
    if (!windows_ || !windows_->Form_Convert)
        return;
    // The progress window is the one brought forward here, not the main window.
    QWidget& progress = *windows_->Form_Convert;
    progress.raise();
    QCoreApplication::processEvents();
    progress.show();
    progress.activateWindow();
}

void TForm1::Exit2Click()
{
    // The batch view serves as the control that the exit dialogue uses to query, pause, resume or
    // stop the conversion. Any other outcome leaves the main window open.
    if (RunTrayExit(*batchView_, SkinMessage1) == TrayExitOutcome::CloseMainWindow)
        close();
}
