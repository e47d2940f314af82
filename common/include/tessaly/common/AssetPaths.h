#pragma once
// Where the shipped data files and pictures live, relative to the program
// folder (the folder of the executable). The build writes every file named
// here; code that loads one joins the program folder with the path given.
//
// Pictures are PNG files with an alpha channel where they are not
// rectangular (category icons, task-list pictures, tray icons).

#include <string>
#include <string_view>

namespace tessaly::assets {

inline constexpr std::string_view kCatalogFile = "format.dat";
inline constexpr std::string_view kOldFilmClip = "data/oldfilm.dat";
inline constexpr std::string_view kCompletionSound = "Complete.wav";
inline constexpr std::string_view kHelpFile = "Help.html";
// Present only in a folder the system's package manager installed: updates
// come through the package manager, not the program's online update.
inline constexpr std::string_view kPackageManagedMarker = "data/package-managed";
// 256 x 256, at the top of the program folder: the icon scripts/install.sh
// registers with the desktop together with its menu entry.
inline constexpr std::string_view kDesktopIcon = "TessalyPro.png";

inline constexpr std::string_view kPicturesFolder = "pictures";

// 82 x 107, one per profile picture name (ProfilePictureNames.h).
inline std::string profilePicturePath(std::string_view icon)
{
    return std::string(kPicturesFolder) + "/profiles/" + std::string(icon) + ".png";
}

// 16 x 16, for category ids 1 ... 12 (the profile bar draws id - 1 of its list),
// and 0, 13 and 14 for the popup profile menu's groups without a chooser page.
inline std::string categoryIconPath(int categoryId)
{
    return std::string(kPicturesFolder) + "/categories/category-" + std::to_string(categoryId) + ".png";
}

// 489 x 42: the normal strip in rows 0-20, the hot strip in rows 21-41.
inline std::string profileBarStripsPath()
{
    return std::string(kPicturesFolder) + "/profile-bar.png";
}

// A four-frame strip (normal, hover, pressed, disabled) for an image button.
// window is the window class ("TForm1", "TForm_clip", "TForm_Merge",
// "TForm_Preferences"), button the control name ("LumoButton_RUN").
inline std::string buttonStripPath(std::string_view window, std::string_view button)
{
    return std::string(kPicturesFolder) + "/buttons/" + std::string(window) + "/" + std::string(button) + ".png";
}

// Task-list pictures, 16 x 16. The normal list holds 0 (a source) and
// 1 (a merge group); the state list holds 0 (merge source), 1 "Effect",
// 2 "Merge", 3 "Clip", 4 "Crop", 5 (a value row).
enum class TaskListPictures { Normal, State };
inline constexpr int kNormalTaskListPictureCount = 2;
inline constexpr int kStateTaskListPictureCount = 6;
inline std::string taskListPicturePath(TaskListPictures list, int index)
{
    const char* prefix = list == TaskListPictures::Normal ? "/tasklist/normal-" : "/tasklist/state-";
    return std::string(kPicturesFolder) + prefix + std::to_string(index) + ".png";
}

// 32 x 32, steps 0 ... 10 of the conversion progress (step = percent div 10).
inline constexpr int kTrayIconSteps = 11;
inline std::string trayIconPath(int step)
{
    return std::string(kPicturesFolder) + "/tray/tray-" + std::to_string(step) + ".png";
}

// 450 x 227.
inline std::string splashLogoPath()
{
    return std::string(kPicturesFolder) + "/splash.png";
}

// The application icon at 16, 32, 48, 64, 128 and 256 pixels square.
inline std::string applicationIconPath(int size)
{
    return std::string(kPicturesFolder) + "/icons/tessaly-pro-" + std::to_string(size) + ".png";
}

// The same icon as a drawing that scales, for the desktop's icon theme.
inline std::string scalableIconPath()
{
    return std::string(kPicturesFolder) + "/icons/tessaly-pro.svg";
}

// The full client-area background of a window, by window class ("TForm1").
inline std::string windowBackgroundPath(std::string_view window)
{
    return std::string(kPicturesFolder) + "/backgrounds/" + std::string(window) + ".png";
}

// The information window's background carries its three group frames (the
// window paints their titles and the row captions, "Name:" ... "Channels:",
// in the order of its value boxes Edit1 ... edit13); each box belongs at
// x 110, 20 pixels high, on the row whose top is given here.
inline constexpr int kInfoGroupLeft = 12;
inline constexpr int kInfoGroupWidth = 458;
inline constexpr int kInfoGroupTops[3] = { 12, 220, 344 };
inline constexpr int kInfoValueLeft = 110;
inline constexpr int kInfoValueRowTops[13] = { 40, 68, 96, 124, 152, 180, 248, 276, 304, 372, 400, 428, 456 };
// The information window's list of every stream, under the audio group.
inline constexpr int kInfoWindowHeight = 700;
inline constexpr int kInfoStreamsPanelTop = 494;
inline constexpr int kInfoStreamsListTop = 518;
inline constexpr int kInfoStreamsListHeight = 130;

// Where the add button (LumoButton_add, 160 x 40) sits on the start picture.
inline constexpr int kStartPictureButtonLeft = 179;
inline constexpr int kStartPictureButtonTop = 160;

// Small pictures of the main window and the clip window: "SOUND_ON",
// "SOUND_OFF" (15 x 12), "PLAY_BAR" (1 x 5), "MAIN_LOGO" (518 x 258, the
// start picture over the empty task list), "Image_clip" (the clip range bar,
// 399 x 5, stretched to the range).
inline std::string controlPicturePath(std::string_view control)
{
    return std::string(kPicturesFolder) + "/controls/" + std::string(control) + ".png";
}

// Pictures of the skin's style sheet: "check-mark" (9 x 9, the tick of a
// checked box) and "drop-down-arrow" (8 x 5, the arrow of a drop-down list).
inline std::string skinPicturePath(std::string_view name)
{
    return std::string(kPicturesFolder) + "/skin/" + std::string(name) + ".png";
}

} // namespace tessaly::assets
