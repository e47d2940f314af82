// The profile settings dialog in the started program: its twin boxes move
// the panel and the selected tasks at once, "Cancel" puts back what was
// there at opening, "Default" the profile's values.

#include "ProfileWindowsFixture.h"

#include "TForm_seting.h"

namespace {

class ProfileDialog : public ProfileWindows {
protected:
    // Two selected video tasks with the MPEG-4 profile (sizes "Smart Fit",
    // 1280*720, 640*480; video rates 1000 and 2000 kbps; 23.976 and 25 fps).
    void SetUp() override
    {
        first = AddTask("/videos/a.mkv");
        second = AddTask("/videos/b.mkv");
        SelectAlso(first);
        Entry(1, QStringLiteral("P0"))->trigger();
    }

    TForm_seting& Dialog() { return *windows->Form_seting; }

    // Edit > "Profile Settings"; what the user does while it is open, then
    // the dialog is closed as its close button does (unless the user closed
    // it already).
    void WhileOpen(const std::function<void(TForm_seting&)>& use)
    {
        WithModalWindows([this] { Form1().Menu.ProfileSettings1->trigger(); },
            [&use](QWidget& modal) {
                if (auto* dialog = qobject_cast<TForm_seting*>(&modal))
                    use(*dialog);
            });
    }

    QModelIndex first;
    QModelIndex second;
};

TEST_F(ProfileDialog, ATwinBoxMovesThePanelAndEverySelectedTaskAtOnce)
{
    ASSERT_TRUE(Form1().Menu.ProfileSettings1->isEnabled());
    bool opened = false;
    WhileOpen([&](TForm_seting& dialog) {
        opened = true;
        EXPECT_EQ(dialog.Video_size1.count(), 3);
        dialog.Video_size1.setCurrentIndex(2);
        EXPECT_EQ(Form1().SettingsPanel.Video_size.currentIndex(), 2);
        dialog.video_quality1.setCurrentIndex(1);
        EXPECT_EQ(Form1().SettingsPanel.video_quality.currentIndex(), 1);
        // A box without a twin carries its choice into the panel's box.
        dialog.Video_FrameRate.setCurrentIndex(1);
        EXPECT_EQ(Form1().SettingsPanel.Video_FrameRate.currentText(), QStringLiteral("25 fps"));
        for (const QModelIndex& row : { first, second }) {
            EXPECT_EQ(Record(row).TargetWidth, 640);
            EXPECT_EQ(Record(row).TargetHeight, 480);
            EXPECT_EQ(Record(row).VideoBitRate, 2'000'000);
            EXPECT_EQ(Record(row).FrameRate, 25.0);
        }
        dialog.Button_OK.click();
    });
    ASSERT_TRUE(opened);
    EXPECT_EQ(Record(second).TargetWidth, 640);

    // The panel's box moves its twin too.
    Form1().SettingsPanel.Video_size.setCurrentIndex(1);
    EXPECT_EQ(Dialog().Video_size1.currentIndex(), 1);
}

TEST_F(ProfileDialog, CancelAndTheCloseButtonPutBackTheTasksAsTheyWereAtOpening)
{
    const TTree firstBefore = Record(first);
    const TTree secondBefore = Record(second);
    const struct {
        const char* how;
        bool pressCancel;
    } endings[] = { { "Cancel", true }, { "close button", false } };
    for (const auto& ending : endings) {
        WhileOpen([&](TForm_seting& dialog) {
            dialog.Video_size1.setCurrentIndex(2);
            dialog.audio_quality1.setCurrentIndex(0);
            dialog.Channels.setCurrentIndex(1);
            dialog.Audio_Volume.setCurrentIndex(3);
            dialog.Button_Default.click();
            dialog.Video_FrameRate.setCurrentIndex(1);
            EXPECT_NE(Record(second), secondBefore);
            if (ending.pressCancel)
                dialog.Button_Cancel.click();
        });
        EXPECT_EQ(Record(first), firstBefore) << ending.how;
        EXPECT_EQ(Record(second), secondBefore) << ending.how;
        EXPECT_EQ(Form1().SettingsPanel.Video_size.currentText(), QStringLiteral("1280*720")) << ending.how;
        EXPECT_EQ(Form1().SettingsPanel.Audio_Volume.currentIndex(), 0) << ending.how;
        EXPECT_FALSE(Dialog().isVisible());
    }
}

TEST_F(ProfileDialog, DefaultRestoresTheProfilesValues)
{
    const TFormat& mp4 = Parts().ProfileCatalog[kMp4];
    WhileOpen([&](TForm_seting& dialog) {
        dialog.Video_size1.setCurrentIndex(2);
        dialog.video_quality1.setCurrentIndex(1);
        dialog.Video_FrameRate.setCurrentIndex(1);
        dialog.Video_Encoder.setCurrentIndex(1);
        ASSERT_EQ(Record(first).TargetWidth, 640);

        dialog.Button_Default.click();

        for (const QModelIndex& row : { first, second }) {
            EXPECT_EQ(Record(row).TargetWidth, mp4.Width);
            EXPECT_EQ(Record(row).TargetHeight, mp4.Height);
            EXPECT_EQ(Record(row).VideoBitRate, mp4.Video_Bitrate);
            EXPECT_EQ(Record(row).FrameRate, mp4.Frame_Rate);
            EXPECT_EQ(Record(row).VideoEncoder, mp4.VideoEncoder);
        }
        // The source is 1280 x 720 itself, which the panel shows as "Smart Fit".
        EXPECT_EQ(dialog.Video_size1.currentText(), QStringLiteral("Smart Fit"));
        EXPECT_EQ(Form1().SettingsPanel.Video_size.currentIndex(), 0);
        EXPECT_EQ(dialog.Video_FrameRate.currentText(), QStringLiteral("23.976 fps"));
        dialog.Button_OK.click();
    });
    EXPECT_EQ(Record(first).FrameRate, mp4.Frame_Rate);
}

TEST_F(ProfileDialog, SaveAsSavesTheFirstSelectedTask)
{
    WhileOpen([&](TForm_seting& dialog) {
        EXPECT_TRUE(dialog.Button_SaveAs.isEnabled());
        dialog.Video_size1.setCurrentIndex(2);
        QTimer::singleShot(0, [] {
            if (auto* name = qobject_cast<TForm_SavePro*>(QApplication::activeModalWidget())) {
                name->Edit1.setText(QStringLiteral("Small"));
                name->Button1.click();
            }
        });
        dialog.Button_SaveAs.click();
        dialog.Button_OK.click();
    });
    EXPECT_EQ(UserIni().ReadString("Save_1", "Name", ""), "Small");
    EXPECT_EQ(UserIni().ReadInteger("Save_1", "Width", 0), 640);
    EXPECT_EQ(EntryNames(14).size(), 1);
}

} // namespace
