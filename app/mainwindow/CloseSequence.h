#pragma once
// What closing the main window does to the engines, in its fixed order. The
// steps are behind an interface so the order and the run-once rule can be
// checked without engines.

class CloseSteps {
public:
    virtual ~CloseSteps() = default;
    virtual void FreeChooserBitmap() = 0;
    virtual void MutePlayer() = 0;
    // The encoder's Tag is -1 once the engines were shut down.
    virtual bool EnginesShutDown() const = 0;
    // Detaches the encoder's events and sets its Tag to -1.
    virtual void DetachEncoder() = 0;
    // Stops the encoder (waiting for its threads) and detaches the player's
    // events and video hook. May throw.
    virtual void StopEngines() = 0;
    virtual void Beep() = 0;
};

// Runs the close steps. A second close (for example Timer_close firing while
// the window already closes) stops nothing again; an error while stopping is
// reduced to a beep so that closing always completes.
void RunCloseSequence(CloseSteps& steps);
