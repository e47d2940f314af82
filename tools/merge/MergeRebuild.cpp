/*
 * Turns the task list into the lists the merge window edits, and the edited lists back into task
 * rows. The way back goes by TaskId: a row whose id is still among the singles stays as it is, the
 * other top-level rows are removed, and what is then missing is added. The group records copied on
 * the way in must reach the rebuild, because the groups' own rows are gone before the groups are
 * added again.
 */
#include "MergeRebuild.h"

#include "EffectTabs.h"
#include "PanelRules.h"
#include "RowRecords.h"

#include <algorithm>
#include <cstdio>

namespace tessaly::merge {
namespace {

// Splits at '/' only: "a/b.mp4" gives "b.mp4", and a name without a slash, such as "Merged Item
// 1", comes back whole.
std::string FileNamePart(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

TTree ProbedRecord(RebuildDoors& doors, const std::string& path, std::int32_t taskId)
{
    const auto probed = doors.probe(path);
    // A source that can no longer be opened is kept with empty facts.
    if (!probed) {
        TTree record = sources::NewSourceRecord(path, FileNamePart(path), taskId, {});
        // With a length of 0 the source stays in its group but adds nothing to the group's total.
        record.Duration = 0;
        record.ClipEnd = 0;
        return record;
    }
    return sources::NewSourceRecord(path, FileNamePart(path), taskId, *probed);
}

// The texts are read from the record in the list, so the group's row must hold its final effect
// settings before this runs.
void AddEffectRows(tasklist::TaskListModel& model, const QModelIndex& group)
{
    const QModelIndex markerRow = model.AddChild(group, MarkerRecord(RowKind::EffectMarker), true, true);
    for (const std::string& text : effect::EffectRowTexts(model.Record(group)))
        model.AddChild(markerRow, ValueRecord(text), false);
}

void AddGroup(const ListedGroup& listed, const MergeOpening& opening, RebuildDoors& doors)
{
    tasklist::TaskListModel& model = doors.list.Model();
    // Matching by id, not by name, lets a renamed group find its old record.
    const auto saved = std::find_if(opening.savedGroups.begin(), opening.savedGroups.end(),
        [&](const TTree& group) { return group.TaskId == listed.taskId; });
    TTree group;
    const bool existed = saved != opening.savedGroups.end();
    if (existed) {
        group = *saved;
        group.State = TaskState::Ready;
    } else {
        group.TaskId = listed.taskId;
        group.IsMerge = true;
        group.ProfileName = group.EstimatedSizeText = "---";
        group.State = TaskState::None;
        group.ProfileIndex = -1;
        group.Volume = -1;
    }
    // A rename names the output too.
    group.SourcePath = group.OutputBaseName = listed.name;
    group.Caption = FileNamePart(listed.name);

    std::vector<TTree> children;
    std::int64_t totalUs = 0;
    bool anyVideo = false;
    std::int32_t width = 0;
    std::int32_t height = 0;
    for (std::size_t k = 0; k < listed.sources.size(); ++k) {
        TTree child = ProbedRecord(doors, listed.sources[k].path, doors.taskIds.Next());
        child.MergeIndex = static_cast<std::int32_t>(k) + 1;
        child.Volume = -1;
        totalUs += child.Duration;
        anyVideo = anyVideo || child.HasVideo;
        // The group takes the picture size of the first source that has one: 0x0, 1280x720 and
        // 1920x1080 give 1280x720.
        if (width + height == 0) {
            width = child.SourceWidth;
            height = child.SourceHeight;
        }
        children.push_back(std::move(child));
    }
    group.MergeCount = static_cast<std::int32_t>(listed.sources.size());
    group.Duration = totalUs;
    // Runs after Duration is set, because the estimate takes the whole record. With index -1 the
    // text stays as it was, "---" for a new group.
    if (group.ProfileIndex != -1)
        group.EstimatedSizeText = panel::EstimatedSizeText(group, group.VideoBitRate, group.AudioBitRate);
    group.DurationText = GroupDurationText(totalUs);
    group.HasVideo = anyVideo;
    group.SourceWidth = width;
    group.SourceHeight = height;

    const QModelIndex row = model.AddTask(group);
    for (const TTree& child : children)
        model.AddChild(row, child, false);
    // The profile goes to the selected rows, so the new group must be the only one selected first.
    if (!existed) {
        doors.list.SelectOnly(row);
        doors.applyCurrentProfile();
    }
    // Asks the record in the list, since the local one was filled before the profile was applied.
    if (model.Record(row).EffectOn)
        AddEffectRows(model, row);
}

} // namespace

std::string GroupDurationText(std::int64_t durationUs)
{
    // Part seconds are cut off and hours are not wrapped into days: 3725900000 gives 3725 seconds,
    // shown as "01:02:05".
    const std::int64_t seconds = durationUs / 1000000;
    char text[48];
    std::snprintf(text, sizeof text, "%.2d:%.2d:%.2d", static_cast<int>(seconds / 3600),
        static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

MergeOpening CollectMergeLists(const tasklist::TaskListModel& model)
{
    MergeOpening opening;
    for (int row = 0; row < model.TopLevelCount(); ++row) {
        const QModelIndex index = model.TopLevel(row);
        const TTree& task = model.Record(index);
        if (!task.IsMerge) {
            opening.lists.singles.push_back({ task.SourcePath, task.TaskId });
            continue;
        }
        // The lists are only partly filled here, so a caller must check refused before using them.
        if (task.SourcePath.empty()) {
            opening.refused = true;
            return opening;
        }
        opening.savedGroups.push_back(task);
        ListedGroup group { task.SourcePath, task.TaskId, {} };
        for (int child = 0; child < model.rowCount(index); ++child) {
            const TTree& source = model.Record(model.index(child, 0, index));
            // The group's effects hang below its sources.
            if (source.Kind != RowKind::Source)
                break;
            group.sources.push_back({ source.SourcePath, source.TaskId });
        }
        opening.lists.groups.push_back(std::move(group));
    }
    return opening;
}

void RebuildTaskList(const MergeOpening& opening, const MergeLists& result, RebuildDoors& doors)
{
    tasklist::TaskListModel& model = doors.list.Model();
    const auto isSingle = [&](std::int32_t id) {
        return std::any_of(result.singles.begin(), result.singles.end(),
            [id](const ListedSource& single) { return single.taskId == id; });
    };
    // Rows to remove are gathered first and removed together; removing inside the loop would shift
    // the rows still to be visited.
    QModelIndexList leaving;
    std::vector<std::int32_t> kept;
    for (int row = 0; row < model.TopLevelCount(); ++row) {
        const QModelIndex index = model.TopLevel(row);
        const std::int32_t id = model.Record(index).TaskId;
        if (isSingle(id))
            kept.push_back(id);
        else
            leaving << index;
    }
    model.RemoveRows(leaving);

    // The singles that were not rows before came out of groups; they keep
    // the id their source had in the group.
    for (const ListedSource& single : result.singles) {
        // With singles 1 and 2 and a group 3 of sources 4 and 5, splitting the group keeps rows 1
        // and 2, removes 3 and adds 4 and 5 here.
        if (std::find(kept.begin(), kept.end(), single.taskId) != kept.end())
            continue;
        const QModelIndex row = model.AddTask(ProbedRecord(doors, single.path, single.taskId));
        doors.list.SelectOnly(row);
        doors.applyCurrentProfile();
    }
    for (const ListedGroup& group : result.groups)
        AddGroup(group, opening, doors);
}

} // namespace tessaly::merge
