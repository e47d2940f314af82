#pragma once
// The frame logic of an image button: which of the four frames (or which
// blend of the normal and hover frames) to draw after each mouse event and
// each fade tick. It owns no timer and no pictures, so a fade can be stepped
// tick by tick without real time.

namespace tessaly::widgets {

// Frames of a four-frame button strip, left to right.
enum class ButtonFrame { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

// What one event asks the button to draw. A fade tick can ask for a blend
// and then, when the fade ends on that tick, for the final frame as well.
struct FadeDrawing {
    static constexpr int kNone = -1;
    int blendLevel = kNone; // 0 ... 255, the hover frame's share
    int frame = kNone; // a ButtonFrame value

    bool drawsBlend() const { return blendLevel != kNone; }
    bool drawsFrame() const { return frame != kNone; }
    bool drawsNothing() const { return !drawsBlend() && !drawsFrame(); }
};

class ButtonFade {
public:
    static constexpr int kLevelStep = 10;
    static constexpr int kMaxLevel = 255;
    static constexpr int kTickMs = 10;

    // animated is the button's Ani property. A disabled button draws nothing
    // here: it keeps its disabled frame.
    FadeDrawing MouseEnter(bool animated, bool enabled);
    FadeDrawing MouseLeave(bool animated, bool enabled);
    FadeDrawing LeftButtonDown();
    FadeDrawing LeftButtonUp();
    // One fade step; the caller runs it on each timer tick while
    // TimerRunning() holds.
    FadeDrawing Tick();
    // Forgets any fade, as when the button is enabled or disabled.
    void Reset();

    int Level() const { return level_; }
    bool FadingIn() const { return fadingIn_; }
    bool FadingOut() const { return fadingOut_; }
    bool TimerRunning() const { return timerRunning_; }

private:
    void Stop();

    int level_ = 0;
    bool fadingIn_ = false;
    bool fadingOut_ = false;
    bool timerRunning_ = false;
};

} // namespace tessaly::widgets
