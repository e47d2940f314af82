#include "ClipTool.h"

#include "ClipRange.h"
#include "TForm_clip.h"

namespace tessaly::clip {

namespace {

constexpr const char* kClipCaption = "Clip";

TTree RowRecord(const std::string& caption)
{
    TTree record;
    record.Caption = caption;
    return record;
}

// Puts the task's "Clip" row, with its three times, in place of any earlier
// one, and selects it; the view expands a row that gains children.
void ShowClipRows(tasklist::TaskList& list, const QModelIndex& task)
{
    tasklist::TaskListModel& model = list.Model();
    QModelIndexList earlier;
    for (int row = 0; row < model.rowCount(task); ++row) {
        const QModelIndex child = model.index(row, 0, task);
        if (model.Record(child).Caption == kClipCaption)
            earlier << child;
    }
    model.RemoveRows(earlier);
    const QModelIndex marker = model.AddChild(task, RowRecord(kClipCaption), true, true);
    list.SelectOnly(marker);
    const TTree& record = model.Record(task);
    for (const std::string& text : ClipRowTexts({ record.ClipStart, record.ClipEnd }))
        model.AddChild(marker, RowRecord(text), false);
}

} // namespace

void button_clipClick(tasklist::TaskList& list, TForm_clip& window, const std::function<void()>& stopPreview)
{
    const QModelIndex first = list.FirstSelected();
    if (!first.isValid())
        return;
    tasklist::TaskListModel& model = list.Model();
    const QModelIndex task = tasklist::TaskListModel::TopLevelOf(first);
    TTree& record = model.Record(task);
    if (record.IsMerge)
        return;
    if (stopPreview)
        stopPreview();
    if (!window.EditTask(record))
        return;
    if (record.ClipStart == 0 && record.ClipEnd == 0) {
        model.RecordChanged(task);
        return;
    }
    record.ClipOn = true;
    record.EstimatedSizeText = ClipSizeText(record);
    ShowClipRows(list, task);
    model.RecordChanged(task);
}

} // namespace tessaly::clip
