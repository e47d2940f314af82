#pragma once
// The task list's own commands and handlers over its rows and selection:
// removing, clearing, selecting and checking, the marker rows' check boxes,
// the focus rule for value rows and the enabling rules. Needs no view; the
// main window gives it hooks for what lies outside the list (the preview,
// the settings panel, the controls it enables).

#include "TaskListModel.h"
#include "TaskListRules.h"

#include <QItemSelectionModel>

#include <functional>
#include <vector>

namespace tessaly::tasklist {

struct TaskListHooks {
    // Enables or disables controls of the main window.
    std::function<void(const EnablingSteps&)> applyEnabling;
    // Stops the preview player, waiting for it when asked.
    std::function<void(bool wait)> stopPreview;
    // Empties the preview: no file, position slider and played bar back to
    // the start, player controls disabled.
    std::function<void()> resetPreview;
    // Sets the preview's two time labels.
    std::function<void(const QString& text)> setTimeLabels;
    // Shows the start picture over the empty list.
    std::function<void()> showStartPicture;
    // Empties the output settings panel (after the last row went).
    std::function<void()> clearPanel;
    // While the progress window shows, the enabling rules are left alone.
    std::function<bool()> progressShowing;
    // A tool's settings left the task (its marker row was removed): its
    // estimated size is made anew.
    std::function<void(TTree& task)> refreshEstimate;
};

class TaskList : public QObject {
    Q_OBJECT

public:
    explicit TaskList(QObject* parent = nullptr);

    TaskListModel& Model() { return model_; }
    QItemSelectionModel& Selection() { return selection_; }
    void SetHooks(TaskListHooks hooks) { hooks_ = std::move(hooks); }

    // Selected rows (column 0) in tree order.
    QModelIndexList SelectedInTreeOrder() const;
    // The first selected row in tree order, invalid when none.
    QModelIndex FirstSelected() const;
    // The tasks the panel acts on: the first selected row's task, then the
    // selected top-level rows after it in list order.
    QModelIndexList SelectedTasks() const;
    // Selects only this row and makes it the focused one.
    void SelectOnly(const QModelIndex& row);
    // The facts the enabling rules look at.
    TaskListFacts Facts() const;
    // Checked top-level rows in list order.
    QModelIndexList CheckedTasks() const;

    void Tree1Checked(const QModelIndex& row, bool checked);
    // Whether the focus may move to this row: value rows refuse it.
    bool Tree1FocusChanging(const QModelIndex& newRow) const;
    void Tree1Click();
    // The context menu's enabling when opened over row (invalid: over no row).
    EnablingSteps Tree1GetPopupMenu(const QModelIndex& row) const;
    void Tree1AfterPaint();

    void LumoButton_removeClick();
    void Clear1Click();
    // isShown tells whether a row is visible (its ancestors expanded); all
    // rows count as shown without a view.
    void SelectAll1Click(const std::function<bool(const QModelIndex&)>& isShown = {});
    void CheckAll1Click();
    void UncheckAll1Click();

private:
    // Whether removing the selected merge sources leaves every group with two.
    bool MergeGroupsKeepTwoSources(const QModelIndexList& selected) const;
    void SetAllChecked(bool checked);
    void Apply(const EnablingSteps& steps);

    TaskListModel model_;
    QItemSelectionModel selection_ { &model_ };
    TaskListHooks hooks_;
};

} // namespace tessaly::tasklist
