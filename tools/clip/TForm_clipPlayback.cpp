// The clip window's transport, sound and position slider, and the
// player's events while the window borrows the player.

#include "TForm_clip.h"

#include "PreviewRules.h"
#include "SeekSettling.h"
#include "tessaly/common/TimeText.h"

#include <QSignalBlocker>

using namespace tessaly::clip;
using tessaly::engine::TPlayState;

namespace {

QString TimeText(std::int64_t timeUs)
{
    return QString::fromStdString(tessaly::FormatTimeText(timeUs));
}

} // namespace

// Clears playRange_ first, so plain playing runs on past the range's end. With both stream indexes
// at -1 no source is open, and the player's own file name is opened again; otherwise playing
// resumes.
void TForm_clip::LumoButton_playClick()
{
    playRange_ = false;
    if (player_.VideoStreamIndex() == -1 && player_.AudioStreamIndex() == -1)
        OpenIntoDisplay(player_.FileName(), false);
    else
        player_.Resume();
    bsSkinSlider2.setEnabled(true);
    display.show();
    LumoButton_play.setEnabled(false);
    LumoButton_pause.setEnabled(true);
    LumoButton_stop.setEnabled(true);
}

// Only asks the player; the buttons change when psPause reaches FFPlayerState.
void TForm_clip::LumoButton_pauseClick()
{
    player_.Pause();
}

void TForm_clip::LumoButton_stopClick()
{
    player_.Stop(true);
    // The psStop case leaves the two mark buttons alone, so they are disabled here.
    LumoButton1.setEnabled(false);
    LumoButton2.setEnabled(false);
}

void TForm_clip::LumoButton_play1Click()
{
    if (player_.VideoStreamIndex() == -1 && player_.AudioStreamIndex() == -1)
        OpenIntoDisplay(player_.FileName(), false);
    player_.Seek(range_.startUs);
    LumoButton_playClick();
    // Set last, as LumoButton_playClick clears it.
    playRange_ = true;
}

void TForm_clip::SOUND_ONClick()
{
    SOUND_OFF.show();
    player_.SetMute(true);
}

void TForm_clip::SOUND_OFFClick()
{
    SOUND_OFF.hide();
    player_.SetMute(false);
}

void TForm_clip::SOUND_VOLChange()
{
    player_.SetAudioVolume(SOUND_VOL.value());
}

void TForm_clip::SetPlayBarWidth(int width)
{
    PLAY_BAR.resize(width, PLAY_BAR.height());
}

void TForm_clip::SeekToSlider()
{
    player_.Seek(tessaly::preview::SeekPositionFor(bsSkinSlider2.value(), bsSkinSlider2.maximum(), durationUs_));
}

// Runs for drags and also for the values FFPlayerPosition sets while playing. Only a held slider
// seeks; without that test a position event would seek the player again.
void TForm_clip::bsSkinSlider2Change()
{
    SetPlayBarWidth(ClipPlayBarWidth(bsSkinSlider2.value()));
    if (bsSkinSlider2.isSliderDown()) {
        // Only the first move of a drag finds the player running. Later moves keep the flag, and a
        // player paused beforehand stays paused after the drag.
        if (!player_.Paused()) {
            player_.Pause();
            resumeAfterSeek_ = true;
        }
        seekInProgress_ = true;
        SeekToSlider();
    }
    bsSkinSlider2.update();
}

void TForm_clip::bsSkinSlider2MouseUp()
{
    if (!seekInProgress_)
        return;
    // Taken before the seek, since a position event after it rewrites Label8.
    const QString shownBefore = Label8.text();
    SeekToSlider();
    tessaly::preview::WaitForNewPosition(Label8, shownBefore);
    if (resumeAfterSeek_) {
        player_.Resume();
        LumoButton_play.setEnabled(false);
        LumoButton_play1.setEnabled(false);
        LumoButton_pause.setEnabled(true);
        LumoButton_stop.setEnabled(true);
        resumeAfterSeek_ = false;
    }
    // Cleared last: until then FFPlayerPosition leaves the slider where the user dropped it.
    seekInProgress_ = false;
}

void TForm_clip::FFPlayerFileOpen(std::int64_t ADuration, int, int, int&, int&)
{
    Label7.setText(TimeText(ADuration));
    durationUs_ = ADuration;
    {
        // Only shows the player's volume; the change handler would hand the
        // same value back into the opening player.
        const QSignalBlocker showingOnly(SOUND_VOL);
        SOUND_VOL.setValue(player_.AudioVolume());
    }
    SOUND_VOL.setEnabled(true);
    SetPlayBarWidth(0);
    bsSkinSlider2.setValue(0);
    bsSkinSlider2.setEnabled(true);
    LumoButton_play.setEnabled(true);
    for (TLumoButton* button : { &LumoButton_play1, &LumoButton_pause, &LumoButton_stop, &LumoButton2 })
        button->setEnabled(false);
}

void TForm_clip::FFPlayerPosition(std::int64_t APTS)
{
    // With an unknown duration a time has no place on the slider; the time label and the mark
    // buttons stay untouched too.
    if (durationUs_ <= 0)
        return;
    Label8.setText(TimeText(APTS));
    if (!bsSkinSlider2.isSliderDown() && !seekInProgress_)
        bsSkinSlider2.setValue(tessaly::preview::SliderValueAt(APTS, durationUs_, bsSkinSlider2.maximum()));
    // At or past the end, because positions arrive in steps and may jump over the exact time.
    if (playRange_ && APTS >= range_.endUs)
        player_.Pause();
    // Strict on both sides, so a mark can't make an empty range. For 2 s to 5.5 s: at 1 s only the
    // start can be marked, at 3 s both, at 6 s only the end.
    LumoButton2.setEnabled(APTS > range_.startUs);
    LumoButton1.setEnabled(APTS < range_.endUs);
}

void TForm_clip::FFPlayerState(TPlayState APlayState)
{
    switch (APlayState) {
    case tessaly::engine::psPause:
    case tessaly::engine::psStep:
        LumoButton_play.setEnabled(true);
        LumoButton_play1.setEnabled(true);
        LumoButton_pause.setEnabled(false);
        LumoButton_stop.setEnabled(true);
        break;
    case tessaly::engine::psStop:
        display.Erase();
        LumoButton_play.setEnabled(true);
        LumoButton_pause.setEnabled(false);
        LumoButton_stop.setEnabled(false);
        Label8.setText(TimeText(0));
        bsSkinSlider2.setEnabled(false);
        SetPlayBarWidth(1);
        bsSkinSlider2.setValue(0);
        break;
    case tessaly::engine::psEnd:
        // The source goes back to its beginning and waits there; the buttons follow from the
        // psPause case.
        player_.Seek(0);
        player_.Pause();
        break;
    // The handlers that start playing have already set the buttons.
    case tessaly::engine::psPlay:
    case tessaly::engine::psResume:
        break;
    }
}
