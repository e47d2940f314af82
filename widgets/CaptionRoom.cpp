#include "CaptionRoom.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace tessaly::widgets {

namespace {

// The width widget needs to show its caption whole; boxes and edits keep
// the design's width. A push button asks its style for the room around its
// words alone: some styles also give every captioned button a least width,
// which the design's narrower buttons never had.
int CaptionWidth(const QWidget& widget)
{
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QSize words(button->fontMetrics().horizontalAdvance(button->text()), button->fontMetrics().height());
        return button->style()->sizeFromContents(QStyle::CT_PushButton, &option, words, button).width();
    }
    if (qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLabel*>(&widget))
        return widget.sizeHint().width();
    return widget.width();
}

} // namespace

void MakeRoomForCaptions(const std::vector<QWidget*>& row, RowEnd fixedEnd)
{
    const QWidget* previous = nullptr;
    QRect previousDesign;
    for (QWidget* widget : row) {
        const QRect design = widget->geometry();
        const int width = std::max(design.width(), CaptionWidth(*widget));
        int left = design.x();
        if (fixedEnd == RowEnd::Right) {
            int right = design.x() + design.width();
            if (previous)
                right = std::min(right, previous->x() - (previousDesign.x() - right));
            left = right - width;
        } else if (previous) {
            const int gap = design.x() - (previousDesign.x() + previousDesign.width());
            left = std::max(left, previous->x() + previous->width() + gap);
        }
        widget->setGeometry(left, design.y(), width, design.height());
        previous = widget;
        previousDesign = design;
    }
}

} // namespace tessaly::widgets
