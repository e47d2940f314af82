// The names assistive technology reads for the main window's controls that
// show a picture or a value instead of a caption, and the hints that name
// the picture buttons for the mouse too.

#include "MainWindowDesign.h"
#include "tessaly/common/Translatable.h"

#include <QCoreApplication>

// The literals stay untranslated in the two tables and are looked up only in the loops, so the
// texts follow the translators installed at the time of the call; showing another language later
// takes another call. The context in each table row has to match the one given to translate,
// because a lookup under another context finds nothing and returns the source text.
void MainWindowDesign::NameControls()
{
    // The table is rebuilt at each call because it holds addresses of this window's own members.
    // The texts need not echo the member names: SOUND_ON is read as "Mute" and SOUND_OFF as "Sound
    // on".
    const struct {
        QWidget* control;
        const char* name;
    } kPictureButtons[] = {
        { &LumoButton_play, TESSALY_TR_NOOP("MainWindowDesign", "Play") },
        { &LumoButton_pause, TESSALY_TR_NOOP("MainWindowDesign", "Pause") },
        { &LumoButton_stop, TESSALY_TR_NOOP("MainWindowDesign", "Stop") },
        { &LumoButton_shot, TESSALY_TR_NOOP("MainWindowDesign", "Snapshot") },
        { &LumoButton_open, TESSALY_TR_NOOP("MainWindowDesign", "Open snapshot folder") },
        { &LumoButton_ADD1, TESSALY_TR_NOOP("MainWindowDesign", "Add") },
        { &LumoButton_remove, TESSALY_TR_NOOP("MainWindowDesign", "Remove") },
        { &LumoButton5, TESSALY_TR_NOOP("MainWindowDesign", "Choose output folder") },
        { &LumoButton_RUN, TESSALY_TR_NOOP("MainWindowDesign", "Convert") },
        { &SOUND_ON, TESSALY_TR_NOOP("MainWindowDesign", "Mute") },
        { &SOUND_OFF, TESSALY_TR_NOOP("MainWindowDesign", "Sound on") },
    };
    for (const auto& button : kPictureButtons) {
        button.control->setAccessibleName(QCoreApplication::translate("MainWindowDesign", button.name));
        button.control->setToolTip(QCoreApplication::translate("MainWindowDesign", button.name));
    }

    const struct {
        QWidget* control;
        const char* name;
    } kValueControls[] = {
        { &Panel1, TESSALY_TR_NOOP("MainWindowDesign", "Preview") },
        { &SOUND_VOL, TESSALY_TR_NOOP("MainWindowDesign", "Volume") },
        { &bsSkinSlider2, TESSALY_TR_NOOP("MainWindowDesign", "Position") },
        { &Tree1, TESSALY_TR_NOOP("MainWindowDesign", "Task list") },
        { &video_name1, TESSALY_TR_NOOP("MainWindowDesign", "Output folder") },
    };
    // These controls get only the accessible name; no tooltip is set on them here.
    for (const auto& control : kValueControls)
        control.control->setAccessibleName(QCoreApplication::translate("MainWindowDesign", control.name));
}
