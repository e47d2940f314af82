#pragma once
// The rows of the task list, each owning one task record. Top-level rows are
// tasks (sources or merge groups); below them sit the tools' marker rows
// ("Effect", "Clip", "Crop") with their value rows, or a merge group's
// sources. Works without a view: tests and the program's handlers drive it
// together with a QItemSelectionModel.

#include "TTree.h"

#include <QAbstractItemModel>
#include <QIcon>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tessaly::tasklist {

// Depth of a row: tasks 0, markers and merge sources 1, value rows 2.
enum class RowLevel { Task = 0, Marker = 1, Value = 2 };

class TaskListModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum Column { FileName, Duration, Size, Profile, EstimatedSize, States, ColumnCount };

    explicit TaskListModel(QObject* parent = nullptr);
    ~TaskListModel() override;

    // Appends a top-level row, checked. The record's TaskId is the caller's
    // and stays as it is while the row exists.
    QModelIndex AddTask(const TTree& task);
    // Appends a row under parent; withCheckBox for the tools' marker rows.
    QModelIndex AddChild(const QModelIndex& parent, const TTree& record, bool withCheckBox, bool checked = true);

    // The record of a row; the index must be valid.
    TTree& Record(const QModelIndex& index);
    const TTree& Record(const QModelIndex& index) const;
    // Tells views that the row's texts changed.
    void RecordChanged(const QModelIndex& index);
    // Repaints every row (after a change that touched many records).
    void AllRecordsChanged();

    static int Level(const QModelIndex& index);
    static QModelIndex TopLevelOf(const QModelIndex& index);
    int TopLevelCount() const { return rowCount(); }
    QModelIndex TopLevel(int row) const { return index(row, 0); }
    // The first top-level row with the given TaskId, invalid when none.
    QModelIndex FindTask(std::int32_t taskId) const;
    // The record of that row, or null; in constant time, for the engine's
    // events during a batch.
    TTree* FindTaskRecord(std::int32_t taskId);
    // The next row in tree order (depth first), invalid after the last.
    QModelIndex NextInTreeOrder(const QModelIndex& index) const;

    bool HasCheckBox(const QModelIndex& index) const;
    bool IsChecked(const QModelIndex& index) const;
    // Sets a check box as the user would: the checkChanged signal follows.
    void SetChecked(const QModelIndex& index, bool checked);

    // Removes rows with their children; indexes may be in any order and may
    // include rows below other given rows.
    void RemoveRows(QModelIndexList rows);
    void Clear();

    // How the Profile column names a row's profile (the record keeps the
    // name it was given, which the window may show translated); until set,
    // that name as it stands.
    using ProfileCaption = std::function<QString(const TTree&)>;
    void SetProfileCaption(ProfileCaption caption);

    // The two picture lists (normal, state); pictures may be null in tests.
    void SetPictures(std::vector<QIcon> normal, std::vector<QIcon> state);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Drops of local files and folders onto the list.
    QStringList mimeTypes() const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(
        const QMimeData* data, Qt::DropAction action, int row, int column, const QModelIndex& parent) const override;
    bool dropMimeData(
        const QMimeData* data, Qt::DropAction action, int row, int column, const QModelIndex& parent) override;

signals:
    // A check box changed through setData (the user or SetChecked).
    void checkChanged(const QModelIndex& index, bool checked);
    // Local paths dropped onto the list, in the drop's order.
    void pathsDropped(const QStringList& paths);

private:
    struct Node;
    Node* NodeOf(const QModelIndex& index) const;
    QModelIndex IndexOf(const Node* node, int column = 0) const;
    QModelIndex Append(Node* parent, const QModelIndex& parentIndex, std::unique_ptr<Node> node);
    // Before a top-level row goes: its TaskId falls to the next row that
    // has it, if any.
    void ForgetTask(const Node* leaving);

    std::unique_ptr<Node> root_;
    // Top-level rows by TaskId, the first in row order where several share one.
    std::unordered_map<std::int32_t, Node*> tasksById_;
    std::vector<QIcon> normalPictures_;
    std::vector<QIcon> statePictures_;
    ProfileCaption profileCaption_;
};

} // namespace tessaly::tasklist
