/*
 * Pairs a spin box with a slider in a popup opened by an arrow button. DropDown loads the edit's
 * range and value into the slider before showing it. While the popup is visible, a change on
 * either side is passed to the other.
 */
#include "TrackBarEdit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

namespace tessaly::tools {

namespace {

constexpr int kArrowWidth = 14;
constexpr int kTrackBarLength = 160;

} // namespace

TrackBarEdit::TrackBarEdit(QWidget* parent)
    : QSpinBox(parent)
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The text keeps clear of the arrow.
    setStyleSheet(QStringLiteral("QSpinBox { padding-right: %1px; }").arg(kArrowWidth));
    arrow_ = new QToolButton(this);
    arrow_->setArrowType(Qt::DownArrow);
    arrow_->setCursor(Qt::ArrowCursor);
    arrow_->setFocusPolicy(Qt::NoFocus);
    arrow_->setAutoRaise(true);
    arrow_->setAccessibleName(tr("Open the track bar"));
    connect(arrow_, &QToolButton::clicked, this, &TrackBarEdit::DropDown);

    popup_ = new QFrame(this, Qt::Popup);
    popup_->setFrameShape(QFrame::Box);
    trackBar_ = new QSlider(Qt::Horizontal, popup_);
    auto* layout = new QHBoxLayout(popup_);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(trackBar_);
    popup_->resize(kTrackBarLength, 30);

    // The two follow each other only while the track bar shows; its range is
    // the edit's from the moment it drops down, so it never clamps the value.
    connect(trackBar_, &QSlider::valueChanged, this, [this](int value) {
        if (popup_->isVisible())
            setValue(value);
    });
    connect(this, &QSpinBox::valueChanged, trackBar_, [this](int value) {
        if (!popup_->isVisible())
            return;
        const QSignalBlocker quiet(trackBar_);
        trackBar_->setValue(value);
    });
}

void TrackBarEdit::DropDown()
{
    // If the popup is already open, setRange could clamp the slider's old value and pass that into
    // the edit before its own value is read.
    const QSignalBlocker quiet(trackBar_);
    trackBar_->setRange(minimum(), maximum());
    trackBar_->setValue(value());
    popup_->move(mapToGlobal(QPoint(0, height())));
    popup_->show();
    trackBar_->setFocus();
}

void TrackBarEdit::resizeEvent(QResizeEvent* event)
{
    QSpinBox::resizeEvent(event);
    // An edit 100 wide and 24 high puts the arrow at x 85, 14 by 22, one pixel clear of the edges.
    arrow_->setGeometry(width() - kArrowWidth - 1, 1, kArrowWidth, height() - 2);
}

void TrackBarEdit::keyPressEvent(QKeyEvent* event)
{
    QSpinBox::keyPressEvent(event);
    // The base class takes the number but ignores the key, which would then reach the dialog's
    // default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->accept();
}

} // namespace tessaly::tools
