// Every picture the windows load exists in the program folder in its size.

#include "tessaly/common/AssetPaths.h"
#include "tessaly/common/ProfilePictureNames.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace tessaly::assets;

// Builds each picture's path with the program's own path helpers, loads the file through QImage
// and compares its size with the one expected. An absent or unreadable file fails the same
// comparison as a wrong size, because a null QImage has the size 0×0 and no expected size is that.
// TESSALY_PROGRAM_DIR must name the program folder.
QSize sizeOf(const std::string& relativePath)
{
    // The environment gives bytes in the local encoding, while the relative path is taken as
    // UTF-8, hence the two conversions.
    const QString path
        = QString::fromLocal8Bit(std::getenv("TESSALY_PROGRAM_DIR")) + "/" + QString::fromStdString(relativePath);
    return QImage(path).size();
}

// Uses EXPECT, so one bad picture does not hide the next. The path goes into the message because
// all pictures fail at this same line.
void expectSize(const std::string& relativePath, int width, int height)
{
    EXPECT_EQ(sizeOf(relativePath), QSize(width, height)) << relativePath;
}

TEST(ShippedPictures, ProfilePicturesExistForEveryName)
{
    for (std::string_view name : kRequiredProfilePictures)
        expectSize(profilePicturePath(name), 82, 107);
    for (std::string_view name : kExtraProfilePictures)
        expectSize(profilePicturePath(name), 82, 107);
}

TEST(ShippedPictures, MainWindowPicturesHaveTheirSizes)
{
    // Categories count from 1 and 12 is included; the picture and step numbers below count from 0
    // and stop before their constant.
    for (int category = 1; category <= 12; ++category)
        expectSize(categoryIconPath(category), 16, 16);
    expectSize(profileBarStripsPath(), 489, 42);
    // The bound is the program's own constant, so a raised count needs its new picture here at
    // once.
    for (int i = 0; i < kNormalTaskListPictureCount; ++i)
        expectSize(taskListPicturePath(TaskListPictures::Normal, i), 16, 16);
    for (int i = 0; i < kStateTaskListPictureCount; ++i)
        expectSize(taskListPicturePath(TaskListPictures::State, i), 16, 16);
    for (int step = 0; step < kTrayIconSteps; ++step)
        expectSize(trayIconPath(step), 32, 32);
    expectSize(splashLogoPath(), 450, 227);
    expectSize(controlPicturePath("SOUND_ON"), 15, 12);
    expectSize(controlPicturePath("SOUND_OFF"), 15, 12);
    expectSize(controlPicturePath("PLAY_BAR"), 1, 5);
    expectSize(controlPicturePath("MAIN_LOGO"), 518, 258);
    expectSize(controlPicturePath("Image_clip"), 399, 5);
    expectSize(skinPicturePath("check-mark"), 9, 9);
    expectSize(skinPicturePath("drop-down-arrow"), 8, 5);
    // The size both picks the file and is what the file must measure.
    for (int size : { 16, 32, 48, 64, 128, 256 })
        expectSize(applicationIconPath(size), size, size);
    expectSize(std::string(kDesktopIcon), 256, 256);
}

TEST(ShippedPictures, ButtonStripsHoldFourFramesOfTheButtonSize)
{
    // Width and height are those of one frame. The names go into the path as they stand,
    // "LumoButoon_end" included, so another spelling looks for another file.
    const struct {
        const char* window;
        const char* button;
        int width;
        int height;
    } buttons[] = {
        { "TForm1", "LumoButton_play", 33, 31 },
        { "TForm1", "LumoButton_pause", 33, 31 },
        { "TForm1", "LumoButton_stop", 33, 31 },
        { "TForm1", "LumoButton_shot", 38, 22 },
        { "TForm1", "LumoButton_open", 38, 22 },
        { "TForm1", "LumoButton_ADD1", 83, 32 },
        { "TForm1", "LumoButton_remove", 83, 32 },
        { "TForm1", "LumoButton5", 23, 20 },
        { "TForm1", "LumoButton_RUN", 78, 78 },
        { "TForm1", "LumoButton_add", 160, 40 },
        { "TForm_clip", "LumoButton_play", 33, 31 },
        { "TForm_clip", "LumoButton_pause", 33, 31 },
        { "TForm_clip", "LumoButton_stop", 33, 31 },
        { "TForm_clip", "LumoButton_play1", 33, 31 },
        { "TForm_clip", "LumoButton1", 33, 31 },
        { "TForm_clip", "LumoButton2", 33, 31 },
        { "TForm_clip", "LumoButton_start", 9, 13 },
        { "TForm_clip", "LumoButoon_end", 9, 13 },
        { "TForm_Merge", "LumoButton_1", 40, 32 },
        { "TForm_Merge", "LumoButton2", 40, 32 },
        { "TForm_Preferences", "LumoButton1", 23, 20 },
        { "TForm_Preferences", "LumoButton2", 23, 20 },
    };
    // Four frames lie side by side: a 33×31 button needs a strip of 132×31.
    for (const auto& b : buttons)
        expectSize(buttonStripPath(b.window, b.button), 4 * b.width, b.height);
}

TEST(ShippedPictures, WindowBackgroundsFillTheClientAreas)
{
    // Sizes must match to the pixel, so a window whose client area changes needs a new picture and
    // a new row here.
    const struct {
        const char* window;
        int width;
        int height;
    } windows[] = {
        { "TForm1", 824, 528 },
        { "TForm_Convert", 600, 361 },
        { "TForm_seting", 482, 332 },
        { "TForm_effect", 615, 375 },
        { "TForm_Merge", 688, 436 },
        { "TForm_SavePro", 340, 145 },
        { "TForm_clip", 440, 567 },
        { "TForm_Preferences", 470, 456 },
        { "TForm_info", 482, 700 },
        { "TForm_About", 375, 240 },
        { "TForm_crop", 615, 365 },
        { "TForm_Update", 400, 150 },
    };
    for (const auto& w : windows)
        expectSize(windowBackgroundPath(w.window), w.width, w.height);
}

} // namespace
