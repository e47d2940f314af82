#pragma once
// The ways out of the open chooser that people expect of a panel drawn over
// a window: Esc in that window, a press anywhere outside the panel, and the
// window losing the focus, as when the user clicks into another program.
// While armed it watches every event of the program.

#include <QObject>
#include <QPoint>

#include <functional>

class QWidget;

class ChooserDismissal : public QObject {
public:
    // Presses inside panel belong to the chooser; so do presses on spared,
    // which handles them itself (the profile bar, where a second press
    // closes the chooser). dismiss hides the chooser without a choice.
    ChooserDismissal(QWidget& panel, QWidget& spared, std::function<void()> dismiss);

    void Arm();
    void Disarm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool PressedOutside(const QWidget& receiver, QPoint globalPosition) const;

    QWidget& panel_;
    QWidget& spared_;
    std::function<void()> dismiss_;
    bool armed_ = false;
};
