// The profile bar drawn from its strips, the category icon and the name.

#include "ProfileBar.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Synthetic pictures whose colours tell the parts apart: a blue normal strip in rows 0 to 20, a
// green hot one in rows 21 to 41, and icons with a single opaque pixel whose red, id times 20,
// says which icon was drawn.
ProfileBarPictures Pictures()
{
    ProfileBarPictures pictures;
    pictures.profile_bak = QImage(489, 42, QImage::Format_ARGB32_Premultiplied);
    pictures.profile_bak.fill(QColor(20, 40, 160));
    for (int y = 21; y < 42; ++y)
        for (int x = 0; x < 489; ++x)
            pictures.profile_bak.setPixelColor(x, y, QColor(40, 140, 40));
    for (int id = 1; id <= 12; ++id) {
        QImage icon(16, 16, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        icon.setPixelColor(8, 8, QColor(id * 20, 0, 0));
        pictures.ImageList3.push_back(icon);
    }
    return pictures;
}

// Finds the name's text. Both strips have a lightness of 90 and the brightest icon pixel 120, so
// nothing but light lettering passes 200.
bool HasNearWhite(const QImage& bar, QRect area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (bar.pixelColor(x, y).lightness() > 200)
                return true;
    return false;
}

TEST(ProfileBar, StripIconAndNameAtTheirPlaces)
{
    const ProfileBarPictures pictures = Pictures();
    const QFont font = QApplication::font();
    const QImage normal = RenderProfileBar(pictures, QSize(488, 21), BarStrip::Normal, 6, "iPhone", font);
    const QImage hot = RenderProfileBar(pictures, QSize(488, 21), BarStrip::Hot, 6, "iPhone", font);

    EXPECT_EQ(normal.size(), QSize(488, 21));
    // x 300 is well to the right of the icon and the short name, so the bare strip shows there.
    EXPECT_EQ(normal.pixelColor(300, 10), QColor(20, 40, 160));
    EXPECT_EQ(hot.pixelColor(300, 10), QColor(40, 140, 40));
    // Icon 5 (category 6) at (5, 2): its one opaque pixel lands at (13, 10).
    EXPECT_EQ(normal.pixelColor(13, 10), QColor(120, 0, 0));
    EXPECT_EQ(normal.pixelColor(12, 10), QColor(20, 40, 160)) << "the icon's transparent part shows the strip";
    EXPECT_TRUE(HasNearWhite(normal, QRect(25, 3, 60, 16)));
    // Columns 0 to 23 hold the icon and no lettering: the name starts to the right of them.
    EXPECT_FALSE(HasNearWhite(normal, QRect(0, 0, 24, 21)));

    // There are twelve icons, so category 14 has none and the strip shows where the icon's pixel
    // would be.
    const QImage noCategory = RenderProfileBar(pictures, QSize(488, 21), BarStrip::Normal, 14, "Mine", font);
    EXPECT_EQ(noCategory.pixelColor(13, 10), QColor(20, 40, 160));
}

} // namespace
