#include "OutputSettings.h"

namespace tessaly::panel {

OutputSettings::OutputSettings(
    tasklist::TaskList& list, OutputSettingsPanel& panel, std::vector<TFormat>& profileCatalog, bool& panelUpdating)
    : list_(list)
    , panel_(panel)
    , catalog_(profileCatalog)
    , panelUpdating_(panelUpdating)
{
    connect(&panel_, &OutputSettingsPanel::boxChanged, this, &OutputSettings::Video_sizeChange);
    connect(&panel_, &OutputSettingsPanel::vbrClicked, this, &OutputSettings::VBR_CHECKClick);
    connect(&list_.Selection(), &QItemSelectionModel::selectionChanged, this, [this] {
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

void OutputSettings::ShowProfile(int profileIndex)
{
    panelUpdating_ = true;
    if (profileIndex < 0 || profileIndex >= static_cast<int>(catalog_.size()))
        return;
    TFormat& profile = catalog_[profileIndex];
    for (const QModelIndex& task : list_.SelectedTasks()) {
        TTree& record = list_.Model().Record(task);
        if (!ApplyProfile(record, profile, profileIndex))
            continue;
        list_.Model().RecordChanged(task);
        panel_.Show(FillFor(profile, record, ResolutionShown::ProfileSize));
    }
    if (hooks_.enableAdvanced)
        hooks_.enableAdvanced(true);
}

void OutputSettings::Tree1Change(const QModelIndex& node)
{
    if (panelUpdating_)
        return;
    const qsizetype selected = list_.Selection().selectedRows().size();
    if (!node.isValid() && selected == 0) {
        panel_.ClearProfileBoxes();
        if (hooks_.enableAdvanced)
            hooks_.enableAdvanced(false);
        return;
    }
    if (!node.isValid() || selected > 1)
        return;

    panelUpdating_ = true;
    const QModelIndex task = tasklist::TaskListModel::TopLevelOf(node);
    if (hooks_.previewTask && !hooks_.previewTask(task)) {
        panelUpdating_ = false;
        return;
    }
    const TTree& record = list_.Model().Record(task);
    if (record.ProfileIndex < 0 || record.ProfileIndex >= static_cast<int>(catalog_.size())) {
        panel_.ClearProfileBoxes();
        if (hooks_.enableAdvanced)
            hooks_.enableAdvanced(false);
    } else {
        if (hooks_.enableAdvanced)
            hooks_.enableAdvanced(true);
        panel_.Show(FillFor(catalog_[record.ProfileIndex], record, ResolutionShown::TaskSize));
        if (hooks_.showProfileInBar)
            hooks_.showProfileInBar(record.ProfileIndex);
    }
    panelUpdating_ = false;
}

void OutputSettings::MirrorIndex(QComboBox* from, QComboBox* to)
{
    // Selecting the entry a box already shows raises no change, which ends
    // the back-and-forth between a box and its twin.
    if (from && to && to->currentIndex() != from->currentIndex())
        to->setCurrentIndex(from->currentIndex());
}

void OutputSettings::Video_sizeChange(const QString& sender)
{
    if (panelUpdating_ || !list_.Selection().hasSelection())
        return;
    if (sender == QLatin1String("Video_size1"))
        MirrorIndex(Video_size1_, &panel_.Video_size);
    else if (sender == QLatin1String("video_quality1"))
        MirrorIndex(video_quality1_, &panel_.video_quality);
    else if (sender == QLatin1String("audio_quality1"))
        MirrorIndex(audio_quality1_, &panel_.audio_quality);

    const ChangedBox changed = ChangedBoxOf(sender.toStdString());
    const PanelTexts texts = panel_.Texts();
    for (const QModelIndex& task : list_.SelectedTasks()) {
        WriteBoxes(list_.Model().Record(task), texts, changed);
        list_.Model().RecordChanged(task);
    }

    if (changed == ChangedBox::Resolution)
        MirrorIndex(&panel_.Video_size, Video_size1_);
    else if (changed == ChangedBox::VideoBitRate)
        MirrorIndex(&panel_.video_quality, video_quality1_);
    else if (changed == ChangedBox::AudioBitRate)
        MirrorIndex(&panel_.audio_quality, audio_quality1_);
}

void OutputSettings::VBR_CHECKClick()
{
    panel_.Vbr_value.setVisible(panel_.VBR_CHECK.isChecked());
    panel_.Vbr_value.raise();
    Video_sizeChange(QStringLiteral("TForm1"));
}

void OutputSettings::FormActivate()
{
    panel_.VBR_CHECK.setToolTip(OutputSettingsPanel::VbrHint());
}

void OutputSettings::ClearPanel()
{
    panelUpdating_ = true;
    panel_.ClearProfileBoxes();
    if (hooks_.enableAdvanced)
        hooks_.enableAdvanced(false);
    panelUpdating_ = false;
}

} // namespace tessaly::panel
