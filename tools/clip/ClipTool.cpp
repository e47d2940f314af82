/*
 * Runs one clip edit from start to finish: it finds the task, stops the preview, lets the window
 * change the record, then turns the accepted range into the size text and the rows.
 */
#include "ClipTool.h"

#include "ClipRange.h"
#include "TForm_clip.h"
#include "ToolRows.h"

namespace tessaly::clip {

void button_clipClick(tasklist::TaskList& list, TForm_clip& window, const std::function<void()>& stopPreview)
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
    // A range of 0 to 0, as an untouched source of unknown length gives, means no clip.
    if (record.ClipStart == 0 && record.ClipEnd == 0) {
        model.RecordChanged(task);
        return;
    }
    record.ClipOn = true;
    record.EstimatedSizeText = ClipSizeText(record);
    const std::array<std::string, 3> texts = ClipRowTexts({ record.ClipStart, record.ClipEnd });
    tools::ShowToolRows(list, task, RowKind::ClipMarker, { texts.begin(), texts.end() });
    model.RecordChanged(task);
}

} // namespace tessaly::clip
