// The captions under the chooser's pictures: one for every shipped picture,
// painted into the strip under the drawing and nowhere else, a long one a
// size smaller rather than cut off.

#include "TileCaption.h"

#include "tessaly/common/ProfilePictureCaptions.h"
#include "tessaly/common/ProfilePictureNames.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace {

using tessaly::chooser::CaptionedTile;

TEST(TileCaptions, EveryShippedPictureHasOneCaptionAndNoOtherPictureHas)
{
    std::set<std::string_view> shipped(
        tessaly::assets::kRequiredProfilePictures.begin(), tessaly::assets::kRequiredProfilePictures.end());
    shipped.insert(tessaly::assets::kExtraProfilePictures.begin(), tessaly::assets::kExtraProfilePictures.end());
    std::set<std::string_view> captioned;
    for (const auto& entry : tessaly::assets::kProfilePictureCaptions) {
        EXPECT_TRUE(captioned.insert(entry.picture).second) << "twice: " << entry.picture;
        EXPECT_FALSE(entry.caption.empty()) << entry.picture;
    }
    EXPECT_EQ(captioned, shipped);
    EXPECT_TRUE(tessaly::chooser::ShownTileCaption("NOT-SHIPPED").isEmpty());
}

// The columns and rows (in picture pixels) of everything painted on a white
// picture.
struct InkBounds {
    int left = 1000, top = 1000, right = -1, bottom = -1;
};

InkBounds InkOf(const QImage& image)
{
    const qreal ratio = image.devicePixelRatio();
    InkBounds ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                ink.left = std::min(ink.left, static_cast<int>(x / ratio));
                ink.right = std::max(ink.right, static_cast<int>(x / ratio));
                ink.top = std::min(ink.top, static_cast<int>(y / ratio));
                ink.bottom = std::max(ink.bottom, static_cast<int>(y / ratio));
            }
    return ink;
}

TEST(TileCaptions, PaintedInTheStripUnderTheDrawingWholeAtEveryScale)
{
    struct Case {
        const char* caption;
        qreal ratio;
    };
    // One of the longest shipped captions, and one far too long for the
    // strip at the design's size.
    const Case cases[] = { { "Galaxy S24 HEVC", 1 }, { "Galaxy S24 HEVC", 2 },
        { "Audio et vidéo pour la messagerie", 1 }, { "Audio et vidéo pour la messagerie", 2 } };
    for (const Case& c : cases) {
        const QString caption = QString::fromUtf8(c.caption);
        QImage blank(qRound(82 * c.ratio), qRound(107 * c.ratio), QImage::Format_ARGB32_Premultiplied);
        blank.setDevicePixelRatio(c.ratio);
        blank.fill(Qt::white);
        const QImage tile = CaptionedTile(blank, caption);
        EXPECT_EQ(tile.size(), blank.size()) << c.caption;
        EXPECT_EQ(tile.devicePixelRatio(), c.ratio) << c.caption;
        const InkBounds ink = InkOf(tile);
        EXPECT_GE(ink.top, 86) << c.caption << " at " << c.ratio;
        EXPECT_LE(ink.bottom, 103) << c.caption << " at " << c.ratio;
        // Whole: neither end runs past the strip's sides onto the card's
        // border or off the picture.
        EXPECT_GE(ink.left, 3) << c.caption << " at " << c.ratio;
        EXPECT_LE(ink.right, 78) << c.caption << " at " << c.ratio;
        // Centred, and drawn at a readable width.
        EXPECT_LE(std::abs((ink.left + ink.right) - 81), 3) << c.caption << " at " << c.ratio;
        EXPECT_GT(ink.right - ink.left, 40) << c.caption << " at " << c.ratio;
    }
    // The long one is drawn smaller than the design's 11 pixels; a short
    // one keeps them.
    EXPECT_EQ(
        tessaly::widgets::FittedWordFont(tessaly::chooser::TileCaptionWord(QStringLiteral("MP4 Video"))).pixelSize(),
        11);
    EXPECT_LT(tessaly::widgets::FittedWordFont(
                  tessaly::chooser::TileCaptionWord(QString::fromUtf8("Audio et vidéo pour la messagerie")))
                  .pixelSize(),
        11);
}

TEST(TileCaptions, APictureWithoutCaptionStaysAsItIs)
{
    QImage blank(82, 107, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::white);
    EXPECT_EQ(CaptionedTile(blank, QString()), blank);
}

} // namespace
