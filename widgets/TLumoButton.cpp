/*
 * Two images are kept apart: picture_, the strip with its caption, and shown_, the frame or blend
 * on screen. The mouse handlers ask fade_ what to draw and hand its answer to Apply, which fills
 * shown_ and keeps fadeTimer_ in step; each timeout comes back through FadeStep. paintEvent only
 * copies shown_ and adds the focus ring, so a change of look must set shown_ before calling
 * update.
 */
#include "TLumoButton.h"

#include "LumoAccessible.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using tessaly::widgets::ButtonFade;
using tessaly::widgets::ButtonFrame;
using tessaly::widgets::FadeDrawing;

TLumoButton::TLumoButton(QWidget* parent)
    : QWidget(parent)
{
    tessaly::widgets::InstallLumoAccessibility();
    resize(105, 105);
    fadeTimer_.setInterval(ButtonFade::kTickMs);
    connect(&fadeTimer_, &QTimer::timeout, this, &TLumoButton::FadeStep);
}

void TLumoButton::SetPicture(const QImage& strip)
{
    SetStrip(strip);
    // FrameImage cuts no more than the widget's own size, so the resize comes after picture_ is
    // built and before the frame is drawn.
    resize(FrameSize());
    ani_ = true;
    DrawRestingFrame();
}

void TLumoButton::SetDesignPicture(const QImage& strip)
{
    SetStrip(strip);
    DrawRestingFrame();
}

void TLumoButton::SetCaption(const tessaly::widgets::ButtonCaption& caption)
{
    caption_ = caption;
    // Starting again from the uncaptioned face_ keeps the old words from staying under the new
    // ones.
    SetStrip(face_);
    DrawRestingFrame();
}

void TLumoButton::SetStrip(const QImage& face)
{
    face_ = face;
    picture_ = tessaly::widgets::CaptionedStrip(face, caption_);
}

void TLumoButton::TakeTabFocus(const QColor& ringColour, int cornerRadius)
{
    focusRing_ = ringColour;
    focusRingRadius_ = cornerRadius;
    setFocusPolicy(Qt::TabFocus);
}

QSize TLumoButton::FrameSize() const
{
    // A strip of 80 x 12 pixels at ratio 2 gives 80 / 4 / 2 = 10 by 12 / 2 = 6.
    const qreal ratio = picture_.devicePixelRatio();
    return { static_cast<int>(picture_.width() / 4 / ratio), static_cast<int>(picture_.height() / ratio) };
}

QImage TLumoButton::FrameImage(ButtonFrame frame) const
{
    // The strip is cut in its own pixels: twice the button's on a picture
    // drawn for a screen scaled by 2.
    const qreal ratio = picture_.devicePixelRatio();
    const int frameWidth = picture_.width() / 4;
    const int width = std::min(frameWidth, static_cast<int>(this->width() * ratio));
    const int height = std::min(picture_.height(), static_cast<int>(this->height() * ratio));
    // Without a picture both sizes are 0, and the empty image returned makes paintEvent paint
    // nothing.
    if (width <= 0 || height <= 0)
        return {};
    QImage image = picture_.copy(static_cast<int>(frame) * frameWidth, 0, width, height);
    image.setDevicePixelRatio(ratio);
    return image;
}

void TLumoButton::MouseEnter()
{
    Apply(fade_.MouseEnter(ani_, isEnabled()));
    emit OnMouseEnter();
}

void TLumoButton::MouseLeave()
{
    Apply(fade_.MouseLeave(ani_, isEnabled()));
    emit OnMouseLeave();
}

void TLumoButton::FadeStep()
{
    Apply(fade_.Tick());
}

// The two checks are independent: a frame, drawn second, replaces a blend, and with neither shown_
// stays as it is. The timer is synced in every case, since fade_ may have started or ended a fade
// without a drawing.
void TLumoButton::Apply(const FadeDrawing& drawing)
{
    if (drawing.drawsBlend()) {
        shown_ = tessaly::widgets::BlendFrames(
            FrameImage(ButtonFrame::Normal), FrameImage(ButtonFrame::Hover), drawing.blendLevel, blendTable_);
        shown_.setDevicePixelRatio(picture_.devicePixelRatio());
        shownFrame_ = -1;
        update();
    }
    if (drawing.drawsFrame())
        DrawFrame(drawing.frame);
    SyncTimer();
}

void TLumoButton::DrawFrame(int frame)
{
    shown_ = FrameImage(static_cast<ButtonFrame>(frame));
    shownFrame_ = frame;
    update();
}

void TLumoButton::DrawRestingFrame()
{
    DrawFrame(static_cast<int>(isEnabled() ? ButtonFrame::Normal : ButtonFrame::Disabled));
}

void TLumoButton::SyncTimer()
{
    // Starting a running QTimer begins its interval again, so without the isActive check frequent
    // mouse events could hold back the next tick.
    if (fade_.TimerRunning() && !fadeTimer_.isActive())
        fadeTimer_.start();
    else if (!fade_.TimerRunning())
        fadeTimer_.stop();
}

void TLumoButton::paintEvent(QPaintEvent*)
{
    if (shown_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
    if (hasFocus() && focusRing_.isValid()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(focusRing_, 1.5));
        painter.setBrush(Qt::NoBrush);
        // Moved in by 1, the 1.5 wide line reaches only 0.75 outwards and is not clipped at the
        // widget's edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), focusRingRadius_, focusRingRadius_);
    }
}

void TLumoButton::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    MouseEnter();
}

void TLumoButton::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    MouseLeave();
}

void TLumoButton::Press()
{
    if (isEnabled())
        emit OnClick();
}

void TLumoButton::SetPressed(bool pressed)
{
    if (pressed == pressed_)
        return;
    pressed_ = pressed;
    // The event tells which state changed, not its new value, so pressed_ is set before listeners
    // are told and can ask for it.
    QAccessible::State changed;
    changed.pressed = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void TLumoButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        Apply(fade_.LeftButtonDown());
        SetPressed(true);
    }
    emit OnMouseDown(event->button(), event->position().toPoint());
}

void TLumoButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool left = event->button() == Qt::LeftButton;
    if (left) {
        Apply(fade_.LeftButtonUp());
        SetPressed(false);
    }
    emit OnMouseUp(event->button(), event->position().toPoint());
    // Dragging off the button before letting go cancels the click, though OnMouseUp is still
    // raised.
    if (left && rect().contains(event->position().toPoint()))
        emit OnClick();
}

void TLumoButton::mouseMoveEvent(QMouseEvent* event)
{
    emit OnMouseMove(event->position().toPoint());
}

void TLumoButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key clicks once; its repeats are swallowed here rather than passed on to the parent.
    if (!event->isAutoRepeat())
        Press();
}

void TLumoButton::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void TLumoButton::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void TLumoButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    // A fade begun while enabled would otherwise paint over the disabled
    // frame.
    fade_.Reset();
    SyncTimer();
    // isEnabled() already has its new value when this event arrives, so enabling and disabling
    // both end on the right frame.
    DrawRestingFrame();
}
