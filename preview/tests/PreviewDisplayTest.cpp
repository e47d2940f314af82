// The display: pictures handed over on another thread are drawn on the
// main thread, upright, centred and fitted with their aspect ratio on black;
// a display that falls behind keeps only the newest picture.

#include "PreviewDisplay.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

using tessaly::engine::Bitmap24;
using tessaly::engine::PlayerPicture;
using tessaly::preview::PreviewDisplay;

// width × height, the top half red and the bottom half blue.
PlayerPicture TwoBands(int width, int height)
{
    auto picture = std::make_shared<Bitmap24>(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = picture->pictureRow(y);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = y < height / 2 ? 0 : 255;
            row[3 * x + 2] = y < height / 2 ? 255 : 0;
        }
    }
    return picture;
}

QImage Shown(PreviewDisplay& display)
{
    QApplication::processEvents();
    return display.grab().toImage();
}

TEST(PreviewDisplay, DrawsThePictureUprightCentredAndFittedOnBlack)
{
    PreviewDisplay display;
    display.resize(280, 209);
    const auto present = display.Presenter();
    // A 2:1 picture: 280 × 140 in the middle, bars of 34 and 35 above and below.
    std::thread([&] { present(TwoBands(80, 40)); }).join();
    const QImage shown = Shown(display);

    EXPECT_EQ(shown.pixelColor(140, 10), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(140, 200), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(140, 60), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(140, 150), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(2, 60), QColor(Qt::red));

    // A tall picture gets bars left and right instead.
    std::thread([&] { present(TwoBands(20, 40)); }).join();
    const QImage tall = Shown(display);
    EXPECT_EQ(tall.pixelColor(20, 100), QColor(Qt::black));
    EXPECT_EQ(tall.pixelColor(140, 20), QColor(Qt::red));
}

TEST(PreviewDisplay, KeepsOnlyTheNewestPictureAndErasesToBlack)
{
    PreviewDisplay display;
    display.resize(280, 209);
    const auto present = display.Presenter();
    PlayerPicture last;
    std::thread([&] {
        for (int i = 0; i < 200; ++i)
            present(last = TwoBands(16 + i % 7, 9));
    }).join();
    EXPECT_EQ(display.Latest(), last);
    EXPECT_EQ(Shown(display).pixelColor(140, 60), QColor(Qt::red));

    display.Erase();
    EXPECT_EQ(display.Latest(), nullptr);
    EXPECT_EQ(display.grab().toImage().pixelColor(140, 60), QColor(Qt::black));
}

TEST(PreviewDisplay, PicturesArrivingAfterTheDisplayWentAreDropped)
{
    auto display = std::make_unique<PreviewDisplay>();
    const auto present = display->Presenter();
    present(TwoBands(8, 8));
    display.reset();
    std::thread([&] { present(TwoBands(8, 8)); }).join();
    QApplication::processEvents();
    SUCCEED();
}

} // namespace
