#pragma once
// A button drawn entirely from one picture strip of four frames (normal,
// hover, pressed, disabled), optionally cross-fading between the normal and
// hover frames. The window's handlers decide what a click does.

#include "ButtonCaption.h"
#include "ButtonFade.h"
#include "FadeBlend.h"

#include <QColor>
#include <QImage>
#include <QTimer>
#include <QWidget>

class TLumoButton : public QWidget {
    Q_OBJECT

public:
    explicit TLumoButton(QWidget* parent = nullptr);

    // A picture assigned in code: the button takes the size of one frame and
    // fades (Ani on).
    void SetPicture(const QImage& strip);
    // A picture a window lays out itself: size and Ani stay as the window set them.
    void SetDesignPicture(const QImage& strip);
    // What the button shows: its picture, with the caption painted in.
    const QImage& Picture() const { return picture_; }
    // Words painted into every frame of the picture, this one or any set
    // later: the picture then carries the face without them.
    void SetCaption(const tessaly::widgets::ButtonCaption& caption);
    const QString& Caption() const { return caption_.text; }
    // Frame width is the strip's width div 4; any columns left over are never
    // shown. In the button's own pixels: a strip drawn for a screen scaled
    // by 2 (device pixel ratio 2) has twice as many.
    QSize FrameSize() const;

    bool Ani() const { return ani_; }
    void SetAni(bool on) { ani_ = on; }

    // Lets the button take the focus with Tab, show it with a ring of this
    // colour, its corners rounded to follow the picture's, and be pressed
    // with Space or Enter. Buttons take no focus otherwise.
    void TakeTabFocus(const QColor& ringColour, int cornerRadius);

    // What the button shows now: a frame, or a blend while fading.
    const QImage& Shown() const { return shown_; }
    // The frame shown, or -1 while a blend is shown.
    int ShownFrame() const { return shownFrame_; }
    const tessaly::widgets::ButtonFade& Fade() const { return fade_; }
    // Whether the left mouse button holds the button down (frame 2 shown).
    bool Pressed() const { return pressed_; }
    // A press from the keyboard or assistive technology: clicks an enabled
    // button.
    void Press();

    // The mouse handling, callable without a real pointer.
    void MouseEnter();
    void MouseLeave();
    // One tick of the 10 ms fade timer.
    void FadeStep();

signals:
    void OnClick();
    void OnMouseDown(Qt::MouseButton button, QPoint position);
    void OnMouseUp(Qt::MouseButton button, QPoint position);
    void OnMouseMove(QPoint position);
    // Raised after the button has drawn its new frame.
    void OnMouseEnter();
    void OnMouseLeave();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QImage FrameImage(tessaly::widgets::ButtonFrame frame) const;
    void Apply(const tessaly::widgets::FadeDrawing& drawing);
    void DrawFrame(int frame);
    void DrawRestingFrame();
    void SyncTimer();
    void SetPressed(bool pressed);

    void SetStrip(const QImage& face);

    QImage face_;
    tessaly::widgets::ButtonCaption caption_;
    QImage picture_;
    bool ani_ = false;
    QColor focusRing_;
    int focusRingRadius_ = 0;
    QImage shown_;
    int shownFrame_ = static_cast<int>(tessaly::widgets::ButtonFrame::Normal);
    tessaly::widgets::ButtonFade fade_;
    tessaly::widgets::BlendTable blendTable_;
    QTimer fadeTimer_;
    bool pressed_ = false;
};
