#pragma once
// The clip tool of one task: the user plays the source with the main
// window's player, which the window borrows while it shows, and picks the
// part to convert by dragging two handles on the track, typing times or
// marking the playing position. OK keeps the range in the task; Cancel
// leaves the task as it was.

#include "ClipRange.h"
#include "PlayerEventRoute.h"
#include "PreviewDisplay.h"
#include "TFFPlayer.h"
#include "TLumoButton.h"
#include "TLumoImage.h"
#include "TTree.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

class TForm_clip : public QDialog, public tessaly::preview::PlayerEventTarget {
    Q_OBJECT

public:
    // mainWindow is disabled while the window shows; the player's events
    // come through events while it shows. programFolder holds the pictures.
    TForm_clip(tessaly::engine::TFFPlayer& player, tessaly::preview::PlayerEventRoute& events, QWidget& mainWindow,
        const std::filesystem::path& programFolder, QWidget* parent = nullptr);

    // Shows the window modally for task, whose source it plays; true after
    // OK, with the window's range stored in task's ClipStart and ClipEnd.
    // Cancel, or a source the player cannot open, leaves task as it was.
    bool EditTask(TTree& task);

    const tessaly::clip::ClipRange& Range() const { return range_; }
    // The clip window's copy of the duration, from the player's file-open.
    std::int64_t DurationUs() const { return durationUs_; }

    tessaly::preview::PreviewDisplay display { this };
    QLabel Label8 { QStringLiteral("00:00:00.000"), this };
    QLabel Label9 { QStringLiteral("/"), this };
    QLabel Label7 { QStringLiteral("00:00:00.000"), this };
    QSlider bsSkinSlider2 { Qt::Horizontal, this };
    QLabel PLAY_BAR { &bsSkinSlider2 };
    TLumoImage SOUND_ON { this };
    TLumoImage SOUND_OFF { this };
    QSlider SOUND_VOL { Qt::Horizontal, this };
    QLabel Image_clip { this };
    TLumoButton LumoButton_start { this };
    TLumoButton LumoButoon_end { this };
    QLineEdit Edit1 { QStringLiteral("00:00:00.000"), this };
    // The time edits' buttons: their own text, so a language can give them a
    // word that fits beside the edit.
    QPushButton bsSkinButton1 { tr("OK", "takes the time typed beside it"), this };
    QLineEdit Edit2 { QStringLiteral("00:00:00.000"), this };
    QPushButton bsSkinButton2 { tr("OK", "takes the time typed beside it"), this };
    QPushButton bsSkinButton3 { tr("Reset"), this };
    QLabel Label3 { QStringLiteral("00:00:00.000"), this };
    TLumoButton LumoButton_play { this };
    TLumoButton LumoButton_pause { this };
    TLumoButton LumoButton_stop { this };
    TLumoButton LumoButton_play1 { this };
    TLumoButton LumoButton1 { this };
    TLumoButton LumoButton2 { this };
    QPushButton Button_OK { tr("OK"), this };
    QPushButton button_cancel { tr("Cancel"), this };

    void FormActivate();
    void LumoButton_startMouseDown(QPoint position);
    void LumoButton_startMouseMove(QPoint position);
    void LumoButoon_endMouseDown(QPoint position);
    void LumoButoon_endMouseMove(QPoint position);
    void HandleMouseUp();
    void bsSkinButton1Click();
    void bsSkinButton2Click();
    void bsSkinButton3Click();
    void LumoButton1Click();
    void LumoButton2Click();
    void LumoButton_playClick();
    void LumoButton_pauseClick();
    void LumoButton_stopClick();
    void LumoButton_play1Click();
    void SOUND_ONClick();
    void SOUND_OFFClick();
    void SOUND_VOLChange();
    void bsSkinSlider2Change();
    void bsSkinSlider2MouseUp();

    void FFPlayerFileOpen(
        std::int64_t ADuration, int AFrameWidth, int AFrameHeight, int& AScreenWidth, int& AScreenHeight) override;
    void FFPlayerPosition(std::int64_t APTS) override;
    void FFPlayerState(tessaly::engine::TPlayState APlayState) override;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LayOut(const std::filesystem::path& programFolder);
    void LoadPictures(const std::filesystem::path& programFolder);
    void ConnectHandlers();
    // The controls as the window design has them, before a source is open.
    void ShowStartState();
    // Opens file into the display; false when the player refuses it.
    bool OpenIntoDisplay(const std::string& file, bool startPaused);
    // The handles and the range bar; without them the range is only typed.
    void ShowTrack(bool shown);
    // Handles at these lefts, drawn on the track also when a typed time
    // lies past its ends, and the range bar between them.
    void PlaceHandles(const tessaly::clip::HandleLefts& handles);
    tessaly::clip::HandleLefts Handles() const;
    // The edits and the length label, from the range.
    void ShowRange();
    void ApplyPlayRange(std::optional<bool> enabled);
    void SetPlayBarWidth(int width);
    void SeekToSlider();

    tessaly::engine::TFFPlayer& player_;
    tessaly::preview::PlayerEventRoute& events_;
    QWidget& mainWindow_;

    std::string file_;
    bool clipOn_ = false;
    std::int64_t durationUs_ = 0;
    tessaly::clip::ClipRange range_;
    bool dragging_ = false;
    int dragScreenX_ = 0;
    bool playRange_ = false;
    bool seekInProgress_ = false;
    bool resumeAfterSeek_ = false;
    // Set while the window is shown for a task.
    bool editing_ = false;
};
