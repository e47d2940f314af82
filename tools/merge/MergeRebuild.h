#pragma once
// The task list and the merge window's lists, both ways: the lists the
// window starts from, and the task list rebuilt from what the window left
// when the user pressed OK.

#include "MergeLists.h"
#include "SourceRecord.h"
#include "TaskIdSource.h"
#include "TaskList.h"

#include <functional>
#include <optional>
#include <vector>

namespace tessaly::merge {

struct MergeOpening {
    MergeLists lists;
    // Copies of the groups' records as the tool found them, by TaskId.
    std::vector<TTree> savedGroups;
    // A group without a name: the tool does not open.
    bool refused = false;
};

// Single tasks and merge groups (their sources up to the "Effect" row) of
// the task list, in list order.
MergeOpening CollectMergeLists(const tasklist::TaskListModel& model);

struct RebuildDoors {
    tasklist::TaskList& list;
    TaskIdSource& taskIds;
    // What the prober tells about a file; nothing when it cannot open it.
    std::function<std::optional<sources::ProbedSource>(const std::string& path)> probe;
    // ShowProfile with the current profile on the selected rows, with the
    // panel's handlers held off.
    std::function<void()> applyCurrentProfile;
};

// Rebuilds the list after OK: the single tasks that stayed, in their order;
// then the sources that left a group as single tasks with their own ids;
// then every group with its sources as child rows (new ids) and, when it
// has effects, its "Effect" row. A group that existed keeps its record
// (profile, settings, effects) under its new name; a new group takes the
// current profile.
void RebuildTaskList(const MergeOpening& opening, const MergeLists& result, RebuildDoors& doors);

// A group's duration as the list shows it, "%.2d:%.2d:%.2d".
std::string GroupDurationText(std::int64_t durationUs);

} // namespace tessaly::merge
