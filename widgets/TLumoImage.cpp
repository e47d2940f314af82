/*
 * Left releases inside the picture, accepted keys and Press calls all end in OnClick, while the
 * pointer's entering and leaving are passed on as signals.
 */
#include "TLumoImage.h"

#include "LumoAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>

TLumoImage::TLumoImage(QWidget* parent)
    : QLabel(parent)
{
    tessaly::widgets::InstallLumoAccessibility();
}

void TLumoImage::Press()
{
    if (isEnabled())
        emit OnClick();
}

void TLumoImage::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // A key event can reach a picture that takes no focus, and then goes on to QLabel. Repeats of
    // a held key are swallowed without a click.
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && focusPolicy() != Qt::NoFocus) {
        if (!event->isAutoRepeat())
            Press();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TLumoImage::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    emit OnMouseEnter();
}

void TLumoImage::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit OnMouseLeave();
}

void TLumoImage::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit OnClick();
}
