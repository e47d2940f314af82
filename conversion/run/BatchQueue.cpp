#include "BatchQueue.h"

#include "MergeQueue.h"
#include "OptionBuilder.h"
#include "StaleClaims.h"
#include "TFFEncoder.h"
#include "tessaly/common/NoticeList.h"

#include <algorithm>
#include <set>

namespace tessaly::run {
namespace {

// Records a row the batch leaves out; false when the row is to be queued.
bool LeftOut(const TTree& task, QueueResult& result)
{
    if (task.ProfileName == "---") {
        result.withoutProfile.push_back(task.Caption);
        return true;
    }
    if (task.StateText == "Done") {
        result.alreadyDone.push_back(task.Caption);
        return true;
    }
    return false;
}

// Builds every queued row's options, handing each to queueOne until it
// says no.
template <typename QueueOne, typename QueueGroup>
QueueResult BuildAll(const std::vector<QueuedWork>& work, const MediaLookup& media, BuilderState& state,
    QueueOne queueOne, QueueGroup queueGroup)
{
    QueueResult result;
    for (const QueuedWork& item : work) {
        if (item.task == nullptr || LeftOut(*item.task, result))
            continue;
        if (item.task->IsMerge) {
            if (!queueGroup(item, result)) {
                result.ok = false;
                return result;
            }
            continue;
        }
        const TInputOptions input = BuildInputOptions(*item.task, item.settings);
        TOutputOptions output = BuildOutputOptions(*item.task, item.settings, media, state);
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

engine::TOutputOptions ToEngine(const TOutputOptions& output)
{
    engine::TOutputOptions record;
    record.TargetFile = output.TargetFile;
    record.OptionText = output.OptionText;
    record.HookVideoOutput = output.HookVideoOutput;
    record.HookPixelBits = output.HookPixelBits;
    record.JoinInputs = output.JoinInputs;
    record.OwnerTag = output.OwnerTag;
    return record;
}

int EncoderTaskQueue::AddTask(const TInputOptions& input)
{
    return encoder_.AddTask(input.SourceFile, { input.SourceFile, input.OptionText });
}

int EncoderTaskQueue::AddInput(int task, const TInputOptions& input)
{
    return encoder_.AddInput(task, input.SourceFile, { input.SourceFile, input.OptionText });
}

int EncoderTaskQueue::SetOutput(int task, const TOutputOptions& output)
{
    return encoder_.SetOutput(task, output.TargetFile, ToEngine(output));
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
            const int index = queue.AddTask(input);
            if (index < 0) {
                result.failureText = queue.FailureText();
                return false;
            }
            // The output wrapper: a task that cannot write goes again.
            if (queue.SetOutput(index, output) < 0) {
                result.failureText = queue.FailureText();
                queue.RemoveTask(index);
                return false;
            }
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
    return BuildAll(
        work, media, state,
        [](const QueuedWork& item, const TInputOptions&, TOutputOptions&, QueueResult& result) {
            result.TaskIdByIndex.push_back(item.task->TaskId);
            return true;
        },
        [](const QueuedWork&, QueueResult&) { return true; });
}

std::string SkippedTasksText(const QueueResult& result)
{
    const bool nothingQueued = result.ok && result.outputs.empty();
    if (nothingQueued && result.withoutProfile.empty() && result.alreadyDone.empty())
        return "Nothing to convert: check the tasks to convert in the task list.";
    std::string text;
    if (!result.withoutProfile.empty())
        text = NoticeList("Not converted: no output profile fits the source of these tasks (profile \"---\"). "
                          "Choose another profile for them:",
            result.withoutProfile);
    if (nothingQueued && !result.alreadyDone.empty()) {
        if (!text.empty())
            text += "\n\n";
        text += NoticeList(
            "Not converted again: these tasks are done already. Change a setting of a task to convert it again:",
            result.alreadyDone);
    }
    return text;
}

int BatchSize(int batchCountIndex, std::int32_t threadDemand, int processorCount, int queuedTaskCount)
{
    int atOnce = batchCountIndex <= 0 ? 10 : batchCountIndex;
    if (threadDemand > 2 * processorCount && atOnce > 2)
        atOnce = 2;
    return std::min(atOnce, queuedTaskCount);
}

void EndBatch(BuilderState& state)
{
    state.JoinPhase = false;
    state.ClaimedTargets.clear();
}

} // namespace tessaly::run
