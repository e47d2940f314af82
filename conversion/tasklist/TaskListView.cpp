#include "TaskListView.h"

#include "tessaly/assets/AssetPaths.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <array>

namespace tessaly::tasklist {

namespace {

constexpr int kLeft = 300;
constexpr int kTop = 23;
constexpr int kWidth = 518;
constexpr int kHeight = 258;

// Widths of the columns that have one; the others keep the header's default.
constexpr std::array<std::pair<int, int>, 4> kColumnWidths { {
    { TaskListModel::FileName, 180 },
    { TaskListModel::Duration, 60 },
    { TaskListModel::Size, 60 },
    { TaskListModel::EstimatedSize, 86 },
} };

} // namespace

TaskListView::TaskListView(TaskList& list, QWidget* mainWindow)
    : QTreeView(mainWindow)
    , list_(list)
{
    setObjectName(QStringLiteral("Tree1"));
    setGeometry(kLeft, kTop, kWidth, kHeight);
    setModel(&list.Model());
    setSelectionModel(&list.Selection());
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setExpandsOnDoubleClick(true);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    header()->setSectionsMovable(true);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setStretchLastSection(false);
    for (const auto& [column, width] : kColumnWidths)
        setColumnWidth(column, width);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    setDropIndicatorShown(false);
    // New marker rows show their value rows.
    connect(&list.Model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent) {
        if (parent.isValid())
            expand(parent);
    });
}

void TaskListView::LoadPictures(const std::string& programFolder)
{
    using assets::TaskListPictures;
    const auto load = [&](TaskListPictures kind, int count) {
        std::vector<QIcon> pictures;
        for (int i = 0; i < count; ++i)
            pictures.emplace_back(QString::fromStdString(programFolder + assets::taskListPicturePath(kind, i)));
        return pictures;
    };
    list_.Model().SetPictures(load(TaskListPictures::Normal, assets::kNormalTaskListPictureCount),
        load(TaskListPictures::State, assets::kStateTaskListPictureCount));
}

void TaskListView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex row = indexAt(event->position().toPoint()).siblingAtColumn(0);
    // The check box of a row is still usable; only the focus is refused.
    if (row.isValid() && !list_.Tree1FocusChanging(row) && event->button() != Qt::RightButton)
        return;
    if (event->button() == Qt::RightButton) {
        if (row.isValid() && list_.Tree1FocusChanging(row) && !list_.Selection().isSelected(row))
            list_.SelectOnly(row);
        emit popupMenuRequested(row, event->globalPosition().toPoint());
        return;
    }
    QTreeView::mousePressEvent(event);
}

void TaskListView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

QModelIndex TaskListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // Keys skip over value rows, in the direction of the move; when only
    // value rows lie that way the focus stays where it is.
    QModelIndex next = QTreeView::moveCursor(cursorAction, modifiers);
    const bool upwards = cursorAction == MoveUp || cursorAction == MovePrevious || cursorAction == MovePageUp
        || cursorAction == MoveHome || cursorAction == MoveLeft;
    while (next.isValid() && !list_.Tree1FocusChanging(next))
        next = upwards ? indexAbove(next) : indexBelow(next);
    return next.isValid() ? next : currentIndex();
}

} // namespace tessaly::tasklist
