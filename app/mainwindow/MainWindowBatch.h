#pragma once
// The main window's side of a running batch: what the batch shows through
// the main window (messages, the tray, the completion sound and actions),
// and the batch as the tray menu's "Exit" sees it.

#include "BatchRun.h"
#include "TrayExit.h"

class TForm1;

class MainWindowBatch final : public tessaly::progress::BatchRunView, public ConversionControl {
public:
    explicit MainWindowBatch(TForm1& form)
        : form_(form)
    {
    }

    void Warn(const QString& text) override;
    void ConversionFailed(const QString& text) override;
    void TrayProgress(int image, const QString& hint) override;
    bool InTray() const override;
    void TaskFinished() override;
    void BatchEnded() override;
    bool KeepSilentSources() override;
    void MergeFailed() override;

    bool Converting() const override;
    void Pause() override;
    void Resume() override;
    void StopAndCloseProgress() override;

private:
    TForm1& form_;
    // Failure boxes still open (each waits in a loop of its own, so later
    // events of the batch arrive while it shows), and a batch end that
    // waits for them: the completion never covers a failure box.
    int failureBoxesOpen_ = 0;
    bool completionWaiting_ = false;
};
