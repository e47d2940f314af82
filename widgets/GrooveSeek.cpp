/*
 * Filters a slider's mouse events so that a left press on its groove starts a drag at that point.
 * The press sets holding_, and while it is set the filter consumes moves and the left release,
 * turning them into setValue and setSliderDown calls. Hit tests and values come from the slider's
 * own style, so they match what is painted.
 */
#include "GrooveSeek.h"

#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

namespace tessaly::widgets {

namespace {

// Rebuilt from the public getters on each use, since the handle's rectangle depends on the current
// position and range.
QStyleOptionSlider OptionOf(const QSlider& slider)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = slider.orientation();
    option.maximum = slider.maximum();
    option.minimum = slider.minimum();
    option.tickPosition = slider.tickPosition();
    option.tickInterval = slider.tickInterval();
    // A vertical slider has its maximum at the top while y grows downwards, so it counts as upside
    // down unless its appearance is inverted.
    option.upsideDown = slider.invertedAppearance() != (slider.orientation() == Qt::Vertical);
    option.direction = slider.layoutDirection();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.singleStep = slider.singleStep();
    option.pageStep = slider.pageStep();
    if (slider.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return option;
}

} // namespace

void GrooveSeek::Install(QSlider& slider)
{
    // No delete is needed: the constructor makes the slider the filter's parent, and the two are
    // destroyed together.
    slider.installEventFilter(new GrooveSeek(slider));
}

GrooveSeek::GrooveSeek(QSlider& slider)
    : QObject(&slider)
    , slider_(slider)
{
}

bool GrooveSeek::OnHandle(const QPoint& point) const
{
    const QStyleOptionSlider option = OptionOf(slider_);
    return slider_.style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider_)
        .contains(point);
}

int GrooveSeek::ValueAt(const QPoint& point) const
{
    const QStyleOptionSlider option = OptionOf(slider_);
    const QRect groove = slider_.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider_);
    const QRect handle = slider_.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider_);
    const bool horizontal = slider_.orientation() == Qt::Horizontal;
    const int handleLength = horizontal ? handle.width() : handle.height();
    const int start = horizontal ? groove.left() : groove.top();
    // The handle's leading edge can travel only the groove's length less its own. With a groove of
    // 420 from 0 and a handle of 20, span is 400, and a press at 210 gives 210 - 0 - 10 = 200, the
    // middle of the range. Points beyond either end yield the minimum or maximum.
    const int span = (horizontal ? groove.width() : groove.height()) - handleLength;
    const int at = (horizontal ? point.x() : point.y()) - start - handleLength / 2;
    return QStyle::sliderValueFromPosition(slider_.minimum(), slider_.maximum(), at, span, option.upsideDown);
}

bool GrooveSeek::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &slider_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        // Passing the press on leaves holding_ false, so the moves and the release that follow
        // reach the slider too.
        if (press->button() != Qt::LeftButton || !slider_.isEnabled() || OnHandle(press->position().toPoint()))
            return false;
        holding_ = true;
        // The slider must be down before its value changes, so that valueChanged handlers already
        // see isSliderDown().
        slider_.setSliderDown(true);
        slider_.setValue(ValueAt(press->position().toPoint()));
        return true;
    }
    case QEvent::MouseMove:
        if (!holding_)
            return false;
        slider_.setValue(ValueAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        return true;
    case QEvent::MouseButtonRelease:
        if (!holding_ || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        // Cleared before setSliderDown emits sliderReleased, so a handler that disables the slider
        // does not enter the release branch below again.
        holding_ = false;
        slider_.setSliderDown(false);
        return true;
    case QEvent::EnabledChange:
        // A disabled slider gets no release: it lets go now.
        if (holding_ && !slider_.isEnabled()) {
            holding_ = false;
            slider_.setSliderDown(false);
        }
        return false;
    default:
        return false;
    }
}

} // namespace tessaly::widgets
