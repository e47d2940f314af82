// The effects tool from the main window to the converted file: Brightness
// 100 on the left half of a 1920 x 1080 test pattern, converted to
// 1280 x 720 through the main window's batch, brightens the output's left
// half and leaves its right half as the plain conversion has it. Also: the
// menu items follow the Effect button.

#include "ConvertingProgram.h"

#include "TFFDecoder.h"
#include "TForm_effect.h"

#include <QAction>
#include <QTest>

namespace {

using tessaly::engine::Bitmap24;

// Mean luma of the columns [left, right) of a picture.
double MeanLuma(const Bitmap24& picture, int left, int right)
{
    double sum = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = left; x < right; ++x) {
            const std::uint8_t* bgr = picture.pictureRow(y) + x * 3;
            sum += 0.299 * bgr[2] + 0.587 * bgr[1] + 0.114 * bgr[0];
        }
    return sum / (static_cast<double>(right - left) * picture.height());
}

class EffectConversion : public ToolConversion {
protected:
    EffectConversion()
        : ToolConversion({ "pattern", "avi", ".avi", "mpeg4", 1920, 1080, 25, {}, 0.2 })
    {
    }

    TForm_effect& Effect() { return *windows->Form_effect; }

    // The effect window is ready once it shows its picture.
    bool WithEffectWindow(const std::function<void()>& open, const std::function<void(TForm_effect&)>& script)
    {
        return WithToolWindow<TForm_effect>(
            Effect(), [this] { return Effect().Image.HasPicture(); }, open, script);
    }

    // Converts the checked tasks and returns the first picture of the output.
    Bitmap24 ConvertedPicture()
    {
        Bitmap24 picture;
        if (!ConvertChecked())
            return picture;
        tessaly::engine::TFFDecoder reader;
        EXPECT_TRUE(reader.ProbeOpen(Converted().string())) << reader.ProbeLastError();
        EXPECT_TRUE(reader.ProbeDecodeFrame() && reader.ProbeCopyFrame(picture)) << reader.ProbeLastError();
        reader.ProbeClose();
        std::filesystem::remove(Converted());
        return picture;
    }
};

TEST_F(EffectConversion, BrightnessOnTheLeftHalfLandsOnTheLeftHalfOfASmallerOutput)
{
    Form1().SettingsPanel.Video_size.setCurrentText(QStringLiteral("1280*720"));
    ASSERT_EQ(Task().TargetWidth, 1280);
    ASSERT_EQ(Task().TargetHeight, 720);
    const Bitmap24 plain = ConvertedPicture();
    ASSERT_EQ(plain.width(), 1280);
    ASSERT_EQ(plain.height(), 720);

    Form1().TaskList1.SelectOnly(Model().TopLevel(0));
    ASSERT_TRUE(WithEffectWindow([this] { Form1().button_effect.click(); },
        [](TForm_effect& effect) {
            // The left half of the view's picture, as the user draws it.
            const tessaly::tools::ViewRect display = effect.Image32.DisplayRect();
            effect.Image32.SetSelection({ 0, 0, display.Left + display.Width() / 2.0, 209 });
            emit effect.Image32.SelectionMoved();
            effect.Tabs[0].edit->setValue(100);
            EXPECT_TRUE(QTest::qWaitFor([&] { return effect.Image.Picture() != effect.Image32.Picture(); }));
        }));
    ASSERT_TRUE(Task().EffectOn);
    ASSERT_FALSE(Task().EffectWholeFrame);
    ASSERT_EQ(Task().EffectRect, (TRect { 0, 0, 960, 1080 }));
    ASSERT_EQ(Task().Brightness, 100);

    const Bitmap24 brightened = ConvertedPicture();
    ASSERT_EQ(brightened.width(), 1280);
    EXPECT_GT(MeanLuma(brightened, 0, 640), MeanLuma(plain, 0, 640) + 20);
    EXPECT_NEAR(MeanLuma(brightened, 640, 1280), MeanLuma(plain, 640, 1280), 2.0);
}

TEST_F(EffectConversion, MenuItemsFollowTheEffectButton)
{
    for (QAction* item : { Form1().Menu.Effects1, Form1().TreePopup.Effect1 }) {
        item->setEnabled(true);
        Form1().button_effect.setEnabled(true);
        EXPECT_TRUE(WithEffectWindow([item] { item->trigger(); }, [](TForm_effect&) {})) << item->text().toStdString();
        Form1().button_effect.setEnabled(false);
        EXPECT_FALSE(WithEffectWindow([item] { item->trigger(); }, [](TForm_effect&) {})) << item->text().toStdString();
    }
}

} // namespace
