/*
 * Decides between closing the window and stopping a running conversion, and reports which of three
 * outcomes came about.
 */
#include "TrayExit.h"

#include <QCoreApplication>

QString StopConvertingQuestion()
{
    return QCoreApplication::translate("TForm1",
        "Are you sure to stop converting?\nUnfinished-conversion file in some formats cannot be "
        "played properly.");
}

TrayExitOutcome RunTrayExit(ConversionControl& conversion, SkinMessage& message)
{
    if (!conversion.Converting())
        return TrayExitOutcome::CloseMainWindow;
    // Paused first, so that the conversion does not run on behind the question.
    conversion.Pause();
    if (message.MessageDlg(StopConvertingQuestion(), MessageKind::Warning, MessageButtons::OkCancel)
        == MessageAnswer::Cancel) {
        conversion.Resume();
        return TrayExitOutcome::ConversionResumed;
    }
    // Any answer but Cancel leads here, with the conversion still paused.
    conversion.StopAndCloseProgress();
    return TrayExitOutcome::ConversionStopped;
}
