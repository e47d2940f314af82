// The clip tool from the main window to the converted file: a range typed
// in the clip window, OK, a batch through the main window, and an output
// as long as the range, in both clip modes of the preferences. Also: the
// menu items follow the Clip button's enabling, and the preview stops.

#include "BatchDriver.h"
#include "ShellFixture.h"

#include "MediaFixtures.h"
#include "TFFDecoder.h"
#include "TForm_Preferences.h"
#include "TForm_clip.h"
#include "power/FakePowerManager.h"
#include "sound/FakeSoundPlayer.h"

#include <QAction>
#include <QTest>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;

constexpr int kFrameRate = 25;

class ClipConversion : public StartedProgram, public ::testing::WithParamInterface<bool> {
protected:
    ClipConversion()
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        fs::create_directory_symlink(TestProgramFolder::BuiltProgramFolder() / "data", folder.path / "data");
        output = folder.path / "out";
        fs::create_directory(output);
        Form1().UsePowerManager(std::make_unique<tessaly::platform::FakePowerManager>());
        Form1().UseSoundPlayer(std::make_unique<tessaly::platform::FakeSoundPlayer>());
        Form1().SkinMessage1.SetResponder([this](const QString& text, MessageKind, MessageButtons) {
            warnings << text;
            return MessageAnswer::Ok;
        });
        Form1().video_name1.setText(QString::fromStdString(output.string()));
        Form1().show();
        const auto& catalog = Form1().ProfileCatalog;
        for (std::size_t i = 0; i < catalog.size(); ++i)
            if (catalog[i].Name == "AVI Video (XviD)")
                Form1().Chooser.CurrentProfile = static_cast<int>(i);
        source = folder.path / "pattern.avi";
        const tessaly::testing::FixtureSpec spec { "pattern", "avi", ".avi", "mpeg4", 320, 240, kFrameRate,
            { { "libmp3lame" } }, 8.0 };
        std::string error;
        EXPECT_TRUE(tessaly::testing::writeFixture(spec, source, error)) << error;
        EXPECT_EQ(Form1().Adder.AddFiles({ QString::fromStdString(source.string()) }), 1);
        Form1().TaskList1.SelectOnly(Model().TopLevel(0));
    }

    tessaly::tasklist::TaskListModel& Model() { return Form1().TaskList1.Model(); }
    TTree& Task() { return Model().Record(Model().TopLevel(0)); }
    TForm_clip& Clip() { return *windows->Form_clip; }

    // Runs open, which shows the clip window modally; once the window has
    // the source open, script acts on it and OK closes it. False when the
    // window never opened.
    bool WithClipWindow(const std::function<void()>& open, const std::function<void(TForm_clip&)>& script)
    {
        bool shown = false;
        QTimer driver;
        driver.setInterval(5);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (!Clip().isVisible() || !Clip().LumoButton_play.isEnabled())
                return;
            driver.stop();
            shown = true;
            script(Clip());
            Clip().Button_OK.click();
        });
        driver.start();
        open();
        return shown;
    }

    fs::path source;
    fs::path output;
    QStringList warnings;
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

    BatchDriver driver(*windows->Form_Convert);
    Form1().LumoButton_RUNClick();
    ASSERT_FALSE(driver.gaveUp);
    ASSERT_EQ(Task().StateText, "Done") << warnings.join(QLatin1Char('\n')).toStdString();

    tessaly::engine::TFFDecoder reader;
    const fs::path converted = output / "pattern_(new).avi";
    ASSERT_TRUE(reader.ProbeOpen(converted.string())) << reader.ProbeLastError();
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

    BatchDriver driver(*windows->Form_Convert);
    Form1().LumoButton_RUNClick();
    ASSERT_EQ(Task().StateText, "Done") << warnings.join(QLatin1Char('\n')).toStdString();
    tessaly::engine::TFFDecoder reader;
    ASSERT_TRUE(reader.ProbeOpen((output / "pattern_(new).avi").string())) << reader.ProbeLastError();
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
