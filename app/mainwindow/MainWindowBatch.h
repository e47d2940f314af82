#pragma once
// The main window's side of a running batch: what the batch shows through
// the main window (messages, the tray, the completion sound and actions),
// and the batch as the tray menu's "Exit" sees it.

#include "BatchRun.h"
#include "TrayExit.h"

#include <QIcon>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSystemTrayIcon;
class QWidget;
class SkinMessage;
class TForm_Convert;

namespace tessaly::engine {
class TFFEncoder;
}

// What a running batch uses of the main window.
struct BatchWindowDoors {
    // The main window: the title and the owner of the failure boxes.
    QWidget& window;
    SkinMessage& messages;
    QSystemTrayIcon& tray;
    // Tray pictures for the conversion's progress steps.
    const std::vector<QIcon>& trayIcons;
    const bool& minimisedToTray;
    QString& lastOutputFile;
    const tessaly::engine::TFFEncoder& encoder;
    // Made after the view it reports to.
    const std::unique_ptr<tessaly::progress::BatchRun>& batch;
    // The progress window once the windows exist, else null.
    std::function<TForm_Convert*()> progressWindow;
    std::function<void()> playCompletionSound;
    std::function<void()> keepBatchList;
    std::function<void()> settleBatchList;
    std::function<void()> runCompletionAction;
    std::function<void(int finished, int failed)> notifyBatchEnded;
};

class MainWindowBatch final : public tessaly::progress::BatchRunView, public ConversionControl {
public:
    explicit MainWindowBatch(BatchWindowDoors doors)
        : doors_(std::move(doors))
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
    BatchWindowDoors doors_;
    // Failure boxes still open (each waits in a loop of its own, so later
    // events of the batch arrive while it shows), and a batch end that
    // waits for them: the completion never covers a failure box.
    int failureBoxesOpen_ = 0;
    bool completionWaiting_ = false;
};
