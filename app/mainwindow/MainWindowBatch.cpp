#include "MainWindowBatch.h"

#include "BatchRun.h"
#include "BatchWatch.h"
#include "TForm1.h"
#include "TForm_Convert.h"

#include <QMessageBox>

void MainWindowBatch::Warn(const QString& text)
{
    form_.SkinMessage1.MessageDlg(text, MessageKind::Warning, MessageButtons::Ok);
}

void MainWindowBatch::ConversionFailed(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, form_.windowTitle(),
        QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')), QMessageBox::Ok, form_.ProgressWindow());
    box.setObjectName(QStringLiteral("ConversionFailed"));
    ++failureBoxesOpen_;
    box.exec();
    --failureBoxesOpen_;
    if (failureBoxesOpen_ == 0 && completionWaiting_) {
        completionWaiting_ = false;
        form_.RunCompletionAction();
    }
}

void MainWindowBatch::TrayProgress(int image, const QString& hint)
{
    if (image >= 0 && image < static_cast<int>(form_.Tray_icon.size()))
        form_.TrayIcon1.setIcon(form_.Tray_icon[static_cast<std::size_t>(image)]);
    if (!hint.isEmpty())
        form_.TrayIcon1.setToolTip(hint);
}

bool MainWindowBatch::InTray() const
{
    return form_.MinimisedToTray;
}

void MainWindowBatch::TaskFinished()
{
    form_.LastOutputFile = QString::fromStdString(form_.Batch->LastOutputFile());
    form_.PlayCompletionSound();
    form_.KeepBatchList();
}

void MainWindowBatch::BatchEnded()
{
    TForm_Convert* progress = form_.ProgressWindow();
    if (!BatchWatched(form_.MinimisedToTray, { &form_, progress })) {
        const tessaly::progress::BatchCounts counts = form_.Batch->Counts();
        form_.NotifyBatchEnded(counts.finished, counts.failed);
    }
    if (progress)
        progress->BatchEnded();
    form_.SettleBatchList();
    if (failureBoxesOpen_ > 0) {
        completionWaiting_ = true;
        return;
    }
    form_.RunCompletionAction();
}

bool MainWindowBatch::KeepSilentSources()
{
    return form_.SkinMessage1.MessageDlg(
               tessaly::progress::SilentMergeSourcesText(), MessageKind::Warning, MessageButtons::OkCancel)
        == MessageAnswer::Ok;
}

void MainWindowBatch::MergeFailed()
{
    form_.SkinMessage1.MessageDlg(tessaly::progress::MergeErrorText(), MessageKind::Error, MessageButtons::Ok);
    if (TForm_Convert* progress = form_.ProgressWindow()) {
        progress->BatchEnded();
        progress->StopAndClose();
    }
}

bool MainWindowBatch::Converting() const
{
    return form_.FFVCL.Tag() == tessaly::engine::TFFEncoder::RunMark::Running;
}

void MainWindowBatch::Pause()
{
    if (TForm_Convert* progress = form_.ProgressWindow())
        progress->PauseFromTray();
}

void MainWindowBatch::Resume()
{
    if (TForm_Convert* progress = form_.ProgressWindow())
        progress->ResumeFromTray();
}

void MainWindowBatch::StopAndCloseProgress()
{
    if (TForm_Convert* progress = form_.ProgressWindow())
        progress->StopAndClose();
}
