/*
 * Carries out the task list's commands on model_ and selection_ and reaches the rest of the window
 * through hooks_, where an unset hook is skipped. The constructor wires row, check and selection
 * changes to Tree1AfterPaint, which gathers Facts and passes the resulting enabling steps to
 * Apply. Removing and clearing set off those signals as well, so they apply their own steps at the
 * very end, where these have the last word.
 */
#include "TaskList.h"

#include "tessaly/common/TimeText.h"

#include <algorithm>
#include <map>

namespace tessaly::tasklist {

namespace {

// The task's switch that a marker row stands for.
bool* MarkerSwitch(TTree& task, RowKind marker)
{
    switch (marker) {
    case RowKind::EffectMarker:
        return &task.EffectOn;
    case RowKind::ClipMarker:
        return &task.ClipOn;
    case RowKind::CropMarker:
        return &task.CropOn;
    // Callers read nullptr as "not a marker row" and leave the task alone.
    default:
        return nullptr;
    }
}

} // namespace

TaskList::TaskList(QObject* parent)
    : QObject(parent)
{
    const auto afterChange = [this] { Tree1AfterPaint(); };
    connect(&model_, &QAbstractItemModel::rowsInserted, this, afterChange);
    connect(&model_, &QAbstractItemModel::rowsRemoved, this, afterChange);
    connect(&model_, &QAbstractItemModel::modelReset, this, afterChange);
    // The model emits this for clicks and for SetChecked alike, but only when the state really
    // changes.
    connect(&model_, &TaskListModel::checkChanged, this, [this](const QModelIndex& row, bool checked) {
        Tree1Checked(row, checked);
        Tree1AfterPaint();
    });
    connect(&selection_, &QItemSelectionModel::selectionChanged, this, afterChange);
}

QModelIndexList TaskList::SelectedInTreeOrder() const
{
    QModelIndexList rows;
    // selectedRows() promises no tree order, so it serves only as a count that ends the walk once
    // all selected rows are found.
    const int selected = static_cast<int>(selection_.selectedRows().size());
    for (QModelIndex row = model_.TopLevel(0); row.isValid() && rows.size() < selected;
         row = model_.NextInTreeOrder(row)) {
        if (selection_.isSelected(row))
            rows << row;
    }
    return rows;
}

QModelIndex TaskList::FirstSelected() const
{
    if (!selection_.hasSelection())
        return {};
    for (QModelIndex row = model_.TopLevel(0); row.isValid(); row = model_.NextInTreeOrder(row)) {
        if (selection_.isSelected(row))
            return row;
    }
    return {};
}

QModelIndexList TaskList::SelectedTasks() const
{
    // The first selected row's task, then every selected task in tree order.
    // A step-per-selected-row walk would stop early when marker rows are
    // selected too and miss tasks further down.
    QModelIndexList tasks;
    const QModelIndex first = FirstSelected();
    if (!first.isValid())
        return tasks;
    // The first selected row may lie below its task, which then counts without being selected
    // itself. Later tasks count only when their own row is selected: with a marker of task 0, task
    // 2 and a marker of task 3 selected, the result is tasks 0 and 2.
    tasks << TaskListModel::TopLevelOf(first);
    for (int row = tasks.front().row() + 1; row < model_.TopLevelCount(); ++row) {
        if (selection_.isSelected(model_.TopLevel(row)))
            tasks << model_.TopLevel(row);
    }
    return tasks;
}

void TaskList::SelectOnly(const QModelIndex& row)
{
    selection_.setCurrentIndex(row.siblingAtColumn(0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

TaskListFacts TaskList::Facts() const
{
    TaskListFacts facts;
    facts.topLevelCount = model_.TopLevelCount();
    facts.selectedCount = static_cast<int>(selection_.selectedRows().size());
    for (int row = 0; row < facts.topLevelCount && !facts.anyTaskChecked; ++row)
        facts.anyTaskChecked = model_.IsChecked(model_.TopLevel(row));
    // A selected marker or value row answers with the facts of its task. With nothing selected
    // both facts keep their defaults.
    if (const QModelIndex first = FirstSelected(); first.isValid()) {
        const TTree& task = model_.Record(TaskListModel::TopLevelOf(first));
        facts.firstHasVideo = task.HasVideo;
        facts.firstIsMerge = task.IsMerge;
    }
    return facts;
}

QModelIndexList TaskList::CheckedTasks() const
{
    QModelIndexList tasks;
    for (int row = 0; row < model_.TopLevelCount(); ++row) {
        if (model_.IsChecked(model_.TopLevel(row)))
            tasks << model_.TopLevel(row);
    }
    return tasks;
}

void TaskList::Tree1Checked(const QModelIndex& row, bool checked)
{
    const QModelIndex task = TaskListModel::TopLevelOf(row);
    // The switch is in the top-level task's record, not in the marker's, so it is the task's row
    // that is reported as changed.
    if (bool* toolOn = MarkerSwitch(model_.Record(task), model_.Record(row).Kind)) {
        *toolOn = checked;
        model_.RecordChanged(task);
    }
}

bool TaskList::Tree1FocusChanging(const QModelIndex& newRow) const
{
    // Tasks are at level 0, markers and merge sources at level 1, value rows below them.
    return TaskListModel::Level(newRow) <= 1;
}

void TaskList::Tree1Click()
{
    Apply(EnablingOnClick(Facts()));
}

EnablingSteps TaskList::Tree1GetPopupMenu(const QModelIndex& row) const
{
    PopupFacts facts;
    // Over empty space or an unselected row the other facts keep their defaults.
    facts.overSelectedRow = row.isValid() && selection_.isSelected(row.siblingAtColumn(0));
    if (facts.overSelectedRow) {
        const TTree& task = model_.Record(TaskListModel::TopLevelOf(row));
        facts.isMerge = task.IsMerge;
        facts.hasVideo = task.HasVideo;
    }
    return EnablingOfPopup(facts);
}

void TaskList::Tree1AfterPaint()
{
    // Returns before the preview is touched too, so selection changes during a conversion do not
    // reset it.
    if (hooks_.progressShowing && hooks_.progressShowing())
        return;
    const TaskListFacts facts = Facts();
    if (facts.selectedCount == 0) {
        if (hooks_.stopPreview)
            hooks_.stopPreview(false);
        if (hooks_.resetPreview)
            hooks_.resetPreview();
    }
    Apply(EnablingAfterChange(facts));
}

// Counts the leaving sources of each group, then compares them with what the group holds: of three
// sources, removing two leaves 3 - 2 = 1 and gives false, removing one leaves 2 and passes. A
// single group falling short is enough to refuse the whole removal.
bool TaskList::MergeGroupsKeepTwoSources(const QModelIndexList& selected) const
{
    std::map<QPersistentModelIndex, int> leavingByGroup;
    for (const QModelIndex& row : selected) {
        if (TaskListModel::Level(row) != 1 || model_.Record(row).Kind != RowKind::Source)
            continue;
        // A group removed as a whole takes its sources with it.
        if (!selection_.isSelected(row.parent()))
            ++leavingByGroup[row.parent()];
    }
    for (const auto& [group, leaving] : leavingByGroup) {
        // Count the sources only: the group's effects hang below them too.
        int sources = 0;
        for (int row = 0; row < model_.rowCount(group); ++row) {
            if (model_.Record(model_.index(row, 0, group)).Kind == RowKind::Source)
                ++sources;
        }
        if (sources - leaving < 2)
            return false;
    }
    return true;
}

void TaskList::LumoButton_removeClick()
{
    const QModelIndex first = FirstSelected();
    if (!first.isValid())
        return;
    const QModelIndex firstTask = TaskListModel::TopLevelOf(first);
    model_.Record(firstTask).State = TaskState::Ready;
    model_.RecordChanged(firstTask);

    // Value rows go only with their marker.
    const QModelIndexList selected = selection_.selectedRows();
    // Walks a copy, because each deselection changes the selection itself.
    for (const QModelIndex& row : selected) {
        if (TaskListModel::Level(row) >= 2)
            selection_.select(row, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    }
    if (!MergeGroupsKeepTwoSources(selection_.selectedRows()))
        return;
    // The switches go off while the marker rows still exist, since their kind tells which switch
    // is meant. Merge sources have none and pass through unchanged.
    for (const QModelIndex& row : selection_.selectedRows()) {
        if (TaskListModel::Level(row) != 1)
            continue;
        const QModelIndex task = row.parent();
        if (bool* toolOn = MarkerSwitch(model_.Record(task), model_.Record(row).Kind)) {
            *toolOn = false;
            if (hooks_.refreshEstimate)
                hooks_.refreshEstimate(model_.Record(task));
            model_.RecordChanged(task);
        }
    }

    if (hooks_.stopPreview)
        hooks_.stopPreview(false);
    // Empty when only value rows were selected, as these were deselected above.
    if (const QModelIndexList doomed = selection_.selectedRows(); !doomed.isEmpty())
        model_.RemoveRows(doomed);

    // The last task rather than the very last row: a value row could not
    // take the focus.
    if (model_.TopLevelCount() > 0)
        SelectOnly(model_.TopLevel(model_.TopLevelCount() - 1));
    if (hooks_.setTimeLabels)
        hooks_.setTimeLabels(QString::fromStdString(FormatTimeText(0)));

    // Read after the new selection is made, so a count of 0 means that the list is empty.
    const TaskListFacts facts = Facts();
    if (facts.selectedCount == 0 && hooks_.clearPanel)
        hooks_.clearPanel();
    Apply(EnablingAfterRemove(facts));
}

void TaskList::Clear1Click()
{
    model_.Clear();
    // Waits for the player to stop, which removing rows does not.
    if (hooks_.stopPreview)
        hooks_.stopPreview(true);
    if (hooks_.resetPreview)
        hooks_.resetPreview();
    if (hooks_.showStartPicture)
        hooks_.showStartPicture();
    // Nothing of the removed tasks stays on show: the time labels and the
    // settings panel go empty as after removing the last row.
    if (hooks_.setTimeLabels)
        hooks_.setTimeLabels(QString::fromStdString(FormatTimeText(0)));
    if (hooks_.clearPanel)
        hooks_.clearPanel();
    Apply(EnablingAfterRemove(Facts()));
}

void TaskList::SelectAll1Click(const std::function<bool(const QModelIndex&)>& isShown)
{
    // Collected first and applied in one go, so selectionChanged and the enabling rules behind it
    // run once instead of once per row. Rows selected before stay selected.
    QItemSelection all;
    for (QModelIndex row = model_.TopLevel(0); row.isValid(); row = model_.NextInTreeOrder(row)) {
        if (!isShown || isShown(row))
            all.select(row, row);
    }
    selection_.select(all, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TaskList::CheckAll1Click()
{
    SetAllChecked(true);
}

void TaskList::UncheckAll1Click()
{
    SetAllChecked(false);
}

void TaskList::SetAllChecked(bool checked)
{
    for (int row = 0; row < model_.TopLevelCount(); ++row)
        model_.SetChecked(model_.TopLevel(row), checked);
    // Needed when no box changed, as the model then emits nothing.
    Tree1AfterPaint();
}

void TaskList::Apply(const EnablingSteps& steps)
{
    if (hooks_.applyEnabling)
        hooks_.applyEnabling(steps);
}

} // namespace tessaly::tasklist
