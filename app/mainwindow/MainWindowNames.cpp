// The names assistive technology reads for the main window's controls that
// show a picture or a value instead of a caption, and the hints that name
// the picture buttons for the mouse too.

#include "MainWindowDesign.h"

void MainWindowDesign::NameControls()
{
    const struct {
        QWidget* control;
        const char* name;
    } kPictureButtons[] = {
        { &LumoButton_play, "Play" },
        { &LumoButton_pause, "Pause" },
        { &LumoButton_stop, "Stop" },
        { &LumoButton_shot, "Snapshot" },
        { &LumoButton_open, "Open snapshot folder" },
        { &LumoButton_ADD1, "Add" },
        { &LumoButton_remove, "Remove" },
        { &LumoButton5, "Choose output folder" },
        { &LumoButton_RUN, "Convert" },
        { &SOUND_ON, "Mute" },
        { &SOUND_OFF, "Sound on" },
    };
    for (const auto& button : kPictureButtons) {
        button.control->setAccessibleName(QString::fromUtf8(button.name));
        button.control->setToolTip(QString::fromUtf8(button.name));
    }

    const struct {
        QWidget* control;
        const char* name;
    } kValueControls[] = {
        { &Panel1, "Preview" },
        { &SOUND_VOL, "Volume" },
        { &bsSkinSlider2, "Position" },
        { &Tree1, "Task list" },
        { &video_name1, "Output folder" },
    };
    for (const auto& control : kValueControls)
        control.control->setAccessibleName(QString::fromUtf8(control.name));
}
