/*
 * Turns mouse events into changes of the selection and draws the band with its eight handles. A
 * press records the grip, the point and the selection; each move hands these to DragSelection and
 * stores the result, emitting SelectionMoved if it differs. Without a drag, moves only choose the
 * cursor.
 */
#include "RubberBandView.h"

#include <QMouseEvent>
#include <QPainter>

namespace tessaly::tools {

namespace {

constexpr int kHandleSize = 5;

} // namespace

RubberBandView::RubberBandView(QWidget* parent)
    : PictureView(parent)
{
    // Without tracking, Qt sends moves only while a button is down, and the cursor could not
    // follow the grips.
    setMouseTracking(true);
}

void RubberBandView::SetSelection(const ViewArea& selection)
{
    selection_ = selection;
    update();
}

void RubberBandView::PaintOverlay(QPainter& painter)
{
    const QRectF band(QPointF(selection_.Left, selection_.Top), QPointF(selection_.Right, selection_.Bottom));
    // Two passes, light over dark, so the band shows on any picture.
    painter.setPen(QPen(Qt::black, 1));
    // A one-pixel outline reaches one pixel past the rectangle's right and bottom, so both are
    // drawn in by one to stay inside the band.
    painter.drawRect(band.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    painter.drawRect(band.adjusted(0, 0, -1, -1));
    const double middleX = (band.left() + band.right()) / 2;
    const double middleY = (band.top() + band.bottom()) / 2;
    painter.setPen(QPen(Qt::black, 1));
    // The brush is set only now, since the band drawn before it must leave the picture showing
    // through.
    painter.setBrush(Qt::white);
    for (const QPointF& centre :
        { band.topLeft(), QPointF(middleX, band.top()), band.topRight(), QPointF(band.right(), middleY),
            band.bottomRight(), QPointF(middleX, band.bottom()), band.bottomLeft(), QPointF(band.left(), middleY) })
        painter.drawRect(
            QRectF(centre.x() - kHandleSize / 2.0, centre.y() - kHandleSize / 2.0, kHandleSize - 1, kHandleSize - 1));
}

void RubberBandView::ShowCursorFor(SelectionGrip grip)
{
    switch (grip) {
    case SelectionGrip::Draw:
        setCursor(Qt::CrossCursor);
        break;
    case SelectionGrip::Move:
        setCursor(Qt::SizeAllCursor);
        break;
    case SelectionGrip::Left:
    case SelectionGrip::Right:
        setCursor(Qt::SizeHorCursor);
        break;
    case SelectionGrip::Top:
    case SelectionGrip::Bottom:
        setCursor(Qt::SizeVerCursor);
        break;
    case SelectionGrip::TopLeft:
    case SelectionGrip::BottomRight:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case SelectionGrip::TopRight:
    case SelectionGrip::BottomLeft:
        setCursor(Qt::SizeBDiagCursor);
        break;
    }
}

void RubberBandView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF at = event->position();
    dragging_ = true;
    // The grip is settled once per drag, so it stays the same even when the selection turns over
    // under the pointer.
    grip_ = GripAt(selection_, at.x(), at.y(), DisplayRect());
    pressPoint_ = at;
    atPress_ = selection_;
}

void RubberBandView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (!dragging_) {
        ShowCursorFor(GripAt(selection_, at.x(), at.y(), DisplayRect()));
        return;
    }
    // The start is atPress_ and not the current selection, so a pointer that leaves the view and
    // returns brings the selection back with it. A SetSelection during a drag is therefore
    // replaced by the next move that gives a different selection.
    const ViewArea moved
        = DragSelection(atPress_, grip_, pressPoint_.x(), pressPoint_.y(), at.x(), at.y(), width(), height());
    if (moved == selection_)
        return;
    SetSelection(moved);
    emit SelectionMoved();
}

void RubberBandView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragging_ = false;
}

} // namespace tessaly::tools
