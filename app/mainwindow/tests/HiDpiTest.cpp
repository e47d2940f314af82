// The main window on a screen scaled by 2 (the test runs with
// QT_SCALE_FACTOR=2): the pictures come from their 2x twins, so the
// Convert button shows detail that its 1x picture, pixel-doubled, lacks.

#include "ListedTasks.h"

#include "ButtonCaption.h"
#include "ScaledPicture.h"
#include "tessaly/common/AssetPaths.h"

namespace {

QImage Frame(const QImage& strip, int frame)
{
    const int width = strip.width() / 4;
    return strip.copy(frame * width, 0, width, strip.height()).convertToFormat(QImage::Format_ARGB32);
}

// Pixels whose colours differ by more than a rounding's worth.
int DifferentPixels(const QImage& a, const QImage& b)
{
    int different = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            different
                += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 24
                ? 1
                : 0;
        }
    return different;
}

TEST_F(ShownProgram, ConvertButtonAtScaleTwoIsDrawnFromItsSharpTwin)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    ShowActive();
    AddTask({ "a.mp4" });
    TLumoButton& convert = Form1().LumoButton_RUN;
    ASSERT_EQ(convert.ShownFrame(), 0);
    ASSERT_EQ(convert.size(), QSize(78, 78));
    EXPECT_EQ(convert.Picture().devicePixelRatio(), 2.0);

    const QImage shot = convert.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shot.size(), QSize(156, 156));
    const QString strip = QString::fromStdString(
        (TestProgramFolder::BuiltProgramFolder() / tessaly::assets::buttonStripPath("TForm1", "LumoButton_RUN"))
            .string());
    // The face from the file, with the word the button paints into it.
    const tessaly::widgets::ButtonCaption caption { convert.Caption(), tessaly::widgets::CaptionLayout::UnderSymbol };
    const QImage doubled = Frame(tessaly::widgets::CaptionedStrip(QImage(strip), caption), 0)
                               .scaled(156, 156, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage twin
        = Frame(tessaly::widgets::CaptionedStrip(tessaly::widgets::LoadScaledPicture(strip, 2.0), caption), 0);
    ASSERT_EQ(twin.size(), QSize(156, 156));

    // Shown as drawn at 2x (the transparent corners show the window behind),
    // and far from the 1x picture pixel-doubled.
    const QRect face(28, 28, 100, 100);
    EXPECT_LT(DifferentPixels(shot.copy(face), twin.copy(face)), 100);
    EXPECT_GT(DifferentPixels(shot.copy(face), doubled.copy(face)), 500);
}

} // namespace
