/*
 * Moves the splash from fade-in to hold to fade-out, with the owner calling Tick and HoldElapsed
 * while the matching timer flag is set.
 */
#include "SplashFade.h"

void SplashFade::Show()
{
    level_ = 0;
    fadingOut_ = false;
    fadeTimer_ = true;
}

void SplashFade::Tick()
{
    if (closed_ || !fadeTimer_)
        return;
    // Level 255 is shown on the 18th tick and becomes 270, so the 19th starts the hold.
    if (level_ > 255) {
        level_ = 255;
        StartHold();
        return;
    }
    alpha_ = level_ & 0xFF;
    level_ += fadingOut_ ? -10 : 15;
    // From 255, the 26th tick shows 5, reaches -5 and closes.
    if (level_ < 0) {
        fadeTimer_ = false;
        closed_ = true;
    }
}

void SplashFade::HoldElapsed()
{
    if (holdTimer_)
        StartFadeOut();
}

void SplashFade::Click()
{
    if (fadeTimer_ && !fadingOut_) {
        level_ = 255;
        alpha_ = 255;
        StartHold();
    } else if (holdTimer_) {
        StartFadeOut();
    }
}

void SplashFade::StartHold()
{
    fadeTimer_ = false;
    holdTimer_ = true;
}

void SplashFade::StartFadeOut()
{
    fadingOut_ = true;
    holdTimer_ = false;
    fadeTimer_ = true;
}
