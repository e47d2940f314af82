/*
 * Finds the task a tool may edit and rebuilds the tool's rows under it. Old markers with the
 * caption are removed before the new marker is added, selected and given its values, so repeated
 * calls do not pile up rows.
 */
#include "ToolRows.h"

namespace tessaly::tools {

namespace {

TTree RowRecord(const std::string& caption)
{
    TTree record;
    record.Caption = caption;
    return record;
}

} // namespace

QModelIndex SingleSourceTaskToEdit(tasklist::TaskList& list)
{
    const QModelIndex first = list.FirstSelected();
    if (!first.isValid())
        return {};
    const QModelIndex task = tasklist::TaskListModel::TopLevelOf(first);
    return list.Model().Record(task).IsMerge ? QModelIndex() : task;
}

void ShowToolRows(tasklist::TaskList& list, const QModelIndex& task, const std::string& caption,
    const std::vector<std::string>& values)
{
    tasklist::TaskListModel& model = list.Model();
    QModelIndexList earlier;
    for (int row = 0; row < model.rowCount(task); ++row) {
        const QModelIndex child = model.index(row, 0, task);
        const TTree& record = model.Record(child);
        if (record.Caption == caption && record.SourcePath.empty())
            earlier << child;
    }
    // The rows are gathered first and removed together, because removing inside the loop would
    // shift the row numbers still to be visited.
    model.RemoveRows(earlier);
    const QModelIndex marker = model.AddChild(task, RowRecord(caption), true, true);
    list.SelectOnly(marker);
    for (const std::string& text : values)
        model.AddChild(marker, RowRecord(text), false);
}

} // namespace tessaly::tools
