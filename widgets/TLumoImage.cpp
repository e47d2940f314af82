/*
 * Lets QLabel handle each event first, then reports it as a signal.
 */
#include "TLumoImage.h"

#include <QMouseEvent>

TLumoImage::TLumoImage(QWidget* parent)
    : QLabel(parent)
{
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
    // Letting go after dragging off the picture is no click, as the position then lies outside
    // rect().
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit OnClick();
}
