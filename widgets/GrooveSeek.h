#pragma once
// A seek bar takes the handle where its groove is pressed: the handle jumps
// under the mouse, held down, and follows it until the button is let go, as
// if the user had dragged it there. The slider's usual signals tell the
// owner (sliderPressed, valueChanged while isSliderDown(), sliderReleased),
// so a drag handler serves both. A press on the handle itself, or with
// another button, keeps the slider's own behaviour.

#include <QObject>

class QSlider;

namespace tessaly::widgets {

class GrooveSeek : public QObject {
public:
    // Installs itself on slider, which owns it.
    static void Install(QSlider& slider);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit GrooveSeek(QSlider& slider);
    // The value under a point of the slider, with the handle centred on it.
    int ValueAt(const QPoint& point) const;
    bool OnHandle(const QPoint& point) const;

    QSlider& slider_;
    bool holding_ = false;
};

} // namespace tessaly::widgets
