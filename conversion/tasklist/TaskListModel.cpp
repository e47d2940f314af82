/*
 * Holds the task list as a tree of nodes, each owned by its parent, under a root_ that views never
 * see, and presents it through Qt's item model interface. An index carries the raw pointer of its
 * node, which NodeOf and IndexOf translate both ways, and tasksById_ points at the same nodes.
 * Both are good only while the node is in the tree, so every removal announces itself to Qt and
 * drops the id entry before the node is destroyed. Check changes pass through setData, which tells
 * the list's owner by checkChanged.
 */
#include "TaskListModel.h"

#include "StateColours.h"
#include "tessaly/common/PathBytes.h"

#include "TaskListRules.h"
#include "language/LocaleTexts.h"
#include "tessaly/common/Translatable.h"

#include <QBrush>
#include <QCoreApplication>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <array>

namespace tessaly::tasklist {

struct TaskListModel::Node {
    TTree record;
    bool hasCheckBox = false;
    bool checked = false;
    // Null for root_ alone; Append sets it for the other nodes. It does not own.
    Node* parent = nullptr;
    // Held by pointer so that a node keeps its address when the vector grows or closes a gap;
    // indexes and tasksById_ depend on that.
    std::vector<std::unique_ptr<Node>> children;

    // The row is searched for, not stored, so removals need no renumbering. The node must already
    // be among its parent's children.
    int Row() const
    {
        if (!parent)
            return 0;
        const auto& siblings = parent->children;
        const auto found = std::find_if(
            siblings.begin(), siblings.end(), [this](const std::unique_ptr<Node>& n) { return n.get() == this; });
        return static_cast<int>(found - siblings.begin());
    }
};

namespace {

struct ColumnDesign {
    const char* header;
    Qt::Alignment alignment;
};

// Looked up by column number in data() and headerData(), so the order has to match the column
// constants. The headers are only marked for translation here and translated when they are read.
constexpr std::array<ColumnDesign, TaskListModel::ColumnCount> kColumns { {
    { TESSALY_TR_NOOP("TaskListModel", "File Name"), Qt::AlignLeft },
    { TESSALY_TR_NOOP("TaskListModel", "Duration"), Qt::AlignHCenter },
    { TESSALY_TR_NOOP("TaskListModel", "Size"), Qt::AlignHCenter },
    { TESSALY_TR_NOOP("TaskListModel", "Profile"), Qt::AlignHCenter },
    { TESSALY_TR_NOOP("TaskListModel", "Estimated Size"), Qt::AlignHCenter },
    { TESSALY_TR_NOOP("TaskListModel", "States"), Qt::AlignHCenter },
} };

// A sound-only source that the chosen video profile could not take.
bool LacksFittingProfile(const TTree& record)
{
    return record.ProfileIndex < 0 && !record.HasVideo && !record.IsMerge && record.HasAudio;
}

// Marker and value rows below a task carry no state of their own.
bool HasState(const TTree& record)
{
    return record.Kind == RowKind::Source;
}

QString ColumnText(const TTree& record, int column, int level, const TaskListModel::ProfileCaption& profileCaption)
{
    switch (column) {
    case TaskListModel::FileName:
        return QString::fromStdString(record.Caption);
    case TaskListModel::Duration:
        return QString::fromStdString(record.DurationText);
    case TaskListModel::Size:
        return tessaly::platform::LocaleSizeText(record.SizeText);
    case TaskListModel::Profile:
        // Only the task's own row says this; rows further down show their profile text as usual.
        if (level == 0 && LacksFittingProfile(record))
            return TaskListModel::tr("No fitting profile");
        // Without a caption function the name stored in the record is shown.
        return profileCaption ? profileCaption(record) : QString::fromStdString(record.ProfileName);
    case TaskListModel::EstimatedSize:
        return tessaly::platform::LocaleSizeText(record.EstimatedSizeText);
    case TaskListModel::States:
        return HasState(record) ? QCoreApplication::translate("TaskState", TaskStateText(record.State).data())
                                : QString();
    default:
        return {};
    }
}

} // namespace

TaskListModel::TaskListModel(QObject* parent)
    : QAbstractItemModel(parent)
    , root_(std::make_unique<Node>())
{
}

TaskListModel::~TaskListModel() = default;

// An invalid index stands for root_, as Qt uses it for the parent of top-level rows.
TaskListModel::Node* TaskListModel::NodeOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<Node*>(index.internalPointer()) : root_.get();
}

QModelIndex TaskListModel::IndexOf(const Node* node, int column) const
{
    // The reverse of NodeOf: root_ becomes the invalid index, which is what makes parent() of a
    // task invalid.
    if (!node || node == root_.get())
        return {};
    return createIndex(node->Row(), column, const_cast<Node*>(node));
}

// The node must be filled in beforehand: listeners to rowsInserted run inside endInsertRows() and
// read it at once.
QModelIndex TaskListModel::Append(Node* parent, const QModelIndex& parentIndex, std::unique_ptr<Node> node)
{
    const int row = static_cast<int>(parent->children.size());
    node->parent = parent;
    beginInsertRows(parentIndex, row, row);
    parent->children.push_back(std::move(node));
    endInsertRows();
    return index(row, 0, parentIndex);
}

QModelIndex TaskListModel::AddTask(const TTree& task)
{
    auto node = std::make_unique<Node>();
    node->record = task;
    node->hasCheckBox = true;
    node->checked = true;
    // Entered before the row is announced, so listeners can already find the task by its id. With
    // a duplicate id the earlier row keeps the entry.
    tasksById_.try_emplace(task.TaskId, node.get());
    return Append(root_.get(), {}, std::move(node));
}

QModelIndex TaskListModel::AddChild(const QModelIndex& parent, const TTree& record, bool withCheckBox, bool checked)
{
    auto node = std::make_unique<Node>();
    node->record = record;
    node->hasCheckBox = withCheckBox;
    // A row without a check box is never checked, whatever the caller passes.
    node->checked = withCheckBox && checked;
    // Children hang below column 0 only, in step with rowCount().
    const QModelIndex parentIndex = parent.siblingAtColumn(0);
    return Append(NodeOf(parentIndex), parentIndex, std::move(node));
}

// An invalid index gives the record of root_, which belongs to no row, so callers check the index
// first where it matters.
TTree& TaskListModel::Record(const QModelIndex& index)
{
    return NodeOf(index)->record;
}

const TTree& TaskListModel::Record(const QModelIndex& index) const
{
    return NodeOf(index)->record;
}

void TaskListModel::RecordChanged(const QModelIndex& index)
{
    // Covers all columns of the row, since one record feeds every one of them.
    emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(ColumnCount - 1));
}

void TaskListModel::AllRecordsChanged()
{
    // Views repaint what they show; the model has no cached texts to refresh.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

int TaskListModel::Level(const QModelIndex& index)
{
    int level = 0;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        ++level;
    return level;
}

// Always in column 0; an invalid index comes back invalid.
QModelIndex TaskListModel::TopLevelOf(const QModelIndex& index)
{
    QModelIndex top = index.siblingAtColumn(0);
    while (top.parent().isValid())
        top = top.parent();
    return top;
}

QModelIndex TaskListModel::FindTask(std::int32_t taskId) const
{
    const auto found = tasksById_.find(taskId);
    return found == tasksById_.end() ? QModelIndex() : IndexOf(found->second);
}

// The pointer holds until the task's row is removed or the list is cleared.
TTree* TaskListModel::FindTaskRecord(std::int32_t taskId)
{
    const auto found = tasksById_.find(taskId);
    return found == tasksById_.end() ? nullptr : &found->second->record;
}

// Has to run while the node is still in the tree, as it reads the node's id and then looks through
// its siblings.
void TaskListModel::ForgetTask(const Node* leaving)
{
    const std::int32_t taskId = leaving->record.TaskId;
    const auto found = tasksById_.find(taskId);
    // The id leads to another row with the same number, and that entry must stay.
    if (found == tasksById_.end() || found->second != leaving)
        return;
    tasksById_.erase(found);
    // Another row with the id takes over: if rows 0 and 2 both have id 7, removing row 0 makes 7
    // lead to row 2.
    for (const auto& node : root_->children) {
        if (node.get() != leaving && node->record.TaskId == taskId) {
            tasksById_.emplace(taskId, node.get());
            return;
        }
    }
}

// Goes to the first child, else the next sibling, else the next sibling of the nearest ancestor
// that has one. From the last value row of task 0 it climbs over the marker and the task to task
// 1. An invalid index starts at the first task, and the end gives an invalid one.
QModelIndex TaskListModel::NextInTreeOrder(const QModelIndex& current) const
{
    const Node* node = NodeOf(current.siblingAtColumn(0));
    if (!node->children.empty())
        return IndexOf(node->children.front().get());
    while (node && node != root_.get()) {
        const Node* parent = node->parent;
        const int next = node->Row() + 1;
        if (next < static_cast<int>(parent->children.size()))
            return IndexOf(parent->children[next].get());
        node = parent;
    }
    return {};
}

bool TaskListModel::HasCheckBox(const QModelIndex& index) const
{
    // The validity test keeps root_ from being asked in place of a row.
    return index.isValid() && NodeOf(index)->hasCheckBox;
}

bool TaskListModel::IsChecked(const QModelIndex& index) const
{
    return HasCheckBox(index) && NodeOf(index)->checked;
}

void TaskListModel::SetChecked(const QModelIndex& index, bool checked)
{
    // Goes through setData so that views and checkChanged listeners hear of it.
    setData(index.siblingAtColumn(0), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void TaskListModel::RemoveRows(QModelIndexList rows)
{
    // Rows below another given row go with it; the rest are removed from the
    // last to the first so that the remaining indexes stay valid.
    std::vector<QPersistentModelIndex> kept;
    // This filter finishes before the first removal, because the plain indexes in rows are not
    // kept up to date after that. Cells of the same row count once, through their column 0.
    for (const QModelIndex& row : rows) {
        const QModelIndex first = row.siblingAtColumn(0);
        bool underAnother = false;
        for (QModelIndex up = first.parent(); up.isValid() && !underAnother; up = up.parent())
            underAnother = std::any_of(
                rows.begin(), rows.end(), [&](const QModelIndex& other) { return other.siblingAtColumn(0) == up; });
        if (!underAnother && std::find(kept.begin(), kept.end(), first) == kept.end())
            kept.emplace_back(first);
    }
    while (!kept.empty()) {
        // The deepest, then last, row first.
        auto later = std::max_element(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
            // With rows 1 and 3 of one parent given, row 3 goes first and row 1 keeps its number.
            const int la = Level(a), lb = Level(b);
            return la != lb ? la < lb : a.row() < b.row();
        });
        // Copied out, since erasing from kept ends the iterator.
        const QModelIndex row = *later;
        kept.erase(later);
        // A persistent index becomes invalid when its row has gone in the meantime.
        if (!row.isValid())
            continue;
        Node* parent = NodeOf(row.parent());
        // Only top-level rows are entered in tasksById_. The entry goes first, as the erase below
        // destroys the node with everything under it.
        if (parent == root_.get())
            ForgetTask(parent->children[static_cast<std::size_t>(row.row())].get());
        beginRemoveRows(row.parent(), row.row(), row.row());
        parent->children.erase(parent->children.begin() + row.row());
        endRemoveRows();
    }
}

void TaskListModel::Clear()
{
    beginResetModel();
    // Cleared together with the nodes, so that no id leads to a destroyed one.
    tasksById_.clear();
    root_->children.clear();
    endResetModel();
}

void TaskListModel::SetPictures(std::vector<QIcon> normal, std::vector<QIcon> state)
{
    normalPictures_ = std::move(normal);
    statePictures_ = std::move(state);
}

void TaskListModel::SetProfileCaption(ProfileCaption caption)
{
    profileCaption_ = std::move(caption);
    AllRecordsChanged();
}

QModelIndex TaskListModel::index(int row, int column, const QModelIndex& parent) const
{
    const Node* parentNode = NodeOf(parent);
    if (row < 0 || column < 0 || column >= ColumnCount || row >= static_cast<int>(parentNode->children.size()))
        return {};
    return createIndex(row, column, parentNode->children[row].get());
}

QModelIndex TaskListModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    return IndexOf(NodeOf(child)->parent);
}

int TaskListModel::rowCount(const QModelIndex& parent) const
{
    // Qt trees hang children on the first column; other cells report none.
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return static_cast<int>(NodeOf(parent)->children.size());
}

int TaskListModel::columnCount(const QModelIndex&) const
{
    return ColumnCount;
}

QVariant TaskListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Node* node = NodeOf(index);
    switch (role) {
    case Qt::DisplayRole:
        // Built from the record on each call, so a changed record needs only RecordChanged() to
        // show.
        return ColumnText(node->record, index.column(), Level(index), profileCaption_);
    case Qt::ToolTipRole:
        // Names are shortened in the middle where the column is too narrow.
        if (index.column() == Profile && Level(index) == 0 && LacksFittingProfile(node->record))
            return tr("This is a sound-only file and the chosen profile makes video. Choose an audio "
                      "profile (such as MP3) for it; until then Convert leaves it out.");
        if (index.column() == FileName || index.column() == Profile)
            return ColumnText(node->record, index.column(), Level(index), profileCaption_);
        // The reason of a failure is shown nowhere in the row itself, only as this tip.
        if (index.column() == States && node->record.State == TaskState::Failed)
            return QString::fromStdString(node->record.FailureReason);
        return {};
    case Qt::ForegroundRole:
        if (index.column() == States && node->record.State == TaskState::Failed)
            return QBrush(FailureColour());
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(kColumns[index.column()].alignment | Qt::AlignVCenter);
    case Qt::CheckStateRole:
        if (index.column() == 0 && node->hasCheckBox)
            return node->checked ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::DecorationRole: {
        if (index.column() != 0)
            return {};
        const RowPicture picture = PictureFor(Level(index), node->record);
        const auto& pictures = picture.list == PictureList::Normal ? normalPictures_ : statePictures_;
        // A picture list that is unset or too short leaves the row without a picture.
        if (picture.index < static_cast<int>(pictures.size()))
            return pictures[picture.index];
        return {};
    }
    default:
        return {};
    }
}

bool TaskListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole || !NodeOf(index)->hasCheckBox)
        return false;
    Node* node = NodeOf(index);
    // A partly checked value counts as checked.
    const bool checked = value.value<Qt::CheckState>() != Qt::Unchecked;
    // Accepted but not announced, so setting the same state again sets off no handlers.
    if (node->checked == checked)
        return true;
    // Stored before the signals go out: listeners to checkChanged already read the new state
    // through IsChecked().
    node->checked = checked;
    const QModelIndex first = index.siblingAtColumn(0);
    emit dataChanged(first, first, { Qt::CheckStateRole });
    emit checkChanged(first, checked);
    return true;
}

Qt::ItemFlags TaskListModel::flags(const QModelIndex& index) const
{
    // Lets files be dropped on the empty area below the rows.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    if (index.column() == 0 && NodeOf(index)->hasCheckBox)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant TaskListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return QCoreApplication::translate("TaskListModel", kColumns[section].header);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(kColumns[section].alignment | Qt::AlignVCenter);
    return {};
}

QStringList TaskListModel::mimeTypes() const
{
    return { QStringLiteral("text/uri-list") };
}

Qt::DropActions TaskListModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::LinkAction;
}

bool TaskListModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex&) const
{
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    // One local file among the addresses is enough; dropMimeData() leaves out the others.
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

bool TaskListModel::dropMimeData(
    const QMimeData* data, Qt::DropAction action, int row, int column, const QModelIndex& parent)
{
    // Asked again because a drop can arrive without that test, and data may then be null or hold
    // no local file.
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    QStringList paths;
    for (const QUrl& url : data->urls()) {
        // From the address's own bytes: a name that is not UTF-8 stays the
        // name it is (toLocalFile() would replace those bytes).
        if (url.isLocalFile())
            paths << QString::fromStdU16String(PathBytesToText(
                QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString()));
    }
    // Sent once with all paths of the drop; row, column and parent play no part, so it does not
    // matter where the files were dropped.
    emit pathsDropped(paths);
    // The rows are made by the adding code, not by the drop itself.
    return false;
}

} // namespace tessaly::tasklist
