#pragma once
// The progress window shown modally while a batch converts. It drives the
// batch through BatchControl and paints the progress kept by the main
// window's event handlers; it never touches the engine itself.

#include "BatchProgress.h"

#include <QDialog>
#include <QImage>
#include <QPointer>

#include <functional>

class QCheckBox;
class QLabel;
class QMessageBox;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;
class QWidget;

namespace tessaly::progress {

// What the window asks of the running batch (the main window's converter).
class BatchControl {
public:
    virtual ~BatchControl() = default;
    // Marks the batch running and starts the queued tasks.
    virtual void Start() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // Stops every running task and waits for them; no merge join follows.
    virtual void Stop() = 0;
    // The program sits in the tray: closing needs no question.
    virtual bool InTray() const = 0;
    virtual const run::BatchProgress& Progress() const = 0;
    // One second of the running batch.
    virtual void Tick() = 0;
};

// Where the window's batch stands; Button_SP's caption says what a press
// does next: "Start", "Pause", "Resume", "Finish".
enum class ConvertState { Start, Running, Paused, Finished };

QString ButtonCaption(ConvertState state);

} // namespace tessaly::progress

class TForm_Convert : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Convert(QWidget* parent = nullptr);

    // Readies the window for one showing with this batch: the list drawn
    // afresh, "Start" pending until the first activation. The window lets
    // go of the batch when it closes, so every showing begins here.
    void BeginShowing(tessaly::progress::BatchControl& batch);
    // The batch the window drives, without a showing (pictures of the
    // window); nullptr lets go of it.
    void SetBatch(tessaly::progress::BatchControl* batch) { batch_ = batch; }
    // The batch whose tasks the list shows; nullptr while none is attached.
    const tessaly::progress::BatchControl* ShownBatch() const { return batch_; }
    // The window's background picture; the list is drawn over its part
    // under the list.
    void SetBackground(const QImage& picture);
    // "Background" puts the batch in the tray: it is shown only where the
    // desktop has a tray to bring the program back from.
    void OfferBackground(bool trayAvailable);
    // Asked before a running batch is stopped; true stops it. Unset, the
    // window asks with its own warning box ("StopQuestion"), which the
    // batch's end closes as answered Cancel.
    std::function<bool()> ConfirmStop;

    bool StartPending = false;
    tessaly::progress::ConvertState State() const { return state_; }

    // The batch-end event: the window waits for "Finish".
    void BatchEnded();
    // The tray menu's Pause1: pause or resume as the button would.
    void PauseFromTray();
    void ResumeFromTray();
    // The tray's "Exit", which has asked already: stops the batch, waiting
    // for it, and closes without a further question.
    void StopAndClose();
    void Timer1Timer();
    void RepaintList();

    QPushButton* Button_SP = nullptr;
    QPushButton* Button_cancel = nullptr;
    QPushButton* Button2 = nullptr;
    QCheckBox* Shut_Down1 = nullptr;
    QLabel* PaintBox1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* Panel_temp = nullptr;
    QLabel* PaintBox2 = nullptr;
    // Above the list: the whole batch's progress and time left, and the
    // list's column headers.
    QProgressBar* OverallBar = nullptr;
    QLabel* OverallText = nullptr;
    QWidget* ListHeader = nullptr;
    QTimer* Timer1 = nullptr;

signals:
    // The main window hides itself while the batch runs and comes back
    // when the window closes.
    void Activated();
    void Closed();
    // Pause1 follows the button: "Pause" or "Resume".
    void PauseCaptionChanged(const QString& caption);
    void PauseEnabledChanged(bool enabled);
    void ToTrayRequested();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void FormActivate();
    void Button_SPClick();
    bool FormCloseQuery();
    void FormClose();
    void SetRunning(bool running);
    void SetState(tessaly::progress::ConvertState state);
    void AskToStop();
    void CloseStopQuestion();

    tessaly::progress::BatchControl* batch_ = nullptr;
    tessaly::progress::ConvertState state_ = tessaly::progress::ConvertState::Start;
    bool stopAgreed_ = false;
    QPointer<QMessageBox> stopQuestion_;
    QImage listBackground_;
};
