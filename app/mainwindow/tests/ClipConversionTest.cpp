// The clip tool from the main window to the converted file: a range typed
// in the clip window, OK, a batch through the main window, and an output
// as long as the range, in both clip modes of the preferences. Also: the
// menu items follow the Clip button's enabling, and the preview stops.

#include "ConvertingProgram.h"

#include "TFFDecoder.h"
#include "TForm_Preferences.h"
#include "TForm_clip.h"

#include <QAction>
#include <QTest>

#include <cstdlib>

namespace {

using tessaly::testing::FixtureSpec;

constexpr int kFrameRate = 25;

FixtureSpec ClipSource()
{
    return { "pattern", "avi", ".avi", "mpeg4", 320, 240, kFrameRate, { { "libmp3lame" } }, 8.0 };
}

class ClipConversion : public ToolConversion, public ::testing::WithParamInterface<bool> {
protected:
    ClipConversion()
        : ToolConversion(ClipSource())
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    }

    TForm_clip& Clip() { return *windows->Form_clip; }

    // The clip window is ready once it has its source open.
    bool WithClipWindow(const std::function<void()>& open, const std::function<void(TForm_clip&)>& script)
    {
        return WithToolWindow<TForm_clip>(
            Clip(), [this] { return Clip().LumoButton_play.isEnabled(); }, open, script);
    }
};

TEST_P(ClipConversion, OutputHoldsTheTypedRange)
{
    const bool accuracy = GetParam();
    (accuracy ? Preferences().Clip_1 : Preferences().Clip_2).click();
    ASSERT_EQ(Preferences().ClipAccuracy(), accuracy);

    ASSERT_TRUE(WithClipWindow([this] { Form1().button_clip.click(); },
        [this](TForm_clip& clip) {
            EXPECT_FALSE(Form1().isEnabled());
            clip.Edit1.setText(QStringLiteral("00:00:02.0"));
            clip.bsSkinButton1.click();
            clip.Edit2.setText(QStringLiteral("00:00:05.5"));
            clip.bsSkinButton2.click();
        }));
    EXPECT_TRUE(Form1().isEnabled());
    ASSERT_TRUE(Task().ClipOn);
    ASSERT_EQ(Task().ClipStart, 2'000'000);
    ASSERT_EQ(Task().ClipEnd, 5'500'000);

    ASSERT_TRUE(ConvertChecked());

    tessaly::engine::TFFDecoder reader;
    ASSERT_TRUE(reader.ProbeOpen(Converted().string())) << reader.ProbeLastError();
    int frames = 0;
    while (reader.ProbeDecodeFrame())
        ++frames;
    // 3.5 s at 25 frames a second, give or take a frame.
    EXPECT_NEAR(frames, 3.5 * kFrameRate, 1.0);
    const std::int64_t audioUs = reader.ProbeAudioInfo().durationUs;
    if (audioUs > 0) {
        EXPECT_NEAR(static_cast<double>(audioUs), 3'500'000, 1'000'000.0 / kFrameRate);
    }
}

// The untouched end lies a little past the source's end; the output stops
// where the source does.
TEST_P(ClipConversion, UntouchedRangeConvertsTheWholeSource)
{
    (GetParam() ? Preferences().Clip_1 : Preferences().Clip_2).click();
    ASSERT_TRUE(WithClipWindow([this] { Form1().button_clip.click(); }, [](TForm_clip&) {}));
    ASSERT_TRUE(Task().ClipOn);
    ASSERT_GE(Task().ClipEnd, Task().Duration);

    ASSERT_TRUE(ConvertChecked());
    tessaly::engine::TFFDecoder reader;
    ASSERT_TRUE(reader.ProbeOpen(Converted().string())) << reader.ProbeLastError();
    int frames = 0;
    while (reader.ProbeDecodeFrame())
        ++frames;
    EXPECT_NEAR(frames, 8 * kFrameRate, 1.0);
}

INSTANTIATE_TEST_SUITE_P(ClipModes, ClipConversion, ::testing::Values(true, false),
    [](const ::testing::TestParamInfo<bool>& mode) { return mode.param ? "Accuracy" : "Speed"; });

class ClipMenus : public ClipConversion { };

TEST_F(ClipMenus, MenuItemsFollowTheClipButton)
{
    for (QAction* item : { Form1().Menu.Clip1, Form1().TreePopup.AddClip1 }) {
        ASSERT_NE(item, nullptr);
        item->setEnabled(true);
        Form1().button_clip.setEnabled(true);
        EXPECT_TRUE(WithClipWindow([item] { item->trigger(); }, [](TForm_clip&) {})) << item->text().toStdString();
        Form1().TaskList1.SelectOnly(Model().TopLevel(0));
        Form1().button_clip.setEnabled(false);
        EXPECT_FALSE(WithClipWindow([item] { item->trigger(); }, [](TForm_clip&) {})) << item->text().toStdString();
    }
}

} // namespace
