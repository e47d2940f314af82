/*
 * Picks the task a tool may edit and swaps in fresh marker and value rows beneath it, so running a
 * tool again replaces its earlier rows instead of adding to them.
 */
#include "ToolRows.h"

#include "RowRecords.h"

namespace tessaly::tools {

QModelIndex SingleSourceTaskToEdit(tasklist::TaskList& list)
{
    const QModelIndex first = list.FirstSelected();
    if (!first.isValid())
        return {};
    const QModelIndex task = tasklist::TaskListModel::TopLevelOf(first);
    return list.Model().Record(task).IsMerge ? QModelIndex() : task;
}

void ShowToolRows(
    tasklist::TaskList& list, const QModelIndex& task, RowKind marker, const std::vector<std::string>& values)
{
    tasklist::TaskListModel& model = list.Model();
    // Gathered first and removed together, since removing inside the loop would shift the rows
    // still to be visited.
    QModelIndexList earlier;
    for (int row = 0; row < model.rowCount(task); ++row) {
        const QModelIndex child = model.index(row, 0, task);
        if (model.Record(child).Kind == marker)
            earlier << child;
    }
    model.RemoveRows(earlier);
    const QModelIndex markerRow = model.AddChild(task, MarkerRecord(marker), true, true);
    list.SelectOnly(markerRow);
    for (const std::string& text : values)
        model.AddChild(markerRow, ValueRecord(text), false);
}

} // namespace tessaly::tools
