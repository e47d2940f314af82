#include "ChooserCanvas.h"

#include "ChooserAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ChooserCanvas::ChooserCanvas(QWidget* parent)
    : QWidget(parent)
{
    InstallChooserAccessibility();
    setObjectName(QStringLiteral("Menu_Canvas"));
    // The chooser hands it the focus when it opens from the keyboard.
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    // Every pixel comes from the image; Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChooserCanvas::paintEvent(QPaintEvent*)
{
    if (bitmap_ == nullptr || bitmap_->isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, *bitmap_);
}

void ChooserCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        OnMouseMove(event->position().toPoint().x(), event->position().toPoint().y());
}

void ChooserCanvas::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        OnMouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void ChooserCanvas::mouseReleaseEvent(QMouseEvent*)
{
    if (OnMouseUp)
        OnMouseUp();
}

void ChooserCanvas::keyPressEvent(QKeyEvent* event)
{
    if (OnKey && OnKey(event->key()))
        return;
    QWidget::keyPressEvent(event);
}
