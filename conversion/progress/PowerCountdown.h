#pragma once
// The last word before the computer restarts or shuts down after a batch:
// a box counting down the seconds, with Cancel. exec() returns Accepted
// when the count reached zero, Rejected when the user cancelled.

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace tessaly::progress {

enum class PowerKind { Restart, ShutDown };

// "The computer will shut down in 30 s."
QString PowerCountdownText(PowerKind kind, int secondsLeft);

class PowerCountdown : public QDialog {
    Q_OBJECT

public:
    PowerCountdown(PowerKind kind, int seconds, QWidget* parent = nullptr);

    int SecondsLeft() const { return secondsLeft_; }
    // One second less; at zero the box accepts.
    void Tick();

    QLabel* Label = nullptr;
    QPushButton* Button_cancel = nullptr;

private:
    PowerKind kind_;
    int secondsLeft_;
    QTimer* timer_ = nullptr;
};

} // namespace tessaly::progress
