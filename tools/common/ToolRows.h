#pragma once
// The task list as the tools see it: the task a tool edits, and the rows it
// leaves under that task, its marker row ("Clip", "Crop", "Effect") with a
// check box and one value row per text below it.

#include "TaskList.h"

#include <string>
#include <vector>

namespace tessaly::tools {

// The task of the first selected row; invalid when nothing is selected or
// that task is a merge group, which the clip and crop tools leave alone.
QModelIndex SingleSourceTaskToEdit(tasklist::TaskList& list);

// Puts the task's marker row of that kind with its value rows in place of
// any earlier one, and selects it; the view expands a row that gains
// children. A merge group's source rows are never taken for a marker, even
// when a file bears the marker's caption as its name.
void ShowToolRows(
    tasklist::TaskList& list, const QModelIndex& task, RowKind marker, const std::vector<std::string>& values);

} // namespace tessaly::tools
