/*
 * Checks a batch in two stages, folder first and sources second, with one test deciding for both
 * which rows count.
 */
#include "BatchChecks.h"

#include <optional>

namespace tessaly::run {
namespace {

// A row the batch converts: with a profile, not done.
bool ToConvert(const QueuedWork& item)
{
    return item.task != nullptr && item.task->ProfileName != "---" && item.task->State != TaskState::Done;
}

} // namespace

BatchCheck CheckBatch(const std::string& outputFolder, const std::vector<QueuedWork>& work)
{
    BatchCheck check;
    std::vector<std::uint64_t> estimates;
    for (const QueuedWork& item : work)
        if (ToConvert(item))
            estimates.push_back(EstimatedOutputBytes(*item.task));
    // A folder problem returns with gone empty and anyLeft false, so callers have to read
    // folder.problem before those two.
    check.folder = CheckOutputFolder(outputFolder, estimates);
    if (check.folder.problem != FolderProblem::None)
        return check;
    for (const QueuedWork& item : work) {
        if (!ToConvert(item))
            continue;
        const TTree& task = *item.task;
        std::optional<std::string> gone;
        std::string caption = task.Caption;
        if (task.IsMerge) {
            // The first unreadable source settles the group and the rest are not asked. The
            // caption becomes that source's, while the reported TaskId stays the group's.
            for (const TTree* source : item.mergeSources)
                if (!gone && (gone = SourceGone(source->SourcePath)))
                    caption = source->Caption;
        } else {
            gone = SourceGone(task.SourcePath);
        }
        if (gone)
            check.gone.push_back({ task.TaskId, caption, *gone });
        else
            check.anyLeft = true;
    }
    return check;
}

} // namespace tessaly::run
