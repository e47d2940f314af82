/*
 * Turns the rows of a batch into engine tasks, or into a plan of them without a queue. QueueTasks
 * and PlanTasks share one walk, which first looks for a reason to refuse the batch, then passes
 * over rows to leave out and hands each remaining row to a callback. TaskLoads and ShareThreads go
 * through the same rows in the same order, so a load and a thread share with the same number
 * belong together. ShareThreads has to come before queueing, because the options are built from
 * the settings it writes to. The builder state lasts through the batch until EndBatch resets it.
 */
#include "BatchQueue.h"

#include "EncoderCheck.h"
#include "MergeQueue.h"
#include "OptionBuilder.h"
#include "StaleClaims.h"
#include "TFFEncoder.h"
#include "TargetSize.h"
#include "tessaly/common/NoticeList.h"

#include <algorithm>
#include <optional>
#include <set>

namespace tessaly::run {
namespace {

// Records a row the batch leaves out; false when the row is to be queued.
bool LeftOut(const TTree& task, QueueResult& result)
{
    // The profile is tested first, so a done row without a profile is listed only under
    // withoutProfile.
    if (task.ProfileName == "---") {
        result.withoutProfile.push_back(task.Caption);
        return true;
    }
    if (task.State == TaskState::Done) {
        result.alreadyDone.push_back(task.Caption);
        return true;
    }
    return false;
}

// The first task to be converted whose encoder cannot write its output or
// whose size to fit cannot be had.
std::optional<TaskRefusal> FirstEncoderRefusal(const std::vector<QueuedWork>& work, const MediaLookup& media)
{
    for (const QueuedWork& item : work) {
        // The same rows as in LeftOut are skipped, but not recorded, since BuildAll records them
        // later. A change to one test has to be made in the other.
        const TTree* task = item.task;
        if (task == nullptr || task->ProfileName == "---" || task->State == TaskState::Done)
            continue;
        // An answer already stored with the item is used in place of asking the lookup again. The
        // size is checked only when the encoder passed, so an encoder refusal is the one reported.
        auto refused = item.encoders.asked ? item.encoders.refusal : EncoderRefusalMessage(*task, media);
        if (!refused)
            refused = FitSizeRefusalMessage(*task);
        if (refused)
            return TaskRefusal { task->Caption, std::move(*refused) };
    }
    return std::nullopt;
}

// Builds every queued row's options, handing each to queueOne until it
// says no.
template <typename QueueOne, typename QueueGroup>
QueueResult BuildAll(const std::vector<QueuedWork>& work, const MediaLookup& media, BuilderState& state,
    QueueOne queueOne, QueueGroup queueGroup)
{
    QueueResult result;
    // Looked at before any row is handed on, so a refused batch leaves the queue untouched.
    if (auto refused = FirstEncoderRefusal(work, media)) {
        result.ok = false;
        // The English line has to be built before the refusal is moved into the result.
        result.encoderRefusal = refused->caption + ": " + EnglishText(refused->reason);
        result.refusal = std::move(*refused);
        return result;
    }
    for (const QueuedWork& item : work) {
        if (item.task == nullptr || LeftOut(*item.task, result))
            continue;
        if (item.task->IsMerge) {
            // The group callback gets the result to fill in itself; nothing is added to inputs or
            // outputs for a group here.
            if (!queueGroup(item, result)) {
                result.ok = false;
                return result;
            }
            continue;
        }
        const TInputOptions input = BuildInputOptions(*item.task, item.settings);
        TOutputOptions output = BuildOutputOptions(*item.task, item.settings, media, state);
        // Inputs and outputs are recorded only once the callback accepted the row. When it
        // declines, the walk stops, and rows accepted earlier are not taken back here.
        if (!queueOne(item, input, output, result)) {
            result.ok = false;
            return result;
        }
        result.inputs.push_back(input);
        result.outputs.push_back(output);
    }
    return result;
}

} // namespace

int EncoderTaskQueue::AddTask(const TInputOptions& input)
{
    // This and the calls below pass the engine's number or error code straight through; QueueTasks
    // treats a negative one as failure and then asks for FailureText.
    return encoder_.AddTask(input.FileName, input);
}

int EncoderTaskQueue::AddInput(int task, const TInputOptions& input)
{
    return encoder_.AddInput(task, input.FileName, input);
}

int EncoderTaskQueue::SetOutput(int task, const TOutputOptions& output)
{
    return encoder_.SetOutput(task, output.TargetFile, output);
}

void EncoderTaskQueue::RemoveTask(int task)
{
    encoder_.RemoveTask(task);
}

std::string EncoderTaskQueue::FailureText() const
{
    return encoder_.LastFailureText();
}

QueueResult QueueTasks(TaskQueue& queue, const std::vector<QueuedWork>& work, const MediaLookup& media,
    BuilderState& state, const KeepSilentSources& keepSilentSources)
{
    // Before the names are planned: a killed converter's empty placeholder
    // must neither stay behind nor push this batch to a numbered name.
    if (!state.JoinPhase) {
        // A set, so that a folder shared by many rows is swept once.
        std::set<std::string> folders;
        for (const QueuedWork& item : work)
            if (!item.settings.OutputFolder.empty())
                folders.insert(item.settings.OutputFolder);
        for (const std::string& folder : folders)
            RemoveStaleClaims(folder);
    }
    return BuildAll(
        work, media, state,
        [&](const QueuedWork& item, const TInputOptions& input, TOutputOptions& output, QueueResult& result) {
            // The side inputs and the output are attached by this number, so the task has to be
            // added first.
            const int index = queue.AddTask(input);
            if (index < 0) {
                result.failureText = queue.FailureText();
                return false;
            }
            for (const TInputOptions& side : output.SideInputs) {
                if (queue.AddInput(index, side) < 0) {
                    // Read before RemoveTask, so that the text is the one of the call that failed.
                    // The half-built task is then removed, and no id is recorded for it.
                    result.failureText = queue.FailureText();
                    queue.RemoveTask(index);
                    return false;
                }
            }
            // The output wrapper: a task that cannot write goes again.
            if (queue.SetOutput(index, output) < 0) {
                result.failureText = queue.FailureText();
                queue.RemoveTask(index);
                return false;
            }
            // Recorded only after the output was accepted, so a task removed above leaves no entry
            // that would shift the ids after it. The join phase adds none here.
            if (!state.JoinPhase)
                result.TaskIdByIndex.push_back(item.task->TaskId);
            return true;
        },
        [&](const QueuedWork& item, QueueResult& result) {
            return QueueMergeParts(queue, item, media, state, keepSilentSources, result);
        });
}

QueueResult PlanTasks(const std::vector<QueuedWork>& work, const MediaLookup& media, BuilderState& state)
{
    // Options are built as for a real batch, including their effect on the builder state, but
    // nothing is queued. Merge groups are accepted without options, so they add neither an output
    // nor an id.
    return BuildAll(
        work, media, state,
        [](const QueuedWork& item, const TInputOptions&, TOutputOptions&, QueueResult& result) {
            result.TaskIdByIndex.push_back(item.task->TaskId);
            return true;
        },
        [](const QueuedWork&, QueueResult&) { return true; });
}

std::string SkippedTasksText(const QueueResult& result, const MessageTranslator& translate)
{
    // Without a translator the English text is used.
    const auto shown
        = [&translate](const ShownMessage& message) { return translate ? translate(message) : EnglishText(message); };
    const auto heading = [&shown](const char* english) { return shown({ "SkippedTasks", english, {} }); };
    // A failed or refused batch does not count as having nothing to queue, so it does not get the
    // hint to check tasks.
    const bool nothingQueued = result.ok && result.outputs.empty();
    if (nothingQueued && result.withoutProfile.empty() && result.alreadyDone.empty())
        return heading(
            TESSALY_TR_NOOP("SkippedTasks", "Nothing to convert: check the tasks to convert in the task list."));
    std::string text;
    if (!result.withoutProfile.empty())
        text = NoticeList(heading(TESSALY_TR_NOOP("SkippedTasks",
                              "Not converted: no output profile fits the source of these tasks (profile \"---\"). "
                              "Choose another profile for them:")),
            result.withoutProfile);
    // Done tasks are named only when nothing was queued; beside tasks that do convert they are
    // passed over silently. Tasks without a profile are named in either case.
    if (nothingQueued && !result.alreadyDone.empty()) {
        if (!text.empty())
            text += "\n\n";
        text += NoticeList(heading(TESSALY_TR_NOOP("SkippedTasks",
                               "Not converted again: these tasks are done already. Change a setting of a task to "
                               "convert it again:")),
            result.alreadyDone);
    }
    // The notices of all outputs go into one list under a single heading.
    std::vector<std::string> notices;
    for (const TOutputOptions& output : result.outputs)
        for (const ShownMessage& notice : output.Notices)
            notices.push_back(shown(notice));
    if (!notices.empty()) {
        if (!text.empty())
            text += "\n\n";
        text += NoticeList(
            heading(TESSALY_TR_NOOP("SkippedTasks", "Converted without some of what the sources hold:")), notices);
    }
    return text;
}

namespace {

// 921600 pixels; a picture of exactly this size already counts as large.
constexpr std::int64_t kLargePicturePixels = 1280 * 720;

// The load of converting source with the profile and sizes of task (a merge
// group's part takes its group's).
TaskLoad LoadOf(const TTree& task, const TTree& source)
{
    // 0 x 0 is a profile without video; -1 keeps the source's size.
    if (!source.HasVideo || (task.TargetWidth == 0 && task.TargetHeight == 0))
        return TaskLoad::AudioOnly;
    // Each side falls back to the source by itself: -1 x 480 over a 1920 x 1080 source counts 1920
    // * 480 = 921600 pixels, just enough for LargeVideo.
    const std::int64_t width = task.TargetWidth > 0 ? task.TargetWidth : source.SourceWidth;
    const std::int64_t height = task.TargetHeight > 0 ? task.TargetHeight : source.SourceHeight;
    return width * height >= kLargePicturePixels ? TaskLoad::LargeVideo : TaskLoad::SmallVideo;
}

} // namespace

std::vector<TaskLoad> TaskLoads(const std::vector<QueuedWork>& work)
{
    std::vector<TaskLoad> loads;
    // LeftOut serves only as the test here; the captions it collects are dropped.
    QueueResult ignored;
    for (const QueuedWork& item : work) {
        if (item.task == nullptr || LeftOut(*item.task, ignored))
            continue;
        if (!item.task->IsMerge) {
            loads.push_back(LoadOf(*item.task, *item.task));
            continue;
        }
        // A group adds one load for each of its sources rather than one for itself.
        for (const TTree* source : item.mergeSources)
            if (source != nullptr)
                loads.push_back(LoadOf(*item.task, *source));
    }
    return loads;
}

void ShareThreads(std::vector<QueuedWork>& work, const BatchShape& shape)
{
    // Has to advance exactly as TaskLoads adds loads: once for a plain row, once for each non-null
    // source of a group. If the two walks differ, later rows get another task's share.
    std::size_t next = 0;
    QueueResult ignored;
    for (QueuedWork& item : work) {
        if (item.task == nullptr || LeftOut(*item.task, ignored))
            continue;
        if (!item.task->IsMerge) {
            item.settings.EncoderThreads = shape.ThreadsOf(next++);
            continue;
        }
        // The group has a single thread setting for all its parts, so it takes the lowest share:
        // 4, 2 and 3 give 2. Zero stands for no share seen yet and remains when the group has no
        // source.
        int smallest = 0;
        for (const TTree* source : item.mergeSources) {
            if (source == nullptr)
                continue;
            const int share = shape.ThreadsOf(next++);
            smallest = smallest == 0 ? share : std::min(smallest, share);
        }
        item.settings.EncoderThreads = smallest;
    }
}

void EndBatch(BuilderState& state)
{
    // With the flag left set, the next QueueTasks would neither sweep stale claims nor record task
    // ids. The claimed targets belong to the ended batch and go with it.
    state.JoinPhase = false;
    state.ClaimedTargets.clear();
}

} // namespace tessaly::run
