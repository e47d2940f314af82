// The clip window's controls as its design places them, and their pictures.

#include "TForm_clip.h"

#include "CaptionRoom.h"
#include "GrooveSeek.h"

#include "ScaledPicture.h"
#include "tessaly/common/AssetPaths.h"

#include <QSignalBlocker>

namespace assets = tessaly::assets;
using tessaly::clip::kTrackLeft;
using tessaly::clip::kTrackRight;

namespace {

// The top of the handles; the range bar lies on them.
constexpr int kHandleTop = 372;
// The bar is 5 high, so it ends at 366 + 5 = 371, just above the handles' top at 372.
constexpr int kRangeBarTop = 366;

} // namespace

void TForm_clip::LayOut(const std::filesystem::path& programFolder)
{
    display.setGeometry(20, 12, 400, 300);
    display.setObjectName(QStringLiteral("display"));
    Label8.setGeometry(22, 318, 80, 16);
    Label9.setGeometry(104, 318, 8, 16);
    Label7.setGeometry(114, 318, 80, 16);
    SOUND_ON.setGeometry(318, 320, 15, 12);
    // Both pictures share one place. SOUND_OFF is the later child and so lies on top: showing it
    // covers SOUND_ON, hiding it uncovers it.
    SOUND_OFF.setGeometry(318, 320, 15, 12);
    SOUND_VOL.setGeometry(338, 318, 82, 17);
    // The player's volume goes into the slider unconverted, so this range has to cover the
    // volume's own scale.
    SOUND_VOL.setRange(0, 128);
    bsSkinSlider2.setGeometry(17, 338, 406, 21);
    // One step for each pixel of the slider's width of 406.
    bsSkinSlider2.setRange(0, 406);
    tessaly::widgets::GrooveSeek::Install(bsSkinSlider2);
    // The bar is a child of the slider, so this place counts from the slider's corner: in the
    // window it is 17 + 6 = 23 across and 338 + 9 = 347 down.
    PLAY_BAR.setGeometry(6, 9, 1, 5);
    // The picture stretches with the label, so the bar can grow by a change of width alone.
    PLAY_BAR.setScaledContents(true);

    // PlaceHandles later replaces the left and the width; the top and the height set here stay.
    Image_clip.setGeometry(28, kRangeBarTop, 395, 5);
    Image_clip.setScaledContents(true);
    // Moving a handle changes only its left, so the top and the size set here stay.
    LumoButton_start.setGeometry(kTrackLeft, kHandleTop, 9, 13);
    LumoButoon_end.setGeometry(kTrackRight, kHandleTop, 9, 13);
    for (TLumoButton* handle : { &LumoButton_start, &LumoButoon_end })
        handle->setCursor(Qt::SizeHorCursor);

    // The captions belong to the window as their parent, which deletes them.
    auto* startCaption = new QLabel(tr("Start:"), this);
    startCaption->setGeometry(22, 400, 34, 22);
    Edit1.setGeometry(56, 400, 86, 22);
    bsSkinButton1.setGeometry(145, 400, 36, 22);
    auto* endCaption = new QLabel(tr("End:"), this);
    endCaption->setGeometry(190, 400, 28, 22);
    Edit2.setGeometry(218, 400, 86, 22);
    bsSkinButton2.setGeometry(307, 400, 36, 22);
    bsSkinButton3.setGeometry(352, 400, 68, 22);
    auto* lengthCaption = new QLabel(tr("Length:"), this);
    lengthCaption->setGeometry(22, 432, 44, 18);
    Label3.setGeometry(70, 432, 90, 18);

    // Each button is 33 wide with a gap of 9, so the lefts run 22, 64, 106, 148, 190 and 232.
    int left = 22;
    for (TLumoButton* button :
        { &LumoButton_play, &LumoButton_pause, &LumoButton_stop, &LumoButton_play1, &LumoButton1, &LumoButton2 }) {
        button->setGeometry(left, 466, 33, 31);
        left += 42;
    }
    LumoButton_play.setToolTip(tr("Play"));
    LumoButton_pause.setToolTip(tr("Pause"));
    LumoButton_stop.setToolTip(tr("Stop"));
    LumoButton_play1.setToolTip(tr("Play the range"));
    LumoButton1.setToolTip(tr("Start here"));
    LumoButton2.setToolTip(tr("End here"));
    // Names for a screen reader of what shows a picture or a value only.
    startCaption->setBuddy(&Edit1);
    endCaption->setBuddy(&Edit2);
    LumoButton_start.setAccessibleName(tr("Start of the range"));
    LumoButoon_end.setAccessibleName(tr("End of the range"));
    SOUND_ON.setAccessibleName(tr("Mute"));
    SOUND_OFF.setAccessibleName(tr("Sound on"));
    SOUND_VOL.setAccessibleName(tr("Volume"));
    bsSkinSlider2.setAccessibleName(tr("Position"));

    Button_OK.setGeometry(264, 530, 75, 25);
    button_cancel.setGeometry(345, 530, 75, 25);
    // A translated caption longer than the design's room widens its own
    // widget; the rows keep their anchored edge.
    using tessaly::widgets::MakeRoomForCaptions;
    using tessaly::widgets::RowEnd;
    // The captions and places must be set by now, since room is made from what the widgets hold.
    MakeRoomForCaptions(
        { startCaption, &Edit1, &bsSkinButton1, endCaption, &Edit2, &bsSkinButton2, &bsSkinButton3 }, RowEnd::Left);
    MakeRoomForCaptions({ lengthCaption, &Label3 }, RowEnd::Left);
    // This row is listed from its fixed right edge inwards: Cancel ends at 345 + 75 = 420, with OK
    // to its left.
    MakeRoomForCaptions({ &button_cancel, &Button_OK }, RowEnd::Right);
    // Enter presses this button, except in a time edit, where keyPressEvent holds the key back.
    Button_OK.setDefault(true);
    // The time edits' OK buttons take Enter through the edits themselves.
    for (QPushButton* button : { &bsSkinButton1, &bsSkinButton2, &bsSkinButton3 })
        button->setAutoDefault(false);
    LoadPictures(programFolder);
}

void TForm_clip::LoadPictures(const std::filesystem::path& programFolder)
{
    const auto picture = [&](const std::string& path) {
        return tessaly::widgets::LoadScaledPicture(QString::fromStdString((programFolder / path).string()));
    };
    SOUND_ON.setPixmap(QPixmap::fromImage(picture(assets::controlPicturePath("SOUND_ON"))));
    SOUND_OFF.setPixmap(QPixmap::fromImage(picture(assets::controlPicturePath("SOUND_OFF"))));
    PLAY_BAR.setPixmap(QPixmap::fromImage(picture(assets::controlPicturePath("PLAY_BAR"))));
    Image_clip.setPixmap(QPixmap::fromImage(picture(assets::controlPicturePath("Image_clip"))));
    // These names become part of the picture paths, so they must be spelled as the picture files
    // are, whatever happens to the members' names.
    const struct {
        TLumoButton* button;
        const char* control;
    } buttons[] = {
        { &LumoButton_play, "LumoButton_play" },
        { &LumoButton_pause, "LumoButton_pause" },
        { &LumoButton_stop, "LumoButton_stop" },
        { &LumoButton_play1, "LumoButton_play1" },
        { &LumoButton1, "LumoButton1" },
        { &LumoButton2, "LumoButton2" },
        { &LumoButton_start, "LumoButton_start" },
        { &LumoButoon_end, "LumoButoon_end" },
    };
    for (const auto& entry : buttons)
        entry.button->SetDesignPicture(picture(assets::buttonStripPath("TForm_clip", entry.control)));
}

// EditTask calls this before the window shows, which also clears what the last task left in the
// controls.
void TForm_clip::ShowStartState()
{
    for (QLineEdit* edit : { &Edit1, &Edit2 })
        edit->setText(QStringLiteral("00:00:00.000"));
    for (QLabel* label : { &Label8, &Label7, &Label3 })
        label->setText(QStringLiteral("00:00:00.000"));
    // These stay off until the source is open and the player's events allow them.
    for (TLumoButton* button :
        { &LumoButton_play, &LumoButton_pause, &LumoButton_stop, &LumoButton_play1, &LumoButton1, &LumoButton2 })
        button->setEnabled(false);
    SOUND_OFF.setVisible(player_.Mute());
    {
        // Showing the player's volume must not run SOUND_VOLChange as if the user had moved the
        // slider.
        const QSignalBlocker showingOnly(SOUND_VOL);
        SOUND_VOL.setValue(player_.AudioVolume());
    }
    SOUND_VOL.setEnabled(false);
    {
        // Going back to 0 is not a wish to seek, so bsSkinSlider2Change must not hear of it.
        const QSignalBlocker noSeek(bsSkinSlider2);
        bsSkinSlider2.setValue(0);
    }
    bsSkinSlider2.setEnabled(false);
    PLAY_BAR.resize(1, PLAY_BAR.height());
    PlaceHandles({});
    // The length is not known yet; FormActivate takes the track away again if the source reports
    // none.
    ShowTrack(true);
}

void TForm_clip::ShowTrack(bool shown)
{
    // The bar disappears, while the handles stay in view and only stop taking the mouse.
    Image_clip.setVisible(shown);
    LumoButton_start.setEnabled(shown);
    LumoButoon_end.setEnabled(shown);
}
