#pragma once
// The main window's preview: loading the selected task's source, the
// transport buttons, the position slider with its drag-seek, volume and
// mute, snapshots and the snapshot folder, and the player's events while the
// main window shows them. Everything runs on the main thread.

#include "PlayerEventRoute.h"
#include "PreviewDisplay.h"
#include "TFFDecoder.h"
#include "TFFPlayer.h"
#include "TLumoButton.h"
#include "TLumoImage.h"
#include "TaskListModel.h"
#include "shell/Shell.h"

#include <QLabel>
#include <QObject>
#include <QSlider>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

namespace tessaly::preview {

// The main window's preview controls.
struct PreviewControls {
    // Disabled while a file-open event is handled; the player's events are
    // posted to it, so it must outlive the player component.
    QWidget& window;
    PreviewDisplay& Panel1;
    QLabel& Label7;
    QLabel& Label8;
    QSlider& bsSkinSlider2;
    QLabel& PLAY_BAR;
    TLumoImage& SOUND_ON;
    TLumoImage& SOUND_OFF;
    QSlider& SOUND_VOL;
    TLumoButton& LumoButton_play;
    TLumoButton& LumoButton_pause;
    TLumoButton& LumoButton_stop;
    TLumoButton& LumoButton_shot;
    TLumoButton& LumoButton_open;
};

// The snapshot settings as the preferences hold them at this moment.
struct SnapshotSettings {
    QString folder;
    int formatIndex = 0;
    int counter = 0;
};

// What the preview needs from outside the main window's preview controls.
struct PreviewServices {
    std::function<SnapshotSettings()> snapshotSettings;
    // Stores the counter after a snapshot was written.
    std::function<void(int counter)> setSnapshotCounter;
    // A warning box with an OK button.
    std::function<void(const QString& text)> warn;
    // A snapshot was written to this file: told for a moment, no box.
    std::function<void(const QString& path)> snapshotSaved;
    platform::Shell& shell;
};

class PreviewController : public QObject, public PlayerEventTarget {
    Q_OBJECT

public:
    PreviewController(
        engine::TFFPlayer& player, engine::TFFDecoder& probe, PreviewControls controls, PreviewServices services);

    // The source loaded as preview; empty when no task is selected.
    const std::string& PreviewFile() const { return previewFile_; }
    // The duration of the file last opened for the main window.
    std::int64_t PreviewDuration() const { return previewDurationUs_; }

    // Load preview source, for the selected row; false when probing it
    // failed, which leaves the preview as it was.
    bool LoadPreviewSource(const tasklist::TaskListModel& model, const QModelIndex& row);
    // Reset preview: the selection became empty or the list was cleared.
    // The caller stops the player.
    void ResetPreview();

    void LumoButton_playClick();
    void LumoButton_pauseClick();
    void LumoButton_stopClick();
    void bsSkinSlider2Change();
    void bsSkinSlider2MouseUp();
    void SOUND_VOLChange();
    void SOUND_ONClick();
    void SOUND_OFFClick();
    void LumoButton_shotClick();
    void LumoButton_openClick();

    void FFPlayerFileOpen(
        std::int64_t ADuration, int AFrameWidth, int AFrameHeight, int& AScreenWidth, int& AScreenHeight) override;
    void FFPlayerPosition(std::int64_t APTS) override;
    void FFPlayerState(engine::TPlayState APlayState) override;

private:
    // Play, pause, stop and snapshot in one go.
    void EnableTransport(bool play, bool pause, bool stop, bool shot);
    void SetPlayBarWidth(int width);
    void SeekToSlider();
    void ShowFirstPicture(bool probeOpen);

    engine::TFFPlayer& player_;
    engine::TFFDecoder& probe_;
    PreviewControls c_;
    PreviewServices services_;

    std::string previewFile_;
    std::int64_t previewDurationUs_ = 0;
    // The user drags the slider: position reports leave it alone.
    bool seekInProgress_ = false;
    // The drag paused playback, which resumes at the release.
    bool resumeAfterSeek_ = false;
};

} // namespace tessaly::preview
