#pragma once
// Tree1: the task list control on the main window, a tree view over the
// task list's rows and selection. It keeps value rows from taking the focus,
// selects the row under a right click, and passes dropped files on. Its
// columns fit its font: every column but File Name shows its header and usual
// texts in full, and all of them fit across the control.

#include "TaskList.h"

#include <QTreeView>

namespace tessaly::tasklist {

class TaskListView : public QTreeView {
    Q_OBJECT

public:
    // Placed at its designed place on the main window.
    TaskListView(TaskList& list, QWidget* mainWindow);

    // Loads the two picture lists from the program folder (UTF-8 path with a
    // trailing separator).
    void LoadPictures(const std::string& programFolder);

signals:
    // A right click asks for the context menu at this screen point; row is
    // the row under the mouse, invalid over empty space.
    void popupMenuRequested(const QModelIndex& row, const QPoint& screenPoint);
    void clicked();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    void FitColumns();

    TaskList& list_;
};

} // namespace tessaly::tasklist
