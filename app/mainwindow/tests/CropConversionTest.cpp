// The crop tool from the main window to the converted file: a rectangle
// drawn with the mouse on a 640 x 480 source that carries a green marker,
// OK, a batch through the main window, and the marker found in the output
// where the crop puts it. Also: the menu items open the tool while the
// button is disabled.

#include "ConvertingProgram.h"

#include "TFFDecoder.h"
#include "TForm_crop.h"

#include <QAction>
#include <QTest>

namespace {

using tessaly::engine::Bitmap24;
using tessaly::testing::FixtureSpec;

constexpr tessaly::testing::FixtureMarker kMarker { 400, 300, 16 };

// The pixels' bounding box and centre of those that pass a test.
struct Found {
    int count = 0;
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    double centreX = 0, centreY = 0;
};

template <typename Test> Found FindPixels(const Bitmap24& picture, Test test)
{
    Found found;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint8_t* bgr = picture.pictureRow(y) + x * 3;
            if (!test(bgr[2], bgr[1], bgr[0]))
                continue;
            ++found.count;
            found.left = std::min(found.left, x);
            found.right = std::max(found.right, x + 1);
            found.top = std::min(found.top, y);
            found.bottom = std::max(found.bottom, y + 1);
            found.centreX += x + 0.5;
            found.centreY += y + 0.5;
        }
    if (found.count > 0) {
        found.centreX /= found.count;
        found.centreY /= found.count;
    }
    return found;
}

bool IsMarker(int red, int green, int blue)
{
    return green > 160 && red < 100 && blue < 100;
}

// Anything but the padding's black.
bool IsPicture(int red, int green, int blue)
{
    return red + green + blue > 60;
}

FixtureSpec CropSource()
{
    FixtureSpec spec { "pattern", "avi", ".avi", "mpeg4", 640, 480, 25, {}, 0.4 };
    spec.marker = kMarker;
    return spec;
}

class CropConversion : public ToolConversion {
protected:
    CropConversion()
        : ToolConversion(CropSource())
    {
    }

    TForm_crop& Crop() { return *windows->Form_crop; }

    // The crop window is ready once it shows its picture.
    bool WithCropWindow(const std::function<void()>& open, const std::function<void(TForm_crop&)>& script)
    {
        return WithToolWindow<TForm_crop>(
            Crop(), [this] { return Crop().Image32.HasPicture(); }, open, script);
    }
};

TEST_F(CropConversion, OutputShowsExactlyTheDrawnArea)
{
    ASSERT_TRUE(WithCropWindow([this] { Form1().Button_Crop.click(); },
        [](TForm_crop& crop) {
            QTest::mousePress(&crop.Image32, Qt::LeftButton, Qt::NoModifier, QPoint(100, 60));
            QTest::mouseMove(&crop.Image32, QPoint(160, 120));
            QTest::mouseMove(&crop.Image32, QPoint(220, 180));
            QTest::mouseRelease(&crop.Image32, Qt::LeftButton, Qt::NoModifier, QPoint(220, 180));
            EXPECT_TRUE(QTest::qWaitFor([&] { return crop.edit1.value() == 229; }));
        }));
    const TCropEdges edges = Task().CropEdge;
    ASSERT_EQ(edges, (TCropEdges { 229, 505, 138, 413 }));
    ASSERT_TRUE(Task().CropOn);

    ASSERT_TRUE(ConvertChecked());

    tessaly::engine::TFFDecoder reader;
    ASSERT_TRUE(reader.ProbeOpen(Converted().string())) << reader.ProbeLastError();
    Bitmap24 picture;
    ASSERT_TRUE(reader.ProbeDecodeFrame() && reader.ProbeCopyFrame(picture)) << reader.ProbeLastError();

    // The crop filter starts a 4:2:0 picture on an even pixel and keeps its
    // sides even, as the ffmpeg program does; the cropped picture then fills
    // the output but for the padding that keeps its proportions.
    const int left = edges.Left & ~1;
    const int top = edges.Top & ~1;
    const int width = (edges.Right - edges.Left) & ~1;
    const int height = (edges.Bottom - edges.Top) & ~1;
    const Found shown = FindPixels(picture, IsPicture);
    ASSERT_GT(shown.count, 0);
    const double scaleX = static_cast<double>(shown.right - shown.left) / width;
    const double scaleY = static_cast<double>(shown.bottom - shown.top) / height;
    const Found marker = FindPixels(picture, IsMarker);
    ASSERT_GT(marker.count, 0);
    const double markerCentre = kMarker.size / 2.0;
    EXPECT_NEAR(marker.centreX, shown.left + (kMarker.left + markerCentre - left) * scaleX, 1.0)
        << "picture shown at " << shown.left << ".." << shown.right << " of " << picture.width();
    EXPECT_NEAR(marker.centreY, shown.top + (kMarker.top + markerCentre - top) * scaleY, 1.0)
        << "picture shown at " << shown.top << ".." << shown.bottom << " of " << picture.height();
    EXPECT_NEAR(marker.right - marker.left, kMarker.size * scaleX, 2.0);
    EXPECT_NEAR(marker.bottom - marker.top, kMarker.size * scaleY, 2.0);
}

TEST_F(CropConversion, MenuItemsOpenTheToolWhileTheButtonIsDisabled)
{
    Form1().Button_Crop.setEnabled(false);
    for (QAction* item : { Form1().Menu.Crop1, Form1().TreePopup.AddCrop1 }) {
        item->setEnabled(true);
        EXPECT_TRUE(WithCropWindow([item] { item->trigger(); }, [](TForm_crop&) {})) << item->text().toStdString();
    }
    // With no row selected they do nothing.
    Form1().TaskList1.Selection().clearSelection();
    EXPECT_FALSE(WithCropWindow([this] { Form1().Menu.Crop1->trigger(); }, [](TForm_crop&) {}));
}

} // namespace
