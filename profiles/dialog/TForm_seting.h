#pragma once
// The profile settings dialog: the current task's profile settings in one
// window. Its boxes are no store of their own: the resolution and bit-rate
// boxes are twins of the panel's and stay on the same entry, and a choice in
// any other box is carried into the panel's box of the same name, so every
// change reaches the selected tasks through the panel's change handler at
// once. "Default" gives the first selected task its profile's values again,
// "Cancel" (also the close button and Esc) puts the selected tasks back as
// they were when the dialog opened, "Save as" saves a user profile.

#include "OutputSettingsPanel.h"
#include "TFormat.h"
#include "TTree.h"
#include "tessaly/common/HeldFlag.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <memory>
#include <vector>

struct ProfileDialogHooks {
    // The selected tasks' records, the first selected first.
    std::function<std::vector<TTree*>()> selectedTasks;
    // Records changed outside the panel's handler: the task list repaints.
    std::function<void()> tasksChanged;
    // A twin box changed: the panel's change handler runs for it.
    std::function<void(tessaly::panel::PanelBox box)> twinChanged;
    // Whether the first selected task can be saved as a user profile, and
    // saving it.
    std::function<bool()> canSaveAs;
    std::function<void()> saveAs;
};

class TForm_seting : public QDialog {
    Q_OBJECT

public:
    TForm_seting(tessaly::panel::OutputSettingsPanel& panel, std::vector<TFormat>& profileCatalog,
        tessaly::HeldFlag& panelUpdating, QWidget* parent = nullptr);
    ~TForm_seting() override;

    void SetHooks(ProfileDialogHooks hooks) { hooks_ = std::move(hooks); }

    // Shows the dialog modally with the boxes as the panel shows them and
    // the selected tasks remembered for "Cancel".
    int Open();

    void Button_DefaultClick();
    void Button_CancelClick();
    void Button_SaveAsClick();

    QComboBox Video_size1;
    QComboBox video_quality1;
    QComboBox Video_Encoder;
    QComboBox Video_FrameRate;
    QComboBox AspectRatio;
    QComboBox Norm;
    QComboBox Channels;
    QComboBox audio_quality1;
    QComboBox Audio_Encoder;
    QComboBox Audio_SampleRate;
    QComboBox Audio_Volume;
    QPushButton Button_SaveAs { tr("Save as"), this };
    QPushButton Button_Default { tr("Default"), this };
    QPushButton Button_OK { tr("OK"), this };
    QPushButton Button_Cancel { tr("Cancel"), this };

public slots:
    // The close button and Esc end the dialog as "Cancel" does.
    void reject() override;

private:
    // A box of the dialog changed; row is its row in the dialog's table.
    void BoxChange(std::size_t row);
    // The panel shows the first selected task with its profile; the
    // dialog's boxes copy the panel's.
    void ShowFirstTask();
    void CopyPanelBoxes();

    tessaly::panel::OutputSettingsPanel& panel_;
    std::vector<TFormat>& catalog_;
    tessaly::HeldFlag& panelUpdating_;
    ProfileDialogHooks hooks_;
    std::vector<std::unique_ptr<QLabel>> labels_;
    // The selected tasks, and the entry each of the panel's boxes showed,
    // as they were at opening.
    std::vector<TTree> openingTasks_;
    std::vector<int> openingEntries_;
};
