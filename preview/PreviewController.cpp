/*
 * Drives the main window's preview from two sides: clicks and slider moves become player calls,
 * and the player's events come back as changes to the buttons, labels, slider and picture.
 * Selecting a row only probes the source and shows its first picture; the player opens the file at
 * the first Play. The slider is both input and display, so its change handler seeks only while the
 * user holds it down. A drag spans several calls that share seekInProgress_ and resumeAfterSeek_,
 * from the first move to the end of the wait after the release.
 */
#include "PreviewController.h"

#include "PreviewRules.h"
#include "SeekSettling.h"
#include "Snapshot.h"
#include "WaitCursor.h"
#include "tessaly/common/TimeText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QSignalBlocker>

#include <exception>

namespace tessaly::preview {

namespace {

using engine::TPlayState;

// Only marked for translation here; the lookup happens when the warning is shown and must use the
// same context name.
const char* const kSnapshotNotSaved
    = QT_TRANSLATE_NOOP("PreviewController", "Can not found specified folder, picture has not been saved.");

QString TimeText(std::int64_t timeUs)
{
    return QString::fromStdString(FormatTimeText(timeUs));
}

// The window refuses input while a file-open event is handled.
class WindowDisabled {
public:
    explicit WindowDisabled(QWidget& window)
        : window_(window)
    {
        window_.setEnabled(false);
    }
    ~WindowDisabled() { window_.setEnabled(true); }
    // A copy's destructor would enable the window while the event is still being handled.
    WindowDisabled(const WindowDisabled&) = delete;
    WindowDisabled& operator=(const WindowDisabled&) = delete;

private:
    QWidget& window_;
};

} // namespace

// The controls are held as references, so every widget in them must outlive this object.
PreviewController::PreviewController(
    engine::TFFPlayer& player, engine::TFFDecoder& probe, PreviewControls controls, PreviewServices services)
    : player_(player)
    , probe_(probe)
    , c_(controls)
    , services_(std::move(services))
{
    // The player's position and state events run on the main thread. The
    // posts go to the window, which outlives the player component and so
    // every player thread; the events reach the handlers through the route,
    // which detaches them when it goes.
    player_.SetEventDispatcher([&window = c_.window](engine::EngineCallback callback) {
        QMetaObject::invokeMethod(&window, std::move(callback), Qt::QueuedConnection);
    });
    connect(&c_.LumoButton_play, &TLumoButton::OnClick, this, &PreviewController::LumoButton_playClick);
    connect(&c_.LumoButton_pause, &TLumoButton::OnClick, this, &PreviewController::LumoButton_pauseClick);
    connect(&c_.LumoButton_stop, &TLumoButton::OnClick, this, &PreviewController::LumoButton_stopClick);
    connect(&c_.LumoButton_shot, &TLumoButton::OnClick, this, &PreviewController::LumoButton_shotClick);
    connect(&c_.LumoButton_open, &TLumoButton::OnClick, this, &PreviewController::LumoButton_openClick);
    // This also fires for setValue calls made in code, and runs before setValue returns; it stays
    // silent when the value does not change.
    connect(&c_.bsSkinSlider2, &QSlider::valueChanged, this, &PreviewController::bsSkinSlider2Change);
    connect(&c_.bsSkinSlider2, &QSlider::sliderReleased, this, &PreviewController::bsSkinSlider2MouseUp);
    connect(&c_.SOUND_VOL, &QSlider::valueChanged, this, &PreviewController::SOUND_VOLChange);
    connect(&c_.SOUND_ON, &TLumoImage::OnClick, this, &PreviewController::SOUND_ONClick);
    connect(&c_.SOUND_OFF, &TLumoImage::OnClick, this, &PreviewController::SOUND_OFFClick);
}

void PreviewController::EnableTransport(bool play, bool pause, bool stop, bool shot)
{
    c_.LumoButton_play.setEnabled(play);
    c_.LumoButton_pause.setEnabled(pause);
    c_.LumoButton_stop.setEnabled(stop);
    c_.LumoButton_shot.setEnabled(shot);
}

void PreviewController::SetPlayBarWidth(int width)
{
    c_.PLAY_BAR.resize(width, c_.PLAY_BAR.height());
}

// With a maximum of 1000 and a duration of 60000000, slider value 250 seeks to 15000000.
void PreviewController::SeekToSlider()
{
    player_.Seek(SeekPositionFor(c_.bsSkinSlider2.value(), c_.bsSkinSlider2.maximum(), previewDurationUs_));
}

bool PreviewController::LoadPreviewSource(const tasklist::TaskListModel& model, const QModelIndex& row)
{
    try {
        const std::string source = PreviewSourceOf(model, row);
        {
            const WaitCursor hourglass;
            // Selecting another row of the same source leaves a running playback alone and just
            // makes sure the panel is visible.
            if (source != previewFile_) {
                const bool opened = probe_.ProbeOpen(source);
                if (!opened)
                    probe_.ProbeClose();
                c_.Label7.setText(QString::fromStdString(PreviewTotalTimeText(probe_.ProbeReport())));
                // Stored even when the probe could not open the file, so selecting it again does
                // not probe it again. An exception before this point keeps the old source.
                previewFile_ = source;
                // Stopped before the first picture is shown, because the player and
                // ShowFirstPicture write to the same panel and the later picture wins.
                player_.Stop(false);
                EnableTransport(true, false, false, false);
                ShowFirstPicture(opened);
            }
        }
        c_.Panel1.show();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The selected source's first picture, so the preview is not black until
// Play; a sound-only or unreadable source leaves it black.
void PreviewController::ShowFirstPicture(bool probeOpen)
{
    engine::Bitmap24 picture;
    // The order matters: each step needs the one before it, and the first that fails leaves the
    // panel to be erased.
    if (probeOpen && probe_.ProbeVideoCount() > 0 && probe_.ProbeDecodeFrame() && probe_.ProbeCopyFrame(picture)
        && picture.width() > 0) {
        c_.Panel1.Presenter()(std::make_shared<const engine::Bitmap24>(std::move(picture)));
        return;
    }
    c_.Panel1.Erase();
}

void PreviewController::ResetPreview()
{
    previewFile_.clear();
    // A changed value makes the change handler set the bar to width 0, so the width of 1 has to be
    // set afterwards.
    c_.bsSkinSlider2.setValue(0);
    SetPlayBarWidth(1);
    EnableTransport(false, false, false, false);
    c_.bsSkinSlider2.setEnabled(false);
    c_.SOUND_VOL.setEnabled(false);
}

void PreviewController::LumoButton_playClick()
{
    if (previewFile_.empty())
        return;
    // A matching file name is not enough to resume: with both stream indexes at -1 the file is
    // opened anew.
    const bool nothingOpen = player_.VideoStreamIndex() == -1 && player_.AudioStreamIndex() == -1;
    if (player_.FileName() != previewFile_ || nothingOpen) {
        player_.Stop(true);
        player_.SetScreenWidth(0);
        player_.SetScreenHeight(0);
        const QSize client = c_.Panel1.contentsRect().size();
        // A file the player cannot open shows nothing and says nothing.
        player_.Open(previewFile_, { client.width(), client.height(), c_.Panel1.Presenter() }, false);
    } else {
        player_.Resume();
    }
    c_.bsSkinSlider2.setEnabled(true);
    c_.Panel1.show();
    // Has to follow Open, during which FFPlayerFileOpen sets the buttons to their stopped state.
    EnableTransport(false, true, true, true);
}

void PreviewController::LumoButton_pauseClick()
{
    player_.Pause();
}

void PreviewController::LumoButton_stopClick()
{
    player_.Stop(true);
}

void PreviewController::FFPlayerFileOpen(std::int64_t ADuration, int, int, int&, int&)
{
    const WindowDisabled whileOpening(c_.window);
    c_.Label7.setText(TimeText(ADuration));
    previewDurationUs_ = ADuration;
    {
        // The track bar only shows the player's volume here; its change
        // handler would hand the same value back into the opening player.
        const QSignalBlocker showingOnly(c_.SOUND_VOL);
        c_.SOUND_VOL.setValue(player_.AudioVolume());
    }
    c_.SOUND_VOL.setEnabled(true);
    // Set explicitly, because a slider already at 0 emits no change that would reset the bar.
    SetPlayBarWidth(0);
    c_.bsSkinSlider2.setValue(0);
    c_.bsSkinSlider2.setEnabled(true);
    EnableTransport(true, false, false, false);
}

void PreviewController::FFPlayerPosition(std::int64_t APTS)
{
    if (previewDurationUs_ <= 0)
        return;
    // At the release the slider no longer counts as down, but bsSkinSlider2MouseUp is still
    // running events while it waits; seekInProgress_ keeps a late report from moving the slider
    // during that time.
    if (!c_.bsSkinSlider2.isSliderDown() && !seekInProgress_)
        c_.bsSkinSlider2.setValue(SliderValueAt(APTS, previewDurationUs_, c_.bsSkinSlider2.maximum()));
    // Updated during a drag as well: the wait after the release ends when this text changes.
    c_.Label8.setText(TimeText(APTS));
}

void PreviewController::bsSkinSlider2Change()
{
    SetPlayBarWidth(PlayBarWidth(c_.bsSkinSlider2.value()));
    if (c_.bsSkinSlider2.isSliderDown()) {
        // Only playback that was running is paused and marked for resuming. A drag begun while
        // paused leaves the mark unset, so the release does not start playback.
        if (!player_.Paused()) {
            player_.Pause();
            resumeAfterSeek_ = true;
        }
        seekInProgress_ = true;
        SeekToSlider();
    }
    c_.bsSkinSlider2.update();
}

void PreviewController::bsSkinSlider2MouseUp()
{
    // Nothing to settle when the slider was pressed and released without a change of value.
    if (!seekInProgress_)
        return;
    // Read before the last seek, so that the wait compares against the text from before it.
    const QString shownBefore = c_.Label8.text();
    SeekToSlider();
    WaitForNewPosition(c_.Label8, shownBefore);
    if (resumeAfterSeek_) {
        player_.Resume();
        EnableTransport(false, true, true, true);
        resumeAfterSeek_ = false;
    }
    // Cleared only after the wait, or position reports handled during it would pull the slider
    // away from the chosen place.
    seekInProgress_ = false;
}

void PreviewController::FFPlayerState(TPlayState APlayState)
{
    switch (APlayState) {
    case engine::psPause:
    case engine::psStep:
        EnableTransport(true, false, true, true);
        break;
    case engine::psStop:
        c_.Panel1.Erase();
        EnableTransport(true, false, false, false);
        c_.Label8.setText(TimeText(0));
        c_.bsSkinSlider2.setEnabled(false);
        SetPlayBarWidth(1);
        c_.bsSkinSlider2.setValue(0);
        break;
    case engine::psEnd:
        // Rewound and paused on the first picture, ready to play again.
        player_.Seek(0);
        player_.Pause();
        break;
    // The buttons need no change here: both callers of Resume, and the Play click after Open, set
    // them themselves.
    case engine::psPlay:
    case engine::psResume:
        break;
    }
}

void PreviewController::SOUND_VOLChange()
{
    player_.SetAudioVolume(c_.SOUND_VOL.value());
}

void PreviewController::SOUND_ONClick()
{
    c_.SOUND_OFF.show();
    // SOUND_ON is not hidden, so SOUND_OFF is raised to lie above it where the two overlap.
    c_.SOUND_OFF.raise();
    player_.SetMute(true);
}

void PreviewController::SOUND_OFFClick()
{
    c_.SOUND_OFF.hide();
    player_.SetMute(false);
}

void PreviewController::LumoButton_shotClick()
{
    const engine::Bitmap24 picture = player_.CurrentFrame();
    if (picture.width() == 0)
        return;
    // Read once, so that the file name and the counter stored later come from the same settings.
    // Folder "/shots", file "clip.mp4", counter 4 and format index 5 give "/shots/clip_5.PNG", and
    // 5 is stored.
    const SnapshotSettings settings = services_.snapshotSettings();
    const std::string path
        = SnapshotPath(settings.folder.toStdString(), player_.FileName(), settings.counter, settings.formatIndex);
    std::string errorText;
    // An empty path is caught before any write is tried; both failures show the same warning,
    // without the writer's error text.
    if (path.empty() || !engine::SaveSnapshot(picture, path, errorText)) {
        services_.warn(QCoreApplication::translate("PreviewController", kSnapshotNotSaved));
        return;
    }
    // Advanced only after a successful write, so a failed attempt does not use up a number.
    services_.setSnapshotCounter(settings.counter + 1);
    // This callback may be left unset; the other services are called without a check and must be
    // provided.
    if (services_.snapshotSaved)
        services_.snapshotSaved(QString::fromStdString(path));
}

void PreviewController::LumoButton_openClick()
{
    services_.shell.Open(services_.snapshotSettings().folder);
}

} // namespace tessaly::preview
