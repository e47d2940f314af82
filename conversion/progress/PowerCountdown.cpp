/*
 * Shows a modal box that counts down once a second and closes itself when the count reaches zero.
 * The timer calls Tick(), which rewrites the label through PowerCountdownText() and accepts at
 * zero, while Cancel rejects, so the dialog's result tells the caller which came first.
 */
#include "PowerCountdown.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tessaly::progress {

QString PowerCountdownText(PowerKind kind, int secondsLeft)
{
    return (kind == PowerKind::Restart
            ? QCoreApplication::translate("PowerCountdown", "The computer will restart in %1 s.")
            : QCoreApplication::translate("PowerCountdown", "The computer will shut down in %1 s."))
        .arg(secondsLeft);
}

PowerCountdown::PowerCountdown(PowerKind kind, int seconds, QWidget* parent)
    : QDialog(parent)
    , kind_(kind)
    , secondsLeft_(seconds)
{
    setObjectName(QStringLiteral("PowerCountdown"));
    setWindowTitle(kind == PowerKind::Restart ? tr("Restart Computer") : tr("Shut Down"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    Label = new QLabel(PowerCountdownText(kind_, secondsLeft_), this);
    layout->addWidget(Label);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    Button_cancel = buttons->button(QDialogButtonBox::Cancel);
    // Enter or Space cancels: one key never powers the machine down.
    Button_cancel->setDefault(true);
    Button_cancel->setFocus();
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &PowerCountdown::Tick);
    // The count runs from construction, not from exec(), so a box built early has already lost
    // seconds when it appears.
    timer_->start();
}

void PowerCountdown::Tick()
{
    // The floor at zero makes a start value of 0 or less accept on the first tick; a start of 2
    // shows 1, then accepts on the second.
    secondsLeft_ = std::max(secondsLeft_ - 1, 0);
    Label->setText(PowerCountdownText(kind_, secondsLeft_));
    if (secondsLeft_ == 0) {
        timer_->stop();
        accept();
    }
}

} // namespace tessaly::progress
