#include "ButtonCaption.h"
#include "TLumoButton.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

using tessaly::widgets::ButtonCaption;
using tessaly::widgets::CaptionedStrip;
using tessaly::widgets::CaptionLayout;
using tessaly::widgets::CaptionMark;

// A strip of four dark opaque frames of width x height button pixels at the
// given device pixel ratio; the disabled one faded, as the generator leaves it.
QImage FaceStrip(int width, int height, int ratio)
{
    QImage strip(width * 4 * ratio, height * ratio, QImage::Format_ARGB32_Premultiplied);
    strip.setDevicePixelRatio(ratio);
    strip.fill(qRgb(0x2c, 0x3a, 0x52));
    QPainter painter(&strip);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRectF(width * 3, 0, width, height), QColor(0x3a, 0x3a, 0x3a, 140));
    return strip;
}

// The columns and rows, in button pixels, of frame whose pixels the caption changed.
QRectF Ink(const QImage& face, const QImage& captioned, int frame)
{
    const qreal ratio = face.devicePixelRatio();
    const int frameWidth = face.width() / 4;
    QRect box;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < frameWidth; ++x)
            if (face.pixel(frame * frameWidth + x, y) != captioned.pixel(frame * frameWidth + x, y))
                box |= QRect(x, y, 1, 1);
    return QRectF(box.left() / ratio, box.top() / ratio, box.width() / ratio, box.height() / ratio);
}

// The brightest pixel the caption left in frame.
int Brightest(const QImage& image, int frame)
{
    const int frameWidth = image.width() / 4;
    int brightest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < frameWidth; ++x)
            brightest = std::max(brightest, qGray(image.pixel(frame * frameWidth + x, y)));
    return brightest;
}

TEST(ButtonCaption, EveryFrameCarriesTheCaptionInsideItsFaceAtBothScales)
{
    const struct {
        ButtonCaption caption;
        int width;
        int height;
        QRectF room; // where the words and the mark may go, in button pixels
    } cases[] = {
        { { "Add", CaptionLayout::BesideMark, CaptionMark::Plus }, 83, 32, QRectF(1, 1, 81, 30) },
        { { "Remove", CaptionLayout::BesideMark, CaptionMark::Minus }, 83, 32, QRectF(1, 1, 81, 30) },
        { { "Hinzufügen", CaptionLayout::BesideMark, CaptionMark::Plus }, 83, 32, QRectF(1, 1, 81, 30) },
        { { "Ajouter des fichiers", CaptionLayout::BesideMark, CaptionMark::Plus }, 160, 40, QRectF(1, 1, 158, 38) },
        { { "添加", CaptionLayout::BesideMark, CaptionMark::Plus }, 83, 32, QRectF(1, 1, 81, 30) },
        // The band under the symbol, within the round face's width there.
        { { "Convert", CaptionLayout::UnderSymbol }, 78, 78, QRectF(11, 56, 56, 16) },
        { { "Konvertieren", CaptionLayout::UnderSymbol }, 78, 78, QRectF(11, 56, 56, 16) },
    };
    for (const auto& c : cases) {
        for (const int ratio : { 1, 2 }) {
            const std::string name = c.caption.text.toStdString() + " at " + std::to_string(ratio) + "x";
            const QImage face = FaceStrip(c.width, c.height, ratio);
            const QImage captioned = CaptionedStrip(face, c.caption);
            ASSERT_EQ(captioned.size(), face.size()) << name;
            EXPECT_EQ(captioned.devicePixelRatio(), ratio) << name;
            for (int frame = 0; frame < 4; ++frame) {
                QRectF ink = Ink(face, captioned, frame);
                EXPECT_FALSE(ink.isEmpty()) << name << ", frame " << frame;
                if (frame == 2) // the pressed frame sinks one pixel
                    ink.translate(0, -1);
                EXPECT_TRUE(c.room.contains(ink)) << name << ", frame " << frame << ": ink from " << ink.left() << ","
                                                  << ink.top() << " to " << ink.right() << "," << ink.bottom();
            }
            // Pale on the face, white while the mouse is over it, faint and
            // grey when off.
            EXPECT_GE(Brightest(captioned, 1), Brightest(captioned, 0)) << name;
            EXPECT_LT(Brightest(captioned, 3), Brightest(captioned, 0)) << name;
            const QRgb disabled = captioned.pixel(3 * captioned.width() / 4 + 1, 1);
            EXPECT_EQ(qRed(disabled), qBlue(disabled)) << name;
        }
    }
}

TEST(ButtonCaption, ALongerCaptionIsDrawnSmallerThanTheDesignsOnAWideFaceItIsNot)
{
    const auto inkWidth = [&](const char* text, int faceWidth) {
        const QImage strip = FaceStrip(faceWidth, 32, 1);
        return Ink(strip, CaptionedStrip(strip, { text, CaptionLayout::BesideMark, CaptionMark::Plus }), 0).width();
    };
    // Fitted to the 83-pixel face, the long caption takes no more room than
    // the face has; on a wide face it keeps the design's size and is wider.
    EXPECT_LE(inkWidth("Adicionar arquivos", 83), 79);
    EXPECT_GT(inkWidth("Adicionar arquivos", 300), 100);
    // A caption that fits keeps the design's size on any face (its place
    // may differ by a fraction of a pixel).
    EXPECT_NEAR(inkWidth("Add", 83), inkWidth("Add", 300), 1);
}

TEST(ButtonCaption, TheButtonShowsItsCaptionOnEveryPictureItIsGiven)
{
    TLumoButton button;
    button.resize(83, 32);
    button.SetCaption({ "Remove", CaptionLayout::BesideMark, CaptionMark::Minus });
    EXPECT_EQ(button.Caption(), "Remove");
    const QImage face = FaceStrip(83, 32, 1);
    button.SetDesignPicture(face);
    EXPECT_FALSE(Ink(face, button.Picture(), 0).isEmpty());
    EXPECT_FALSE(Ink(face, button.Shown(), 0).isEmpty());
    // A new caption replaces the old one rather than drawing over it.
    button.SetCaption({ "Quitar", CaptionLayout::BesideMark, CaptionMark::Minus });
    EXPECT_EQ(button.Picture(), CaptionedStrip(face, { "Quitar", CaptionLayout::BesideMark, CaptionMark::Minus }));
    // A button without words shows its picture as it is.
    TLumoButton plain;
    plain.SetPicture(face);
    EXPECT_EQ(plain.Picture(), face);
}

} // namespace
