/*
 * Runs the crop window for one task and, after an accepted crop, marks the record, rebuilds its
 * rows and reports the change.
 */
#include "CropTool.h"

#include "CropGeometry.h"
#include "TForm_crop.h"
#include "ToolRows.h"

namespace tessaly::crop {

void Button_CropClick(tasklist::TaskList& list, TForm_crop& window, const std::function<void()>& stopPreview)
{
    const QModelIndex task = tools::SingleSourceTaskToEdit(list);
    if (!task.isValid())
        return;
    tasklist::TaskListModel& model = list.Model();
    TTree& record = model.Record(task);
    if (stopPreview)
        stopPreview();
    if (!window.EditTask(record))
        return;
    if (window.edit_x.value() <= 0 || window.edit_y.value() <= 0)
        return;
    record.CropOn = true;
    // EditTask has filled CropEdge by now; made earlier, the rows would show the previous crop.
    tools::ShowToolRows(list, task, RowKind::CropMarker, CropRowTexts(record.CropEdge));
    model.RecordChanged(task);
}

} // namespace tessaly::crop
