// Tree1 on a window: its place and columns, the focus kept off value rows,
// the right click selecting, and dropped files passed on.

#include "TaskListView.h"
#include "RowRecords.h"

#include <QHeaderView>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace tessaly::tasklist {
namespace {

class TaskListViewTest : public ::testing::Test {
protected:
    // The rows are added before expandAll(), which opens the rows present at that moment. Without
    // it the marker and value rows would be hidden and have no rectangle to click on.
    void SetUp() override
    {
        window.resize(824, 528);
        TTree task;
        task.Caption = "a.avi";
        task.HasVideo = true;
        first = list.Model().AddTask(task);
        const QModelIndex marker = list.Model().AddChild(first, MarkerRecord(RowKind::EffectMarker), true);
        valueRow = list.Model().AddChild(marker, ValueRecord("Brightness = 20"), false);
        task.Caption = "b.avi";
        second = list.Model().AddTask(task);
        window.show();
        view.expandAll();
        view.setFocus();
        list.SelectOnly(first);
    }

    // visualRect() is in viewport coordinates, so the clicks go to view.viewport() and not to the
    // view itself.
    QPoint CentreOf(const QModelIndex& row) { return view.visualRect(row).center(); }

    QWidget window;
    TaskList list;
    // Declared after window and list because it refers to both. Members are destroyed in reverse,
    // so the view leaves its parent before the window goes; otherwise the window would delete a
    // child that is not on the heap.
    TaskListView view { list, &window };
    // Plain indexes are enough here, because the tests only append tasks after these rows and
    // never remove any.
    QModelIndex first, second, valueRow;
};

TEST_F(TaskListViewTest, PlaceAndColumns)
{
    EXPECT_EQ(view.geometry(), QRect(300, 23, 518, 258));
    EXPECT_EQ(view.objectName(), "Tree1");
    EXPECT_EQ(view.model()->headerData(TaskListModel::States, Qt::Horizontal).toString(), "States");
    EXPECT_EQ(view.textElideMode(), Qt::ElideMiddle);
    EXPECT_TRUE(view.header()->sectionsMovable());
    EXPECT_EQ(view.selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST_F(TaskListViewTest, EveryColumnStaysInSightAndFileNameTakesTheRest)
{
    // The columns follow a change of font, as the skin makes when it is
    // applied; at the main window's size the list fits.
    const int durationWidth = view.columnWidth(TaskListModel::Duration);
    view.setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
    EXPECT_LT(view.columnWidth(TaskListModel::Duration), durationWidth);
    // What the columns leave free of the viewport. Below zero they would need scrolling sideways;
    // the upper bound keeps File Name from giving away more than a scroll bar's width.
    const int slack = view.viewport()->width() - view.header()->length();
    EXPECT_GE(slack, 0);
    EXPECT_LE(slack, view.verticalScrollBar()->sizeHint().width()) << "room for a scroll bar, no more";
    TTree task;
    task.Caption = "c.avi";
    for (int row = 0; row < 30; ++row)
        list.Model().AddTask(task);
    // The view lays out new rows later, through the event loop, so the scroll bar has to be waited
    // for. It narrows the viewport, and the columns must fit again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.verticalScrollBar()->isVisible(); }));
    EXPECT_LE(view.header()->sectionViewportPosition(TaskListModel::States)
            + view.header()->sectionSize(TaskListModel::States),
        view.viewport()->width());
}

TEST_F(TaskListViewTest, NamesShowInFullAsTips)
{
    // Edited through the reference without a signal from the model, which is enough because data()
    // is asked afresh below.
    TTree& record = list.Model().Record(first);
    record.ProfileName = "Nokia 5800 XpressMusic (MPEG-4, 640×360)";
    record.State = TaskState::Ready;
    EXPECT_EQ(first.data(Qt::ToolTipRole).toString(), "a.avi");
    EXPECT_EQ(first.siblingAtColumn(TaskListModel::Profile).data(Qt::ToolTipRole).toString(),
        QString::fromUtf8("Nokia 5800 XpressMusic (MPEG-4, 640×360)"));
    EXPECT_FALSE(first.siblingAtColumn(TaskListModel::States).data(Qt::ToolTipRole).isValid());
}

TEST_F(TaskListViewTest, ValueRowsSpanTheWholeWidth)
{
    // "EndTime   = 00:00:12.500" is wider than the File Name column.
    EXPECT_TRUE(view.isFirstColumnSpanned(valueRow.row(), valueRow.parent()));
    // Only value rows span: their marker and the task above keep their separate columns.
    EXPECT_FALSE(view.isFirstColumnSpanned(valueRow.parent().row(), first));
    EXPECT_FALSE(view.isFirstColumnSpanned(first.row(), {}));
    EXPECT_GT(view.visualRect(valueRow).width(), view.columnWidth(TaskListModel::FileName));
}

TEST_F(TaskListViewTest, ClickingAValueRowKeepsTheFocus)
{
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, CentreOf(valueRow));
    // SetUp selected first, so an unchanged current row and selection show that the click had no
    // effect. Comparing at column 0 makes the column irrelevant.
    EXPECT_EQ(view.currentIndex().siblingAtColumn(0), first);
    EXPECT_EQ(list.FirstSelected(), first);

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, CentreOf(second));
    EXPECT_EQ(view.currentIndex().siblingAtColumn(0), second);

    // Keys step over the value row.
    list.SelectOnly(list.Model().index(0, 0, first));
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(view.currentIndex().siblingAtColumn(0), second);
}

TEST_F(TaskListViewTest, RightClickSelectsTheRowAndAsksForTheMenu)
{
    QSignalSpy menu(&view, &TaskListView::popupMenuRequested);
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, CentreOf(second));
    ASSERT_EQ(menu.size(), 1);
    // menu[0] is the first emission and its item 0 the row argument.
    EXPECT_EQ(menu[0][0].value<QModelIndex>(), second);
    EXPECT_EQ(list.FirstSelected(), second);
    // SetUp had selected first, so a single row means that the right click replaced the selection
    // instead of adding to it.
    EXPECT_EQ(list.Selection().selectedRows().size(), 1);
}

TEST_F(TaskListViewTest, DroppedLocalFilesArePassedOn)
{
    QSignalSpy dropped(&list.Model(), &TaskListModel::pathsDropped);
    QMimeData data;
    // The web address in the middle has no local path and is left out; the two local ones keep
    // their order, and the folder passes like a file.
    data.setUrls({ QUrl::fromLocalFile("/media/a.mp4"), QUrl("http://example.invalid/b.mp4"),
        QUrl::fromLocalFile("/media/folder") });
    // Row and column -1 with no parent is how Qt reports a drop that is not aimed at a particular
    // row.
    EXPECT_TRUE(list.Model().canDropMimeData(&data, Qt::CopyAction, -1, -1, {}));
    list.Model().dropMimeData(&data, Qt::CopyAction, -1, -1, {});
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(dropped[0][0].toStringList(), (QStringList { "/media/a.mp4", "/media/folder" }));
    EXPECT_EQ(list.Model().TopLevelCount(), 2) << "the drop itself makes no rows";
}

} // namespace
} // namespace tessaly::tasklist
