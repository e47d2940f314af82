#pragma once
// A picture view carrying a rubber-band selection the user draws, moves and
// resizes by its handles. The selection is kept in view pixels; the window
// that owns the view decides what it means for the picture.

#include "PictureView.h"
#include "SelectionGesture.h"

namespace tessaly::tools {

class RubberBandView : public PictureView {
    Q_OBJECT

public:
    explicit RubberBandView(QWidget* parent = nullptr);

    ViewArea Selection() const { return selection_; }
    // Places the selection without telling SelectionMoved.
    void SetSelection(const ViewArea& selection);

signals:
    // The user moved, resized or drew the selection.
    void SelectionMoved();

protected:
    void PaintOverlay(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowCursorFor(SelectionGrip grip);

    ViewArea selection_;
    // The drag under way: the grip, where it began and the selection then.
    bool dragging_ = false;
    SelectionGrip grip_ = SelectionGrip::Draw;
    QPointF pressPoint_;
    ViewArea atPress_;
};

} // namespace tessaly::tools
