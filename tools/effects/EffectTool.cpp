#include "EffectTool.h"

#include "EffectTabs.h"
#include "TForm_effect.h"

namespace tessaly::effect {

namespace {

constexpr const char* kEffectCaption = "Effect";

TTree RowRecord(const std::string& caption)
{
    TTree record;
    record.Caption = caption;
    return record;
}

// The file the window plays for a task: its source, or a merge group's
// first source.
std::string PlayedSource(const tasklist::TaskListModel& model, const QModelIndex& task)
{
    const TTree& record = model.Record(task);
    if (!record.IsMerge)
        return record.SourcePath;
    return model.rowCount(task) > 0 ? model.Record(model.index(0, 0, task)).SourcePath : std::string();
}

// Puts the task's "Effect" row, with its values, in place of any earlier one
// and selects it.
void ShowEffectRows(tasklist::TaskList& list, const QModelIndex& task)
{
    tasklist::TaskListModel& model = list.Model();
    QModelIndexList earlier;
    for (int row = 0; row < model.rowCount(task); ++row) {
        const QModelIndex child = model.index(row, 0, task);
        if (model.Record(child).Caption == kEffectCaption && model.Record(child).SourcePath.empty())
            earlier << child;
    }
    model.RemoveRows(earlier);
    const QModelIndex marker = model.AddChild(task, RowRecord(kEffectCaption), true, true);
    list.SelectOnly(marker);
    for (const std::string& text : EffectRowTexts(model.Record(task)))
        model.AddChild(marker, RowRecord(text), false);
}

} // namespace

void button_effectClick(const EffectToolDoors& doors)
{
    if (!doors.overlayProbe.ProbeOpen(doors.oldFilmClip.string())) {
        if (doors.warn)
            doors.warn(QStringLiteral("Can not find required files, please reinstall!"));
        return;
    }
    const QModelIndex first = doors.list.FirstSelected();
    if (!first.isValid()) {
        doors.overlayProbe.ProbeClose();
        return;
    }
    tasklist::TaskListModel& model = doors.list.Model();
    const QModelIndex task = tasklist::TaskListModel::TopLevelOf(first);
    if (doors.stopPreview)
        doors.stopPreview();
    TTree& record = model.Record(task);
    if (!doors.window.EditTask(record, PlayedSource(model, task)))
        return;
    record.StateText = "Ready";
    record.EffectOn = true;
    ShowEffectRows(doors.list, task);
    model.RecordChanged(task);
}

} // namespace tessaly::effect
