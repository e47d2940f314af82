/*
 * Turns a running batch's events into messages, tray changes and completion steps, and lets the
 * tray menu query, pause, resume or stop the run. Everything outside is reached through doors_,
 * and the progress window is fetched anew in each call because it may be null. ConversionFailed
 * and BatchEnded share a counter and a flag: the completion action runs at once when no failure
 * box is open, else when the last one closes.
 */
#include "MainWindowBatch.h"

#include "BatchRun.h"
#include "BatchWatch.h"
#include "SkinMessage.h"
#include "TFFEncoder.h"
#include "TForm_Convert.h"

#include <QMessageBox>
#include <QSystemTrayIcon>

void MainWindowBatch::Warn(const QString& text)
{
    doors_.messages.MessageDlg(text, MessageKind::Warning, MessageButtons::Ok);
}

void MainWindowBatch::ConversionFailed(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, doors_.window.windowTitle(),
        QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')), QMessageBox::Ok, doors_.progressWindow());
    box.setObjectName(QStringLiteral("ConversionFailed"));
    // With two boxes open the count is 2; the first to return leaves 1 and the completion keeps
    // waiting, the second brings 0 and runs it.
    ++failureBoxesOpen_;
    box.exec();
    --failureBoxesOpen_;
    if (failureBoxesOpen_ == 0 && completionWaiting_) {
        // Cleared before the action, so nothing the action sets off finds the completion still
        // pending.
        completionWaiting_ = false;
        doors_.runCompletionAction();
    }
}

void MainWindowBatch::TrayProgress(int image, const QString& hint)
{
    // An index without a picture keeps the current icon, as an empty hint keeps the current
    // tooltip.
    if (image >= 0 && image < static_cast<int>(doors_.trayIcons.size()))
        doors_.tray.setIcon(doors_.trayIcons[static_cast<std::size_t>(image)]);
    if (!hint.isEmpty())
        doors_.tray.setToolTip(hint);
}

bool MainWindowBatch::InTray() const
{
    return doors_.minimisedToTray;
}

void MainWindowBatch::TaskFinished()
{
    doors_.lastOutputFile = QString::fromStdString(doors_.batch->LastOutputFile());
    doors_.playCompletionSound();
    doors_.keepBatchList();
}

void MainWindowBatch::BatchEnded()
{
    TForm_Convert* progress = doors_.progressWindow();
    // The tray notice appears only when the batch is not being watched.
    if (!BatchWatched(doors_.minimisedToTray, { &doors_.window, progress })) {
        const tessaly::progress::BatchCounts counts = doors_.batch->Counts();
        doors_.notifyBatchEnded(counts.finished, counts.failed);
    }
    if (progress)
        progress->BatchEnded();
    doors_.settleBatchList();
    if (failureBoxesOpen_ > 0) {
        completionWaiting_ = true;
        return;
    }
    doors_.runCompletionAction();
}

bool MainWindowBatch::KeepSilentSources()
{
    return doors_.messages.MessageDlg(
               tessaly::progress::SilentMergeSourcesText(), MessageKind::Warning, MessageButtons::OkCancel)
        == MessageAnswer::Ok;
}

void MainWindowBatch::MergeFailed()
{
    doors_.messages.MessageDlg(tessaly::progress::MergeErrorText(), MessageKind::Error, MessageButtons::Ok);
    // No completion action runs after a failed merge.
    if (TForm_Convert* progress = doors_.progressWindow()) {
        progress->BatchEnded();
        progress->StopAndClose();
    }
}

bool MainWindowBatch::Converting() const
{
    return doors_.encoder.Tag() == tessaly::engine::TFFEncoder::RunMark::Running;
}

void MainWindowBatch::Pause()
{
    if (TForm_Convert* progress = doors_.progressWindow())
        progress->PauseFromTray();
}

void MainWindowBatch::Resume()
{
    if (TForm_Convert* progress = doors_.progressWindow())
        progress->ResumeFromTray();
}

void MainWindowBatch::StopAndCloseProgress()
{
    if (TForm_Convert* progress = doors_.progressWindow())
        progress->StopAndClose();
}
