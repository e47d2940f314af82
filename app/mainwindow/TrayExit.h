#pragma once
// The tray menu's "Exit": during a conversion it asks before stopping, else
// it closes the main window.

#include "SkinMessage.h"

#include <QString>

// The running conversion as the tray sees it; the conversion run provides
// it.
class ConversionControl {
public:
    virtual ~ConversionControl() = default;
    virtual bool Converting() const = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // Stops the progress window's timer, stops the conversion (waiting for it
    // to end) and closes the progress window.
    virtual void StopAndCloseProgress() = 0;
};

QString StopConvertingQuestion();

enum class TrayExitOutcome { ConversionResumed, ConversionStopped, CloseMainWindow };

TrayExitOutcome RunTrayExit(ConversionControl& conversion, SkinMessage& message);
