#pragma once

#include "tessaly/common/Translatable.h"
// The fixed choices of the preferences dialog and the defaults of its
// settings. The item indexes are what Setup.ini stores and what the other
// windows read.

#include <array>
#include <string>

namespace tessaly::prefs {

// After Done, in the order the main menu's radio items use as well. Index 3
// keeps the dialog's own spelling.
inline constexpr std::array<const char*, 6> kAfterDoneItems { TESSALY_TR_NOOP("TForm_Preferences", "No Action"),
    TESSALY_TR_NOOP("TForm_Preferences", "Exit"), TESSALY_TR_NOOP("TForm_Preferences", "Open Destination Folder"),
    TESSALY_TR_NOOP("TForm_Preferences", "Exit and Open Destinaltion Folder"),
    TESSALY_TR_NOOP("TForm_Preferences", "Restart Computer"), TESSALY_TR_NOOP("TForm_Preferences", "Shut Down") };

// The item index is the converter's thread priority.
inline constexpr std::array<const char*, 6> kPriorityItems { TESSALY_TR_NOOP("TForm_Preferences", "Idle"),
    TESSALY_TR_NOOP("TForm_Preferences", "Lowest"), TESSALY_TR_NOOP("TForm_Preferences", "Lower"),
    TESSALY_TR_NOOP("TForm_Preferences", "Normal"), TESSALY_TR_NOOP("TForm_Preferences", "Higher"),
    TESSALY_TR_NOOP("TForm_Preferences", "Highest") };

// "Auto", then "1" ... "10" conversions at once.
inline constexpr int kBatchCountItems = 11;

inline constexpr std::array<const char*, 6> kSnapshotFormatItems { TESSALY_TR_NOOP(
                                                                       "TForm_Preferences", "JPEG (High Quality)"),
    TESSALY_TR_NOOP("TForm_Preferences", "Windows Bitmap BMP"),
    TESSALY_TR_NOOP("TForm_Preferences", "Tagged Graphics TGA"),
    TESSALY_TR_NOOP("TForm_Preferences", "Tagged Image File Format TIFF"),
    TESSALY_TR_NOOP("TForm_Preferences", "Graphics Interchange Format GIF "),
    TESSALY_TR_NOOP("TForm_Preferences", "Portable Network Graphic PNG") };

inline constexpr std::array<const char*, 3> kUpdateIntervalItems { TESSALY_TR_NOOP("TForm_Preferences", "Every Day"),
    TESSALY_TR_NOOP("TForm_Preferences", "Every Week"), TESSALY_TR_NOOP("TForm_Preferences", "Every Month") };

inline constexpr const char* kWaveFilter = TESSALY_TR_NOOP("TForm_Preferences", "Wave File (*.wav)");

// Defaults of the values that do not depend on the program folder.
inline constexpr int kAfterDoneDefault = 0;
inline constexpr int kThreadModeDefault = 3;
inline constexpr int kBatchCountDefault = 0;
inline constexpr int kSnapshotFormatDefault = 0;
inline constexpr int kSnapshotCountDefault = 0;
inline constexpr bool kSoundDefault = true;
inline constexpr bool kClipAccuracyDefault = true;
inline constexpr bool kUpdateDefault = true;
inline constexpr bool kKeepDateDefault = false;
// The task list is kept between runs only when asked for.
inline constexpr bool kRestoreTaskListDefault = false;
inline constexpr int kAutoupdateDefault = 1;

inline std::string DefaultSoundFile(const std::string& folderWithSeparator)
{
    return folderWithSeparator + "Complete.wav";
}

// A stored index outside a list's items counts as a value of the wrong type:
// the default is used.
inline int IndexOrDefault(int index, int itemCount, int fallback)
{
    return index >= 0 && index < itemCount ? index : fallback;
}

} // namespace tessaly::prefs
