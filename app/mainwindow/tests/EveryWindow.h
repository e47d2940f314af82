/*
 * Pairs raw pointers to the windows held by an AppWindows with short labels, so a test can loop
 * over them and say which one failed. The pointers are borrowed, so the list must not be used
 * after its AppWindows is gone.
 */
#pragma once
// Every window the program creates, in the order it creates them, each with
// a name for a test's messages.

#include "AppWindows.h"
#include "TForm_About.h"
#include "TForm_Convert.h"
#include "TForm_Merge.h"
#include "TForm_Preferences.h"
#include "TForm_SavePro.h"
#include "TForm_Update.h"
#include "TForm_clip.h"
#include "TForm_crop.h"
#include "TForm_effect.h"
#include "TForm_info.h"
#include "TForm_seting.h"
#include "mainwindow/testing/MainWindowAccess.h"

#include <utility>
#include <vector>

using NamedWindows = std::vector<std::pair<const char*, QWidget*>>;

inline NamedWindows EveryWindow(AppWindows& windows)
{
    // Turning each pointer into a QWidget* needs the full class, so a window added here also needs
    // its header above.
    return {
        { "main", windows.Form1.get() },
        { "progress", windows.Form_Convert.get() },
        { "profile settings", windows.Form_seting.get() },
        { "effects", windows.Form_effect.get() },
        { "merge", windows.Form_Merge.get() },
        { "profile name", windows.Form_SavePro.get() },
        { "clip", windows.Form_clip.get() },
        { "preferences", windows.Form_Preferences.get() },
        { "information", windows.Form_info.get() },
        { "about", windows.Form_About.get() },
        { "crop", windows.Form_crop.get() },
        { "update", windows.Form_Update.get() },
    };
}
