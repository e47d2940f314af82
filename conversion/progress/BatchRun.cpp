#include "BatchRun.h"

#include "EncoderLookup.h"
#include "TFFDecoder.h"
#include "TFFEncoder.h"
#include "TaskListModel.h"

#include <algorithm>
#include <exception>

namespace tessaly::progress {

QString MissingOutputFolderText()
{
    return QStringLiteral("The current output folder does not exist, please reselect an output folder.");
}

QString CannotCreateOutputText()
{
    return QStringLiteral("Can not creating output file. \rPlease check disk space or operating authority, and "
                          "select a new output folder.");
}

QString MissingRequiredFilesText()
{
    return QStringLiteral("Can not find required files, please reinstall!");
}

BatchRun::BatchRun(engine::TFFEncoder& encoder, engine::TFFDecoder& probe, tasklist::TaskListModel& tasks,
    BuilderState& state, const MediaLookup& media, BatchRunView& view, tools::OldFilmLineList& oldFilmLines)
    : encoder_(encoder)
    , probe_(probe)
    , tasks_(tasks)
    , state_(state)
    , media_(media)
    , view_(view)
    , overlay_(probe)
    , effectEnvironment_ { oldFilmLines, random_, &overlay_, {} }
{
}

QueueOutcome BatchRun::Queue(const StartRequest& request)
{
    std::error_code error;
    if (request.settings.OutputFolder.empty() || !std::filesystem::is_directory(request.settings.OutputFolder, error)) {
        view_.Warn(MissingOutputFolderText());
        return QueueOutcome::Refused;
    }
    try {
        encoder_.ClearTasks();
    } catch (const std::exception&) {
        return QueueOutcome::Refused;
    }
    std::vector<run::QueuedWork> work;
    for (int row = 0; row < tasks_.TopLevelCount(); ++row) {
        const QModelIndex index = tasks_.TopLevel(row);
        // Merge groups are converted by their own join, not as a task.
        if (tasks_.IsChecked(index) && !tasks_.Record(index).IsMerge)
            work.push_back({ &tasks_.Record(index), request.settings });
    }
    run::EncoderTaskQueue queue(encoder_);
    queued_ = run::QueueTasks(queue, work, media_, state_);
    if (!queued_.ok) {
        view_.Warn(CannotCreateOutputText());
        return QueueOutcome::Refused;
    }
    // The old-film effect reads this clip while the batch runs.
    probe_.ProbeClose();
    if (!probe_.ProbeOpen(request.oldFilmClip.string())) {
        view_.Warn(MissingRequiredFilesText());
        return QueueOutcome::Refused;
    }
    if (encoder_.QueuedTaskCount() == 0)
        return QueueOutcome::NothingQueued;
    std::vector<std::string> targets;
    for (const auto& output : queued_.outputs)
        targets.push_back(output.TargetFile);
    progress_ = run::BatchProgress(queued_.TaskIdByIndex, targets);
    frameEffects_ = run::BatchFrameEffects(queued_, [this](std::int32_t taskId) { return FindRow(taskId); });
    batchCountIndex_ = request.batchCountIndex;
    view_.TrayProgress(0, QStringLiteral("Converting..."));
    encoder_.SetThreadPriority(static_cast<engine::TThreadPriority>(std::clamp(request.threadPriorityIndex, 0, 5)));
    return QueueOutcome::Queued;
}

void BatchRun::Start()
{
    encoder_.SetTag(1);
    encoder_.StartTask(
        run::BatchSize(batchCountIndex_, state_.ThreadDemand, engine::ProcessorCount(), encoder_.QueuedTaskCount()));
}

void BatchRun::Pause()
{
    encoder_.PauseTasks();
}

void BatchRun::Resume()
{
    encoder_.ResumeTasks();
}

void BatchRun::Stop()
{
    // No merge join may start from the tasks being stopped.
    state_.JoinPhase = true;
    encoder_.StopTasks(true);
}

TTree* BatchRun::FindRow(std::int32_t taskId)
{
    // Only top-level rows are queued as engine tasks.
    return tasks_.FindTaskRecord(taskId);
}

void BatchRun::FFVCLProgress(const engine::TProgressInfo& info)
{
    if (encoder_.Tag() == 0)
        return;
    const int image = progress_.Progress(info, [this](std::int32_t taskId) { return FindRow(taskId); });
    tasks_.AllRecordsChanged();
    view_.TrayProgress(image, {});
}

void BatchRun::FFVCLTerminate(const engine::TTerminateInfo& info)
{
    if (encoder_.Tag() == 0)
        return;
    const run::TerminateOutcome outcome
        = progress_.Terminate(info, [this](std::int32_t taskId) { return FindRow(taskId); });
    tasks_.AllRecordsChanged();
    if (outcome.failed)
        view_.ConversionFailed(QString::fromStdString(run::ConversionFailedText()));
    if (outcome.taskFinished)
        view_.TaskFinished();
    if (!outcome.batchEnded)
        return;
    run::EndBatch(state_);
    encoder_.SetTag(0);
    view_.TrayProgress(10, QStringLiteral("100 % Processed"));
    view_.BatchEnded();
}

void BatchRun::ResetRows()
{
    for (int row = 0; row < tasks_.TopLevelCount(); ++row) {
        TTree& record = tasks_.Record(tasks_.TopLevel(row));
        if (record.StateText == "Converting" || record.StateText == "Waiting")
            record.StateText = "Ready";
    }
    tasks_.AllRecordsChanged();
}

void BatchRun::FFVCLVideoOutputHook(engine::THookInfo& info)
{
    if (encoder_.Tag() == 0)
        return;
    frameEffects_.Apply(info, effectEnvironment_);
}

} // namespace tessaly::progress
