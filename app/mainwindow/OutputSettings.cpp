/*
 * Keeps the panel's boxes and the selected tasks' records in step, in both directions. A selection
 * change goes through Tree1Change, which fills the boxes from a record; a box change goes through
 * Video_sizeChange, which writes the choices into the selected records. ShowProfile does both for
 * a newly chosen profile. The shared panelUpdating_ flag is held while the boxes are filled, and
 * both handlers return at once when it is set, so filling them is not taken for a user's change.
 */
#include "OutputSettings.h"

#include "BoxEntries.h"
#include "FitSizeEntry.h"

namespace tessaly::panel {

OutputSettings::OutputSettings(
    tasklist::TaskList& list, OutputSettingsPanel& panel, std::vector<TFormat>& profileCatalog, HeldFlag& panelUpdating)
    : list_(list)
    , panel_(panel)
    , catalog_(profileCatalog)
    , panelUpdating_(panelUpdating)
{
    connect(&panel_, &OutputSettingsPanel::boxChanged, this, [this](PanelBox box) { Video_sizeChange(box); });
    connect(&panel_, &OutputSettingsPanel::vbrClicked, this, &OutputSettings::VBR_CHECKClick);
    connect(&list_.Selection(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Qt's current index can lie on a row that is not selected, for instance after that row
        // was deselected, so the first selected row stands in for it.
        const QModelIndex current = list_.Selection().currentIndex().siblingAtColumn(0);
        Tree1Change(list_.Selection().isSelected(current) ? current : list_.FirstSelected());
    });
    FormActivate();
}

void OutputSettings::SetDialogBoxes(QComboBox* Video_size1, QComboBox* video_quality1, QComboBox* audio_quality1)
{
    Video_size1_ = Video_size1;
    video_quality1_ = video_quality1;
    audio_quality1_ = audio_quality1;
}

int OutputSettings::ShowProfile(int profileIndex)
{
    // An index outside the catalog changes nothing and counts as no task.
    if (profileIndex < 0 || profileIndex >= static_cast<int>(catalog_.size()))
        return 0;
    const HeldFlag::Hold filling = panelUpdating_.Set();
    TFormat& profile = catalog_[profileIndex];
    int took = 0;
    for (const QModelIndex& task : list_.SelectedTasks()) {
        TTree& record = list_.Model().Record(task);
        // A task that refuses the profile is neither counted nor shown: with three selected and
        // one refusing, the result is 2. The boxes end up on the last task that took it.
        if (!ApplyProfile(record, profile, profileIndex))
            continue;
        ++took;
        list_.Model().RecordChanged(task);
        panel_.Show(FillFor(profile, record, ResolutionShown::ProfileSize));
        shownProfile_ = profileIndex;
    }
    if (hooks_.enableAdvanced)
        hooks_.enableAdvanced(true);
    return took;
}

void OutputSettings::Tree1Change(const QModelIndex& node)
{
    if (panelUpdating_.IsSet())
        return;
    const qsizetype selected = list_.Selection().selectedRows().size();
    // No node and no selected row empties the boxes, while several selected rows leave them as
    // they are.
    if (!node.isValid() && selected == 0) {
        ClearShown();
        return;
    }
    if (!node.isValid() || selected > 1)
        return;

    // Held until the function returns, on the early exit too, so it also covers the preview hook.
    const HeldFlag::Hold filling = panelUpdating_.Set();
    if (hooks_.previewTask && !hooks_.previewTask(node))
        return;
    // The hook above gets the selected row itself; the boxes need the record of the top-level task
    // it belongs to.
    const QModelIndex task = tasklist::TaskListModel::TopLevelOf(node);
    const TTree& record = list_.Model().Record(task);
    if (record.ProfileIndex < 0 || record.ProfileIndex >= static_cast<int>(catalog_.size())) {
        ClearShown();
    } else {
        if (hooks_.enableAdvanced)
            hooks_.enableAdvanced(true);
        panel_.Show(FillFor(catalog_[record.ProfileIndex], record, ResolutionShown::TaskSize));
        shownProfile_ = record.ProfileIndex;
        if (hooks_.showProfileInBar)
            hooks_.showProfileInBar(record.ProfileIndex);
    }
}

// Copies the position, not the text, so both boxes must list the same entries in the same order. A
// missing box makes this a no-op.
void OutputSettings::MirrorIndex(QComboBox* from, QComboBox* to)
{
    // Selecting the entry a box already shows raises no change, which ends
    // the back-and-forth between a box and its twin.
    if (from && to && to->currentIndex() != from->currentIndex())
        to->setCurrentIndex(from->currentIndex());
}

// Besides the boxes without a twin, the result is null before SetDialogBoxes and after the
// dialog's boxes are destroyed, since QPointer clears itself.
QComboBox* OutputSettings::TwinOf(PanelBox box) const
{
    switch (box) {
    case PanelBox::Resolution:
        return Video_size1_;
    case PanelBox::VideoBitRate:
        return video_quality1_;
    case PanelBox::AudioBitRate:
        return audio_quality1_;
    default:
        return nullptr;
    }
}

void OutputSettings::Video_sizeChange(PanelBox changed, BoxCopy copy)
{
    if (panelUpdating_.IsSet() || !list_.Selection().hasSelection())
        return;
    QComboBox* box = &panel_.Box(changed);
    QComboBox* twin = TwinOf(changed);
    // The choices below are read from the panel alone, so a change made in the dialog has to reach
    // the panel's box first.
    if (copy == BoxCopy::DialogTwin)
        MirrorIndex(twin, box);
    // This entry is a command, not a bit rate, so it must leave before the choices are written.
    if (changed == PanelBox::VideoBitRate && CurrentValue(*box) == kFitToSizeEntry) {
        AskFitSize();
        return;
    }

    // The size and the bit rates are written only when they are the box
    // that changed, so changing another box keeps each selected task's own.
    PanelChoices choices = panel_.Choices();
    // RowOf names the field that belongs to a box. After a change of AudioBitRate, the resolution
    // and video bit rate are emptied and the audio bit rate stays; after a change of VbrLevel all
    // three are emptied.
    for (const PanelBox own : { PanelBox::Resolution, PanelBox::VideoBitRate, PanelBox::AudioBitRate })
        if (own != changed)
            choices.*RowOf(own).choice = std::nullopt;
    for (const QModelIndex& task : list_.SelectedTasks()) {
        // The boxes offer only what the profile lists; an entry that does
        // not read is a fault of the profile, and the task keeps its value.
        for (const std::string& problem : WriteChoices(list_.Model().Record(task), choices))
            qWarning("%s", problem.c_str());
        list_.Model().RecordChanged(task);
    }
    MirrorIndex(box, twin);
}

void OutputSettings::AskFitSize()
{
    const QModelIndex first = list_.FirstSelected();
    const TFormat* profile = ShownProfile();
    if (!first.isValid() || !profile)
        return;
    // A missing hook counts as a cancel. The first selected task gives the starting size, but the
    // answer goes to every selected task.
    const std::optional<std::int64_t> size
        = hooks_.askFitSize ? hooks_.askFitSize(list_.Model().Record(first).FitSizeBytes) : std::nullopt;
    if (size) {
        PanelChoices choices;
        choices.videoBitRate = FitSizeEntryText(*size);
        for (const QModelIndex& task : list_.SelectedTasks()) {
            WriteChoices(list_.Model().Record(task), choices);
            list_.Model().RecordChanged(task);
        }
    }
    // The box offers the task's size (the new one, or the one it had)
    // before "Fit to size…" again.
    TFormat shown = *profile;
    const BoxFill fill = FillFor(shown, list_.Model().Record(first), ResolutionShown::TaskSize).video_quality;
    // Any change the refill raises stops at the flag test in Video_sizeChange instead of being
    // written to the tasks.
    const HeldFlag::Hold filling = panelUpdating_.Set();
    for (QComboBox* box : { &panel_.video_quality, video_quality1_.data() }) {
        if (!box)
            continue;
        SetEntries(*box, fill.entries, fill.selected);
    }
}

void OutputSettings::VBR_CHECKClick()
{
    // The level box is visible only while VBR is checked. Reporting the click as VbrLevel leaves
    // each task's size and bit rates alone.
    panel_.Vbr_value.setVisible(panel_.VBR_CHECK.isChecked());
    panel_.Vbr_value.raise();
    Video_sizeChange(PanelBox::VbrLevel);
}

void OutputSettings::FormActivate()
{
    panel_.VBR_CHECK.setToolTip(OutputSettingsPanel::VbrHint());
}

void OutputSettings::ClearPanel()
{
    const HeldFlag::Hold clearing = panelUpdating_.Set();
    ClearShown();
}

void OutputSettings::ClearShown()
{
    panel_.ClearProfileBoxes();
    shownProfile_ = -1;
    if (hooks_.enableAdvanced)
        hooks_.enableAdvanced(false);
}

// The sign is tested before the index is used, because -1 converts to a huge unsigned number. The
// pointer leads into the catalog vector and must not be kept across a change that moves its
// elements.
const TFormat* OutputSettings::ShownProfile() const
{
    const auto index = static_cast<std::size_t>(shownProfile_);
    return shownProfile_ >= 0 && index < catalog_.size() ? &catalog_[index] : nullptr;
}

} // namespace tessaly::panel
