#pragma once
// The output settings panel's handlers: applying a profile to the selected
// tasks (ShowProfile), showing the selected task (Tree1Change, the panel
// side) and writing changed boxes back into the selected tasks
// (Video_sizeChange). The values live in the task records; the panel shows
// them. The panel-update flag and the catalog are the main window's.

#include "OutputSettingsPanel.h"
#include "TFormat.h"
#include "TaskList.h"
#include "tessaly/common/HeldFlag.h"

#include <QComboBox>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tessaly::panel {

struct OutputSettingsHooks {
    // The Advanced button, Edit > "Profile Settings" and File > "Save
    // profile as..." together: on while the selected task has a profile.
    std::function<void(bool enabled)> enableAdvanced;
    // The preview side of a selection change, for the selected row (a
    // merge source previews its own file); false when the source could not
    // be prepared, which leaves the boxes as they are.
    std::function<bool(const QModelIndex& row)> previewTask;
    // Shows the profile's category and name in the profile bar.
    std::function<void(int profileIndex)> showProfileInBar;
    // "Fit to size…" was chosen: the size asked for, starting from the
    // task's own (0: none), or nothing when the user cancelled.
    std::function<std::optional<std::int64_t>(std::int64_t currentBytes)> askFitSize;
};

// Which copy of a box changed: the panel's own, or its twin in the profile
// settings dialog (resolution and the two bit rates have one).
enum class BoxCopy { Panel, DialogTwin };

class OutputSettings : public QObject {
    Q_OBJECT

public:
    OutputSettings(tasklist::TaskList& list, OutputSettingsPanel& panel, std::vector<TFormat>& profileCatalog,
        HeldFlag& panelUpdating);

    void SetHooks(OutputSettingsHooks hooks) { hooks_ = std::move(hooks); }
    // The profile settings dialog's twins of the resolution and bit-rate
    // boxes, kept on the same entry as the panel's.
    void SetDialogBoxes(QComboBox* Video_size1, QComboBox* video_quality1, QComboBox* audio_quality1);

    // Gives the selected tasks profile N and fills the boxes; returns how
    // many tasks took it (a video profile passes over tasks without video).
    int ShowProfile(int profileIndex);
    void Tree1Change(const QModelIndex& node);
    void Video_sizeChange(PanelBox changed, BoxCopy copy = BoxCopy::Panel);
    void VBR_CHECKClick();
    // Sets the VBR hint (each time the main window is activated).
    void FormActivate();
    // Empties the profile-filled boxes after the last task went.
    void ClearPanel();
    // The profile whose choices the boxes show, if any.
    const TFormat* ShownProfile() const;

private:
    void MirrorIndex(QComboBox* from, QComboBox* to);
    // Asks the size to fit the selected tasks to, then shows the video
    // bit-rate box (and its twin) on the first task's entry again.
    void AskFitSize();
    void ClearShown();
    // The box's twin in the profile settings dialog, if it has one.
    QComboBox* TwinOf(PanelBox box) const;

    tasklist::TaskList& list_;
    OutputSettingsPanel& panel_;
    std::vector<TFormat>& catalog_;
    HeldFlag& panelUpdating_;
    int shownProfile_ = -1;
    OutputSettingsHooks hooks_;
    QPointer<QComboBox> Video_size1_;
    QPointer<QComboBox> video_quality1_;
    QPointer<QComboBox> audio_quality1_;
};

} // namespace tessaly::panel
