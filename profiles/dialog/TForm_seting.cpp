#include "TForm_seting.h"

#include "BoxEntries.h"
#include "BoxNames.h"
#include "CaptionRoom.h"
#include "PanelRules.h"
#include "tessaly/common/Translatable.h"

#include <QCoreApplication>
#include <QSignalBlocker>

namespace {

using tessaly::panel::OutputSettingsPanel;
using tessaly::panel::PanelBox;

// Where a box's entries come from: the panel's box (the profile's lists),
// or a fixed list of the dialog's own in the panel box's order.
enum class Entries { Panel, Own };

// One row per box: where it sits, its label, and the panel's box it
// follows. A twin stays on the panel box's entry through the panel's change
// handler; the others carry their choice into the panel's box.
struct DialogBox {
    // A pointer to member, so that one constant table can serve whichever dialog instance applies
    // it with this->*.
    QComboBox TForm_seting::*box;
    PanelBox panelBox;
    bool twin;
    Entries entries;
    const char* name;
    const char* label;
    int left;
    int top;
};

constexpr int kBoxWidth = 130;
constexpr int kBoxHeight = 21;
constexpr int kLabelGap = 6;

const DialogBox kDialogBoxes[] = {
    { &TForm_seting::Video_size1, PanelBox::Resolution, true, Entries::Panel, "Video_size1",
        TESSALY_TR_NOOP("TForm_seting", "Resolution:"), 102, 40 },
    { &TForm_seting::video_quality1, PanelBox::VideoBitRate, true, Entries::Panel, "video_quality1",
        TESSALY_TR_NOOP("TForm_seting", "Bit Rate:"), 326, 40 },
    { &TForm_seting::Video_Encoder, PanelBox::VideoEncoder, false, Entries::Panel, "Video_Encoder",
        TESSALY_TR_NOOP("TForm_seting", "Encoder:"), 102, 71 },
    { &TForm_seting::Video_FrameRate, PanelBox::FrameRate, false, Entries::Panel, "Video_FrameRate",
        TESSALY_TR_NOOP("TForm_seting", "Frame Rate:"), 326, 71 },
    { &TForm_seting::AspectRatio, PanelBox::Aspect, false, Entries::Own, "AspectRatio",
        TESSALY_TR_NOOP("TForm_seting", "Aspect Ratio:"), 102, 103 },
    { &TForm_seting::Norm, PanelBox::Norm, false, Entries::Own, "Norm", TESSALY_TR_NOOP("TForm_seting", "Norm:"), 326,
        103 },
    { &TForm_seting::Channels, PanelBox::Channels, false, Entries::Panel, "Channels",
        TESSALY_TR_NOOP("TForm_seting", "Channels:"), 102, 167 },
    { &TForm_seting::audio_quality1, PanelBox::AudioBitRate, true, Entries::Panel, "audio_quality1",
        TESSALY_TR_NOOP("TForm_seting", "Bit Rate:"), 326, 167 },
    { &TForm_seting::Audio_Encoder, PanelBox::AudioEncoder, false, Entries::Panel, "Audio_Encoder",
        TESSALY_TR_NOOP("TForm_seting", "Encoder:"), 102, 199 },
    { &TForm_seting::Audio_SampleRate, PanelBox::SampleRate, false, Entries::Panel, "Audio_SampleRate",
        TESSALY_TR_NOOP("TForm_seting", "Sample Rate:"), 326, 199 },
    { &TForm_seting::Audio_Volume, PanelBox::Volume, false, Entries::Own, "Audio_Volume",
        TESSALY_TR_NOOP("TForm_seting", "Volume:"), 102, 231 },
};

// The volume box names its first entry in full; the entries follow the
// panel's one for one.
const char* const kVolumeEntries[]
    = { TESSALY_TR_NOOP("TForm_seting", "Keep original volume"), "255", "225", "200", "180", "150", "100", "50", "0" };

} // namespace

TForm_seting::TForm_seting(
    OutputSettingsPanel& panel, std::vector<TFormat>& profileCatalog, tessaly::HeldFlag& panelUpdating, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , panel_(panel)
    , catalog_(profileCatalog)
    , panelUpdating_(panelUpdating)
{
    setObjectName(QStringLiteral("Form_seting"));
    setWindowTitle(tr("Profile settings"));
    setFixedSize(482, 332);

    for (const char* caption : { TESSALY_TR_NOOP("TForm_seting", "Video"), TESSALY_TR_NOOP("TForm_seting", "Audio") }) {
        auto title = std::make_unique<QLabel>(QCoreApplication::translate("TForm_seting", caption), this);
        title->setObjectName(QStringLiteral("SectionTitle"));
        title->move(20, caption[0] == 'V' ? 14 : 141);
        labels_.push_back(std::move(title));
    }
    for (std::size_t row = 0; row < std::size(kDialogBoxes); ++row) {
        const DialogBox& place = kDialogBoxes[row];
        QComboBox& box = this->*place.box;
        box.setParent(this);
        box.setObjectName(QString::fromUtf8(place.name));
        box.setGeometry(place.left, place.top, kBoxWidth, kBoxHeight);
        box.setAccessibleName(
            QCoreApplication::translate("BoxNames", tessaly::panel::AccessibleBoxName(place.panelBox).data()));
        auto label = std::make_unique<QLabel>(QCoreApplication::translate("TForm_seting", place.label), this);
        label->setBuddy(&box);
        label->setAccessibleName(box.accessibleName());
        label->adjustSize();
        label->move(place.left - kLabelGap - label->width(), place.top + (kBoxHeight - label->height()) / 2);
        if (&box == &Norm)
            label->hide();
        labels_.push_back(std::move(label));
        connect(&box, &QComboBox::currentIndexChanged, this, [this, row] { BoxChange(row); });
    }
    Norm.hide();
    {
        const QSignalBlocker aspect(AspectRatio), volume(Audio_Volume);
        for (std::string_view entry : tessaly::panel::kAspectRatioEntries)
            tessaly::panel::AddEntry(AspectRatio, entry);
        for (const char* entry : kVolumeEntries)
            Audio_Volume.addItem(QCoreApplication::translate("TForm_seting", entry));
    }

    // The buttons stand in a row that ends at the dialog's right margin; a
    // translated caption wider than the design's buttons widens its own
    // ("Speichern unter"), the English captions fit and keep the design.
    Button_SaveAs.setGeometry(191, 291, 66, 26);
    Button_Default.setGeometry(263, 291, 66, 26);
    Button_OK.setGeometry(335, 291, 66, 26);
    Button_Cancel.setGeometry(407, 291, 66, 26);
    tessaly::widgets::MakeRoomForCaptions(
        { &Button_Cancel, &Button_OK, &Button_Default, &Button_SaveAs }, tessaly::widgets::RowEnd::Right);
    connect(&Button_SaveAs, &QPushButton::clicked, this, &TForm_seting::Button_SaveAsClick);
    connect(&Button_Default, &QPushButton::clicked, this, &TForm_seting::Button_DefaultClick);
    connect(&Button_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(&Button_Cancel, &QPushButton::clicked, this, &TForm_seting::Button_CancelClick);
}

TForm_seting::~TForm_seting() = default;

int TForm_seting::Open()
{
    // The records are copied by value, because the tasks themselves change while the dialog is
    // open.
    openingTasks_.clear();
    if (hooks_.selectedTasks)
        for (const TTree* task : hooks_.selectedTasks())
            openingTasks_.push_back(*task);
    // One panel index per table row, in table order; reject reads them back by the same row
    // number.
    openingEntries_.clear();
    for (const DialogBox& place : kDialogBoxes)
        openingEntries_.push_back(panel_.Box(place.panelBox).currentIndex());
    CopyPanelBoxes();
    // With no canSaveAs hook the button stays disabled.
    Button_SaveAs.setEnabled(hooks_.canSaveAs && hooks_.canSaveAs());
    return exec();
}

void TForm_seting::CopyPanelBoxes()
{
    for (const DialogBox& place : kDialogBoxes) {
        QComboBox& box = this->*place.box;
        const QComboBox& shown = panel_.Box(place.panelBox);
        if (place.entries == Entries::Panel) {
            tessaly::panel::CopyEntries(shown, box);
        } else {
            const QSignalBlocker quiet(box);
            box.setCurrentIndex(shown.currentIndex());
        }
    }
}

void TForm_seting::BoxChange(std::size_t row)
{
    const DialogBox& place = kDialogBoxes[row];
    QComboBox& box = this->*place.box;
    QComboBox& shown = panel_.Box(place.panelBox);
    // A box the panel already shows the same way needs nothing: this is
    // how the panel's change handler mirroring into a twin comes back.
    if (box.currentIndex() == shown.currentIndex() || box.currentIndex() < 0)
        return;
    // The panel's box is not set here for a twin; the hook is told which box changed and takes it
    // from there. For another box, say the panel at entry 2 and the dialog now at 0, the panel's
    // box is set to 0 below.
    if (place.twin) {
        if (hooks_.twinChanged)
            hooks_.twinChanged(place.panelBox);
        return;
    }
    // The panel's box raises its own change, which writes the tasks.
    shown.setCurrentIndex(box.currentIndex());
}

void TForm_seting::ShowFirstTask()
{
    const std::vector<TTree*> tasks = hooks_.selectedTasks ? hooks_.selectedTasks() : std::vector<TTree*> {};
    if (tasks.empty())
        return;
    // The first selected task stands for the whole selection in the panel. A profile index outside
    // the catalog leaves the panel as it is.
    const TTree& first = *tasks.front();
    if (first.ProfileIndex < 0 || first.ProfileIndex >= static_cast<int>(catalog_.size()))
        return;
    // The hold lives until the function returns and so spans the whole of Show().
    const tessaly::HeldFlag::Hold filling = panelUpdating_.Set();
    panel_.Show(tessaly::panel::FillFor(
        catalog_[static_cast<std::size_t>(first.ProfileIndex)], first, tessaly::panel::ResolutionShown::TaskSize));
}

void TForm_seting::Button_DefaultClick()
{
    const std::vector<TTree*> tasks = hooks_.selectedTasks ? hooks_.selectedTasks() : std::vector<TTree*> {};
    if (tasks.empty())
        return;
    TTree& first = *tasks.front();
    if (first.ProfileIndex < 0 || first.ProfileIndex >= static_cast<int>(catalog_.size()))
        return;
    // Only the first task's record is rewritten directly, and it must happen before ShowFirstTask,
    // which reads that record to fill the panel.
    tessaly::panel::ApplyProfile(first, catalog_[static_cast<std::size_t>(first.ProfileIndex)], first.ProfileIndex);
    ShowFirstTask();
    {
        // ShowFirstTask's own hold has ended, so a new one covers these two boxes. Entry 0 of the
        // volume list is "Keep original volume".
        const tessaly::HeldFlag::Hold filling = panelUpdating_.Set();
        panel_.AspectRatio.setCurrentIndex(0);
        panel_.Audio_Volume.setCurrentIndex(0);
    }
    // Copied only after the panel has its final entries, or the dialog would show the old aspect
    // ratio and volume.
    CopyPanelBoxes();
    if (hooks_.tasksChanged)
        hooks_.tasksChanged();
    // The boxes now show the profile's values; as changes of the boxes they
    // reach every selected task, the size and the bit rates included.
    if (hooks_.twinChanged)
        for (const PanelBox own : { PanelBox::Resolution, PanelBox::VideoBitRate, PanelBox::AudioBitRate })
            hooks_.twinChanged(own);
}

void TForm_seting::Button_CancelClick()
{
    // Goes through the override below, so the button, Esc and the close button share one way back.
    reject();
}

void TForm_seting::reject()
{
    const std::vector<TTree*> tasks = hooks_.selectedTasks ? hooks_.selectedTasks() : std::vector<TTree*> {};
    // Records are matched by position alone, so the hook has to return the same tasks in the same
    // order as at opening. If the count differs, say 3 then and 2 now, nothing is put back and the
    // dialog just closes.
    if (tasks.size() == openingTasks_.size()) {
        for (std::size_t i = 0; i < tasks.size(); ++i)
            *tasks[i] = openingTasks_[i];
        {
            // The profile is the same, and so are the boxes' entries.
            const tessaly::HeldFlag::Hold filling = panelUpdating_.Set();
            // Restores the panel's entries without choosing anything anew: row 4 of the table gets
            // openingEntries_[4], the index Open read from that same box.
            for (std::size_t row = 0; row < std::size(kDialogBoxes); ++row)
                panel_.Box(kDialogBoxes[row].panelBox).setCurrentIndex(openingEntries_[row]);
        }
        CopyPanelBoxes();
        if (hooks_.tasksChanged)
            hooks_.tasksChanged();
    }
    QDialog::reject();
}

void TForm_seting::Button_SaveAsClick()
{
    if (hooks_.saveAs)
        hooks_.saveAs();
}
