#pragma once
// The splash window's fade: in by +15 every tick, a hold, out by -10 every
// tick, with clicks that shorten the fade-in and the hold. The state machine
// only records what the window should do (its alpha, which timer runs,
// whether it closes), so it can be stepped without real time.

class SplashFade {
public:
    static constexpr int kTickMs = 30;
    static constexpr int kHoldMs = 2000;

    // The window was shown: fade in from 0.
    void Show();
    // The fade timer ticked.
    void Tick();
    // The hold timer elapsed.
    void HoldElapsed();
    // A mouse button was pressed or released on the picture.
    void Click();

    int Alpha() const { return alpha_; }
    int Level() const { return level_; }
    bool FadingOut() const { return fadingOut_; }
    bool FadeTimerRunning() const { return fadeTimer_; }
    bool HoldTimerRunning() const { return holdTimer_; }
    bool Closed() const { return closed_; }

private:
    void StartHold();
    void StartFadeOut();

    int level_ = 0;
    int alpha_ = 0;
    bool fadingOut_ = false;
    bool fadeTimer_ = false;
    bool holdTimer_ = false;
    bool closed_ = false;
};
