#include "TaskListView.h"

#include "tessaly/common/AssetPaths.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QtMath>

#include <algorithm>
#include <initializer_list>

namespace tessaly::tasklist {

namespace {

constexpr int kLeft = 300;
constexpr int kTop = 23;
constexpr int kWidth = 518;
constexpr int kHeight = 258;

// The texts a column shows in full besides its header: the longest of its
// usual texts. Longer profile names are shortened in the middle, like file
// names; the File Name column takes the room the others leave.
struct UsualTexts {
    int column;
    std::initializer_list<const char*> texts;
};

const UsualTexts kUsualTexts[] = {
    { TaskListModel::Duration, { "00:00:00" } },
    { TaskListModel::Size, { "1023.99 MB", "99.99 GB" } },
    { TaskListModel::Profile, { "MP4 Video (H.264)", "AVI Video (XviD)", "No fitting profile" } },
    { TaskListModel::EstimatedSize, { "9999.99 MB" } },
    { TaskListModel::States, { "Converting", "Waiting" } },
};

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
    // Enough for the branch marks; the names need the room.
    setIndentation(14);
    setAllColumnsShowFocus(true);
    header()->setSectionsMovable(true);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setStretchLastSection(false);
    setTextElideMode(Qt::ElideMiddle);
    FitColumns();
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    setDropIndicatorShown(false);
    // New marker rows show their value rows, each across the whole width:
    // "EndTime   = 00:00:12.500" does not fit the File Name column.
    connect(
        &list.Model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
            if (!parent.isValid())
                return;
            expand(parent);
            if (TaskListModel::Level(parent) + 1 != static_cast<int>(RowLevel::Value))
                return;
            for (int row = first; row <= last; ++row)
                setFirstColumnSpanned(row, parent, true);
        });
}

void TaskListView::FitColumns()
{
    header()->ensurePolished();
    // A cell's text has the style's focus margin and one pixel on each side,
    // as the item delegate lays it out.
    const int textMargins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    const QFontMetricsF textMetrics(font());
    int taken = 0;
    for (const UsualTexts& usual : kUsualTexts) {
        int needed = header()->sectionSizeHint(usual.column);
        for (const char* text : usual.texts)
            needed = std::max(needed, qCeil(textMetrics.horizontalAdvance(QString::fromUtf8(text))) + textMargins);
        setColumnWidth(usual.column, needed);
        taken += needed;
    }
    // Room for the scroll bar too, so that a long list keeps every column
    // in sight.
    const int room
        = width() - 2 * frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    setColumnWidth(TaskListModel::FileName, std::max(room - taken, header()->sectionSizeHint(TaskListModel::FileName)));
}

bool TaskListView::event(QEvent* event)
{
    const bool handled = QTreeView::event(event);
    if (event->type() == QEvent::Polish || event->type() == QEvent::FontChange)
        FitColumns();
    return handled;
}

void TaskListView::LoadPictures(const std::string& programFolder)
{
    using assets::TaskListPictures;
    const auto load = [&](TaskListPictures kind, int count) {
        std::vector<QIcon> pictures;
        for (int i = 0; i < count; ++i) {
            const QPixmap picture(QString::fromStdString(programFolder + assets::taskListPicturePath(kind, i)));
            // A selected row shows the picture as it is; the style would
            // otherwise tint it with the selection's colour.
            QIcon icon;
            icon.addPixmap(picture, QIcon::Normal);
            icon.addPixmap(picture, QIcon::Selected);
            pictures.push_back(icon);
        }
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
