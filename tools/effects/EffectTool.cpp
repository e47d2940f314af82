/*
 * Runs one effects edit from the click to the rows in the task list. The clip is opened before the
 * selection is looked at, so the later ways out close it: directly when no row is selected,
 * otherwise through TForm_effect::done. State, EffectOn and the rows change only after EditTask
 * returns true.
 */
#include "EffectTool.h"

#include <QCoreApplication>

#include "EffectTabs.h"
#include "TForm_effect.h"
#include "ToolRows.h"

namespace tessaly::effect {

namespace {

// The file the window plays for a task: its source, or a merge group's
// first source.
std::string PlayedSource(const tasklist::TaskListModel& model, const QModelIndex& task)
{
    const TTree& record = model.Record(task);
    if (!record.IsMerge)
        return record.SourcePath;
    // A group's parts are its child rows, and the first must stay at row 0 for this lookup. An
    // empty group gives an empty path.
    return model.rowCount(task) > 0 ? model.Record(model.index(0, 0, task)).SourcePath : std::string();
}

} // namespace

void button_effectClick(const EffectToolDoors& doors)
{
    if (!doors.overlayProbe.ProbeOpen(doors.oldFilmClip.string())) {
        if (doors.warn)
            doors.warn(QCoreApplication::translate("EffectTool", "Can not find required files, please reinstall!"));
        return;
    }
    const QModelIndex first = doors.list.FirstSelected();
    if (!first.isValid()) {
        doors.overlayProbe.ProbeClose();
        return;
    }
    tasklist::TaskListModel& model = doors.list.Model();
    // The selected row may be a part or an effect row, so the edit climbs to its task.
    const QModelIndex task = tasklist::TaskListModel::TopLevelOf(first);
    if (doors.stopPreview)
        doors.stopPreview();
    TTree& record = model.Record(task);
    if (!doors.window.EditTask(record, PlayedSource(model, task)))
        return;
    record.State = TaskState::Ready;
    record.EffectOn = true;
    tools::ShowToolRows(doors.list, task, RowKind::EffectMarker, EffectRowTexts(record));
    model.RecordChanged(task);
}

} // namespace tessaly::effect
