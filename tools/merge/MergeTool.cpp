/*
 * Runs one use of the merge tool step by step and stops at the first step that fails, refuses or
 * is cancelled, before a task row has been changed.
 */
#include "MergeTool.h"

#include <QCoreApplication>

#include "TForm_Merge.h"

namespace tessaly::merge {

QString MergingFailedText()
{
    return QCoreApplication::translate("MergeTool",
        "Merging failed!\rIf you have open the temp videos in \"Merge\" folder by other programs, "
        "please close it and try again.");
}

void button_mergeClick(MergeToolDoors& doors)
{
    if (!doors.clearMergeFolder()) {
        doors.warn(MergingFailedText());
        return;
    }
    doors.rebuild.list.Selection().clearSelection();
    const MergeOpening opening = CollectMergeLists(doors.rebuild.list.Model());
    if (opening.refused)
        return;
    TaskIdSource& ids = doors.rebuild.taskIds;
    doors.window.Load(opening.lists, [&ids] { return ids.Next(); });
    // Only the OK button ends the window with 1; Cancel gives 2.
    if (doors.window.exec() != 1)
        return;
    RebuildTaskList(opening, doors.window.Lists(), doors.rebuild);
}

} // namespace tessaly::merge
