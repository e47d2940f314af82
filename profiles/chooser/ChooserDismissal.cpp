#include "ChooserDismissal.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

bool Covers(const QWidget& widget, QPoint globalPosition)
{
    return widget.rect().contains(widget.mapFromGlobal(globalPosition));
}

} // namespace

ChooserDismissal::ChooserDismissal(QWidget& panel, QWidget& spared, std::function<void()> dismiss)
    : panel_(panel)
    , spared_(spared)
    , dismiss_(std::move(dismiss))
{
}

void ChooserDismissal::Arm()
{
    if (armed_)
        return;
    QCoreApplication::instance()->installEventFilter(this);
    armed_ = true;
}

void ChooserDismissal::Disarm()
{
    if (!armed_)
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    armed_ = false;
}

bool ChooserDismissal::PressedOutside(const QWidget& receiver, QPoint globalPosition) const
{
    // Decided by where the press lands rather than by which widget gets it:
    // a press the panel or the bar leaves unhandled travels on to the window
    // behind them.
    if (receiver.window() != panel_.window())
        return true;
    return !Covers(panel_, globalPosition) && !Covers(spared_, globalPosition);
}

bool ChooserDismissal::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the program passes here while the chooser is open: the
    // type is looked at first.
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* receiver = qobject_cast<const QWidget*>(watched);
        if (receiver != nullptr && receiver->window() == panel_.window()
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            dismiss_();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress: {
        // The press still goes where it was aimed: closing the chooser is
        // not all the user asked for.
        const auto* receiver = qobject_cast<const QWidget*>(watched);
        if (receiver != nullptr
            && PressedOutside(*receiver, static_cast<QMouseEvent*>(event)->globalPosition().toPoint()))
            dismiss_();
        break;
    }
    case QEvent::WindowDeactivate:
        if (watched == panel_.window())
            dismiss_();
        break;
    default:
        break;
    }
    return false;
}
