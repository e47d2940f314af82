/*
 * Turns mouse events and timer ticks into drawing orders. Entering and leaving only set a
 * direction and ask for the timer; Tick then moves the level until it passes 0 or 255, and Stop
 * ends the fade. A press or release cuts a running fade short and answers with a plain frame.
 */
#include "ButtonFade.h"

namespace tessaly::widgets {
namespace {

FadeDrawing frameOnly(ButtonFrame frame)
{
    return { FadeDrawing::kNone, static_cast<int>(frame) };
}

} // namespace

FadeDrawing ButtonFade::MouseEnter(bool animated, bool enabled)
{
    if (!enabled)
        return {};
    if (!animated)
        return frameOnly(ButtonFrame::Hover);
    // level_ stays as it is, so entering during a fade-out at level 120 climbs again from 120
    // without a jump.
    fadingIn_ = true;
    fadingOut_ = false;
    timerRunning_ = true;
    return {};
}

FadeDrawing ButtonFade::MouseLeave(bool animated, bool enabled)
{
    if (!enabled)
        return {};
    if (!animated)
        return frameOnly(ButtonFrame::Normal);
    fadingOut_ = true;
    fadingIn_ = false;
    timerRunning_ = true;
    return {};
}

FadeDrawing ButtonFade::LeftButtonDown()
{
    Stop();
    // A release after the press starts any later fade-out from full hover.
    level_ = kMaxLevel;
    return frameOnly(ButtonFrame::Pressed);
}

FadeDrawing ButtonFade::LeftButtonUp()
{
    Stop();
    return frameOnly(ButtonFrame::Hover);
}

FadeDrawing ButtonFade::Tick()
{
    FadeDrawing drawing;
    if (fadingIn_) {
        drawing.blendLevel = level_;
        level_ += kLevelStep;
    } else if (fadingOut_) {
        drawing.blendLevel = level_;
        level_ -= kLevelStep;
    } else {
        Stop();
        return drawing;
    }
    // The ends 0 and 255 still count as inside. A fade-in that draws 250 moves on to 260, is
    // clamped to 255 and adds the hover frame on that same tick.
    if (level_ >= 0 && level_ <= kMaxLevel)
        return drawing;
    if (fadingIn_) {
        level_ = kMaxLevel;
        drawing.frame = static_cast<int>(ButtonFrame::Hover);
    } else {
        level_ = 0;
        drawing.frame = static_cast<int>(ButtonFrame::Normal);
    }
    Stop();
    return drawing;
}

void ButtonFade::Reset()
{
    Stop();
    level_ = 0;
}

void ButtonFade::Stop()
{
    timerRunning_ = false;
    fadingIn_ = false;
    fadingOut_ = false;
}

} // namespace tessaly::widgets
