#include "CloseSequence.h"

#include <exception>

void RunCloseSequence(CloseSteps& steps)
{
    steps.FreeChooserBitmap();
    steps.MutePlayer();
    if (steps.EnginesShutDown())
        return;
    // Events first, so no handler of the closing window runs during the stop.
    steps.DetachEncoder();
    try {
        steps.StopEngines();
    } catch (const std::exception&) {
        steps.Beep();
    }
}
