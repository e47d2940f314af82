// The preview's controller on the main window's preview controls, with the
// snapshot settings of the preferences dialog, the skinned warning box and
// the desktop shell.

#include "TForm1.h"

#include "AppWindows.h"
#include "TForm_Preferences.h"
#include "mainwindow/MainWindowParts.h"

#include <QFileInfo>

// Builds the controller first and the event route after it, since the route takes a reference to
// the controller. The callbacks look up the preferences dialog at each call, so they work before
// it exists.
void TForm1::ConnectPreview()
{
    tessaly::preview::PreviewServices services {
        .snapshotSettings =
            [this] {
                // Without a dialog the default settings are used, and a counter handed to the next
                // callback is dropped.
                const TForm_Preferences* preferences = windows_ ? windows_->Form_Preferences.get() : nullptr;
                if (!preferences)
                    return tessaly::preview::SnapshotSettings {};
                return tessaly::preview::SnapshotSettings { preferences->SnapshotFolder(),
                    preferences->SnapshotFormatIndex(), preferences->SnapshotCount() };
            },
        .setSnapshotCounter =
            [this](int counter) {
                if (windows_ && windows_->Form_Preferences)
                    windows_->Form_Preferences->SetSnapshotCount(counter);
            },
        .warn
        = [this](const QString& text) { SkinMessage1.MessageDlg(text, MessageKind::Warning, MessageButtons::Ok); },
        .snapshotSaved =
            [this](const QString& path) {
                SnapshotNote.setText(tr(" Snapshot saved: ") + QFileInfo(path).fileName());
                SnapshotNote.setToolTip(path);
                SnapshotNote.show();
                SnapshotNote.raise();
                // Starting a running timer restarts it: a second snapshot two seconds after the
                // first keeps the note up until five seconds after the first.
                snapshotNoteTimer_.start(3000);
            },
        .shell = shell_,
    };
    snapshotNoteTimer_.setSingleShot(true);
    // The unique connection keeps a repeated call of this method from connecting the same slot
    // twice.
    connect(&snapshotNoteTimer_, &QTimer::timeout, &SnapshotNote, &QWidget::hide, Qt::UniqueConnection);
    Preview = std::make_unique<tessaly::preview::PreviewController>(FFPlayer, FAVProbe,
        tessaly::preview::PreviewControls { *this, Panel1, Label7, Label8, bsSkinSlider2, PLAY_BAR, SOUND_ON, SOUND_OFF,
            SOUND_VOL, LumoButton_play, LumoButton_pause, LumoButton_stop, LumoButton_shot, LumoButton_open },
        std::move(services));
    PlayerEvents = std::make_unique<tessaly::preview::PlayerEventRoute>(FFPlayer, *Preview);
}
