#include "CropTool.h"

#include "CropGeometry.h"
#include "TForm_crop.h"

namespace tessaly::crop {

namespace {

constexpr const char* kCropCaption = "Crop";

TTree RowRecord(const std::string& caption)
{
    TTree record;
    record.Caption = caption;
    return record;
}

// Puts the task's "Crop" row, with its values, in place of any earlier one
// and selects it.
void ShowCropRows(tasklist::TaskList& list, const QModelIndex& task)
{
    tasklist::TaskListModel& model = list.Model();
    QModelIndexList earlier;
    for (int row = 0; row < model.rowCount(task); ++row) {
        const QModelIndex child = model.index(row, 0, task);
        if (model.Record(child).Caption == kCropCaption)
            earlier << child;
    }
    model.RemoveRows(earlier);
    const QModelIndex marker = model.AddChild(task, RowRecord(kCropCaption), true, true);
    list.SelectOnly(marker);
    for (const std::string& text : CropRowTexts(model.Record(task).CropEdge))
        model.AddChild(marker, RowRecord(text), false);
}

} // namespace

void Button_CropClick(tasklist::TaskList& list, TForm_crop& window, const std::function<void()>& stopPreview)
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
    if (window.edit_x.value() <= 0 || window.edit_y.value() <= 0)
        return;
    record.CropOn = true;
    ShowCropRows(list, task);
    model.RecordChanged(task);
}

} // namespace tessaly::crop
