/*
 * Takes the checked rows of the task list through the converter in up to two phases: first the
 * tasks and merge parts, then the joins of the merge groups. Queue prepares the rows, refuses a
 * batch that cannot run and fills the state that Start and the converter's events rely on. Each
 * ended task is folded into the progress and the row it belongs to; the end of the first phase
 * either finishes the batch or starts a timer that queues the joins. The encoder's tag gates all
 * of this, since events that arrive while it is Idle are dropped, and JoinPhase keeps a second
 * round of joins from starting.
 */
#include "BatchRun.h"

#include <QCoreApplication>
#include <QStringList>

#include "SourceCutShort.h"
#include "SourceDate.h"

#include "EncoderLookup.h"
#include "EngineFailure.h"
#include "MergeFolder.h"
#include "OutputFolderCheck.h"
#include "TFFDecoder.h"
#include "TFFEncoder.h"
#include "TaskListModel.h"
#include "language/TranslatedMessage.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace tessaly::progress {

using RunMark = engine::TFFEncoder::RunMark;

QString MissingOutputFolderText()
{
    return QCoreApplication::translate(
        "BatchRun", "The current output folder does not exist, please reselect an output folder.");
}

QString CannotCreateOutputText()
{
    return QCoreApplication::translate("BatchRun",
        "Can not creating output file. \rPlease check disk space or operating authority, and "
        "select a new output folder.");
}

QString CannotCreateOutputText(const std::string& folder, const std::string& reason)
{
    return CannotCreateOutputText() + QStringLiteral("\r\r") + QString::fromStdString(folder + ": " + reason);
}

QString MissingRequiredFilesText()
{
    return QCoreApplication::translate("BatchRun", "Can not find required files, please reinstall!");
}

QString SilentMergeSourcesText()
{
    return QCoreApplication::translate("BatchRun",
        "There are one or more files have no audio. So, if you keep conversion, the merged video "
        "will not contain audio.\rYou can remove the silent file(s) and then start conversion to "
        "solve this problem.\rClick \"Ok\" to skip this problem and keep conversion, click "
        "\"Cancel\" back to main window.");
}

QString MergeErrorText()
{
    return QCoreApplication::translate("BatchRun", "          Merge Error!          ");
}

QString ConversionFailedText(const std::string& fileName, const std::string& reason)
{
    // An empty reason is replaced by a stock sentence, so the box never shows a blank cause.
    const QString shownReason = reason.empty() ? QCoreApplication::translate("BatchNotice", run::kNoFailureReason)
                                               : QString::fromStdString(reason);
    // The two-argument form of arg fills both places in one pass, so a file name that itself
    // contains "%2" is not taken for a placeholder.
    return QCoreApplication::translate("BatchNotice", run::kConversionFailed)
        .arg(QString::fromStdString(fileName), shownReason);
}

QString CutShortNoticesText(const std::vector<engine::TSourceCutShort>& sources)
{
    const std::string message = QCoreApplication::translate("BatchNotice", run::kSourceCutShortNotice).toStdString();
    QStringList lines;
    for (const engine::TSourceCutShort& source : sources)
        lines << QString::fromStdString(run::SourceCutShortText(source, message));
    return lines.join(QLatin1Char('\n'));
}

// random_ and overlay_ are declared ahead of effectEnvironment_, and members are built in order of
// declaration, so both exist when they are handed to it. Keep that order in the class.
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
    // The timer repeats until stopped; Timer_mergeTimer counts on that to try again when the
    // encoder will not give up its tasks yet.
    Timer_merge.setInterval(500);
    QObject::connect(&Timer_merge, &QTimer::timeout, [this] { Timer_mergeTimer(); });
}

std::vector<TTree*> BatchRun::MergeSourcesOf(const QModelIndex& group) const
{
    std::vector<TTree*> sources;
    for (int row = 0; row < tasks_.rowCount(group); ++row) {
        TTree& child = tasks_.Record(tasks_.index(row, 0, group));
        // The group's effects hang below its sources as a marker row.
        if (child.Kind == RowKind::Source)
            sources.push_back(&child);
    }
    return sources;
}

// The prepared task is written back into its row before any check is made, so a start that is
// refused later still leaves the rows changed.
std::vector<run::QueuedWork> BatchRun::PrepareRows(const StartRequest& request)
{
    // The boxes' entries are read with the profile the panel shows.
    std::optional<TFormat> shownProfile = request.shownProfile;
    // All rows share this one local copy, so nothing done through the pointer reaches the caller's
    // request; without a shown profile it is null.
    TFormat* shown = shownProfile ? &*shownProfile : nullptr;
    std::vector<run::QueuedWork> work;
    for (int row = 0; row < tasks_.TopLevelCount(); ++row) {
        const QModelIndex index = tasks_.TopLevel(row);
        if (!tasks_.IsChecked(index))
            continue;
        TTree& task = tasks_.Record(index);
        run::PreparedTask prepared = run::PrepareTask({ .origin = run::TaskOrigin::PanelRow,
            .source = &task,
            .profile = shown,
            .profileIndex = task.ProfileIndex,
            .choices = request.choices,
            .clip = { std::nullopt, std::nullopt, request.clipMode },
            .folders = request.folders,
            .media = &media_ });
        task = std::move(prepared.task);
        // The work item points at the row's own record, not at a copy, so later steps that write
        // through it change what the list holds.
        work.push_back(
            { &task, std::move(prepared.settings), task.IsMerge ? MergeSourcesOf(index) : std::vector<TTree*> {},
                { true, std::move(prepared.encoderRefusal) } });
    }
    return work;
}

// The id goes into batchTaskIds_ for two reasons: Queue uses it to drop the row from the work, and
// Counts then reports the row as failed.
void BatchRun::MarkGone(const run::GoneSource& gone)
{
    TTree* task = FindRow(gone.taskId);
    if (task == nullptr)
        return;
    task->State = TaskState::Failed;
    task->FailureReason = gone.caption + ": " + gone.reason;
    batchTaskIds_.push_back(task->TaskId);
    tasks_.RecordChanged(tasks_.FindTask(gone.taskId));
    view_.ConversionFailed(ConversionFailedText(gone.caption, gone.reason));
}

// The order matters: the output folder is checked first, then gone sources are marked, then the
// encoder is emptied, and only after that is anything queued. Progress, phase and effect tables
// are built last, from what was really queued.
QueueOutcome BatchRun::Queue(const StartRequest& request)
{
    batchTaskIds_.clear();
    cutShort_.clear();
    std::vector<run::QueuedWork> work = PrepareRows(request);
    // Told before anything is queued: a batch that cannot write fails every
    // task, each with a box.
    const run::BatchCheck check = run::CheckBatch(request.folders.output, work);
    if (check.folder.problem == run::FolderProblem::Missing) {
        view_.Warn(MissingOutputFolderText());
        return QueueOutcome::Refused;
    }
    if (check.folder.problem != run::FolderProblem::None) {
        std::string shown = request.folders.output;
        // Trailing slashes are cut for display, "/out//" becoming "/out"; the length test keeps
        // the root "/" from turning into nothing.
        while (shown.size() > 1 && shown.back() == '/')
            shown.pop_back();
        view_.Warn(CannotCreateOutputText(shown, check.folder.reason));
        return QueueOutcome::Refused;
    }
    for (const run::GoneSource& gone : check.gone)
        MarkGone(gone);
    // Refused only when gone sources left nothing to do. A list without checked rows has no gone
    // ones either and goes on to NothingQueued.
    if (!check.gone.empty() && !check.anyLeft)
        return QueueOutcome::Refused;
    try {
        encoder_.ClearTasks();
    } catch (const std::exception&) {
        return QueueOutcome::Refused;
    }
    // Kept for the time after this call: the ended-task handler, the joins and FinishBatch read
    // the date choice, join encoders, merge folder and part extensions from it.
    request_ = request;
    // Its source went since it was added; told above.
    std::erase_if(work, [this](const run::QueuedWork& item) {
        return std::find(batchTaskIds_.begin(), batchTaskIds_.end(), item.task->TaskId) != batchTaskIds_.end();
    });
    if (!work.empty())
        joinSettings_ = work.front().settings;
    std::error_code error;
    // With an error code the call does not throw when the folder cannot be made, and a folder that
    // already exists is no error.
    if (std::any_of(work.begin(), work.end(), [](const run::QueuedWork& item) { return item.task->IsMerge; }))
        std::filesystem::create_directories(request.folders.merge, error);
    shape_ = run::ShapeBatch(request.batchCountIndex, run::TaskLoads(work), media_.ProcessorCount());
    run::ShareThreads(work, shape_);
    run::EncoderTaskQueue queue(encoder_);
    queued_ = run::QueueTasks(queue, work, media_, state_, [this] { return view_.KeepSilentSources(); });
    // The user declined to go on without audio. Tasks queued before the question was asked are
    // taken out again.
    if (queued_.cancelled) {
        encoder_.ClearTasks();
        run::EndBatch(state_);
        return QueueOutcome::Refused;
    }
    if (queued_.refusal) {
        view_.Warn(QString::fromStdString(queued_.refusal->caption + ": ")
            + platform::TranslatedText(queued_.refusal->reason));
        return QueueOutcome::Refused;
    }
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
    // The parts of a merge group carry the same row id, so ids are added once: 7, 7, 9 gives 7 and
    // 9, and Counts sees two rows rather than three tasks.
    for (const std::int32_t taskId : queued_.TaskIdByIndex)
        if (std::find(batchTaskIds_.begin(), batchTaskIds_.end(), taskId) == batchTaskIds_.end())
            batchTaskIds_.push_back(taskId);
    std::vector<std::string> targets;
    for (const auto& output : queued_.outputs)
        targets.push_back(output.TargetFile);
    progress_ = run::BatchProgress(queued_.TaskIdByIndex, targets);
    phaseTaskIds_ = queued_.TaskIdByIndex;
    frameEffects_ = run::BatchFrameEffects(queued_, [this](std::int32_t taskId) { return FindRow(taskId); });
    // The pool is made for the first batch that has effects and reused by later ones.
    if (frameEffects_.Any() && !effectBands_) {
        effectBands_ = std::make_unique<tools::BandPool>(tools::EffectThreadCount());
        effectEnvironment_.bands = effectBands_.get();
    }
    view_.TrayProgress(0, QCoreApplication::translate("BatchRun", "Converting..."));
    // Clamped before the cast so that the value stays within the six choices: -1 becomes 0 and 9
    // becomes 5.
    encoder_.SetThreadPriority(static_cast<engine::TThreadPriority>(std::clamp(request.threadPriorityIndex, 0, 5)));
    return QueueOutcome::Queued;
}

// Rows deleted since the batch are left out of the total too: five ids with one row removed give a
// total of 4. Rows neither done nor failed count in the total alone.
BatchCounts BatchRun::Counts()
{
    BatchCounts counts;
    for (const std::int32_t taskId : batchTaskIds_) {
        const TTree* task = FindRow(taskId);
        if (task == nullptr)
            continue;
        ++counts.total;
        counts.finished += task->State == TaskState::Done ? 1 : 0;
        counts.failed += task->State == TaskState::Failed ? 1 : 0;
    }
    return counts;
}

void BatchRun::Start()
{
    // Set before the tasks start, because the event handlers ignore everything under the Idle tag.
    encoder_.SetTag(RunMark::Running);
    // No more are started than are queued: a shape of 4 with 2 tasks starts 2.
    encoder_.StartTask(std::min(shape_.tasksAtOnce, encoder_.QueuedTaskCount()));
}

void BatchRun::Pause()
{
    encoder_.PauseTasks();
}

void BatchRun::Resume()
{
    encoder_.ResumeTasks();
}

// JoinPhase must be set before the tasks are stopped, so that the last one to end leads to
// FinishBatch instead of the merge timer. If that timer is already running, its next tick ends the
// batch.
void BatchRun::Stop()
{
    // No merge join may start from the tasks being stopped.
    state_.JoinPhase = true;
    encoder_.StopTasks(true);
}

// Null when the row is no longer in the list; callers have to check.
TTree* BatchRun::FindRow(std::int32_t taskId)
{
    // Only top-level rows are queued as engine tasks.
    return tasks_.FindTaskRecord(taskId);
}

void BatchRun::FFVCLProgress(const engine::TProgressInfo& info)
{
    if (encoder_.Tag() == RunMark::Idle)
        return;
    const int image = progress_.Progress(info, [this](std::int32_t taskId) { return FindRow(taskId); });
    tasks_.AllRecordsChanged();
    view_.TrayProgress(image, {});
}

// The progress is updated first, and its outcome decides the rest: date, notices, failure box,
// sound and finally the end of the batch. Part results must be recorded before that last step,
// which asks whether there are merges to join.
void BatchRun::FFVCLTerminate(const engine::TTerminateInfo& info)
{
    if (encoder_.Tag() == RunMark::Idle)
        return;
    const run::TerminateOutcome outcome = progress_.Terminate(
        info, [this](std::int32_t taskId) { return FindRow(taskId); },
        [this](const engine::TTerminateInfo& failed) {
            return platform::TranslatedText(
                engine::ShownFailure(encoder_.TaskFailure(failed.EngineTask), failed.FailureText))
                .toStdString();
        });
    // Recorded in the part phase only. A part counts as good when it ran to its end and did not
    // fail; a negative number belongs to no engine task.
    if (!state_.JoinPhase && info.EngineTask >= 0)
        queued_.merges.PartEnded(info.EngineTask, info.RanToEnd && !info.Failed, info.OutputFile);
    if (request_.keepSourceDate && outcome.taskFinished)
        KeepSourceDateOf(info);
    if (outcome.sourceCutShort)
        cutShort_.push_back(*outcome.sourceCutShort);
    tasks_.AllRecordsChanged();
    if (outcome.failed)
        view_.ConversionFailed(ConversionFailedText(outcome.failedCaption, outcome.failureReason));
    if (outcome.taskFinished)
        view_.TaskFinished();
    if (!outcome.batchEnded)
        return;
    // The progress window stays open while the parts are joined.
    if (!state_.JoinPhase && !queued_.merges.Empty()) {
        Timer_merge.start();
        return;
    }
    FinishBatch();
}

void BatchRun::KeepSourceDateOf(const engine::TTerminateInfo& info)
{
    // The engine's task number is an index into the current phase's table, so it is checked
    // against both ends before use.
    if (info.EngineTask < 0 || static_cast<std::size_t>(info.EngineTask) >= phaseTaskIds_.size()
        || info.OutputFile.empty())
        return;
    const std::int32_t taskId = phaseTaskIds_[static_cast<std::size_t>(info.EngineTask)];
    const TTree* row = FindRow(taskId);
    // In the first phase a merge row stands for one of its parts, which gets no date; in the join
    // phase the same row stands for the joined file.
    if (!row || (row->IsMerge && !state_.JoinPhase))
        return;
    std::vector<std::string> sources;
    if (row->IsMerge) {
        for (const TTree* source : MergeSourcesOf(tasks_.FindTask(taskId)))
            sources.push_back(source->SourcePath);
    } else {
        sources.push_back(row->SourcePath);
    }
    // A date that cannot be set leaves the output as it was written; the
    // conversion itself succeeded.
    std::string ignored;
    run::KeepSourceDate(info.OutputFile, sources, ignored);
}

// The tag is Idle before the view hears of the end, so an event that comes late no longer touches
// rows or tray.
void BatchRun::FinishBatch()
{
    Timer_merge.stop();
    run::EndBatch(state_);
    run::ClearMergeFolder(request_.folders.merge, request_.partExtensions);
    encoder_.SetTag(RunMark::Idle);
    view_.TrayProgress(10, QCoreApplication::translate("BatchRun", "100 % Processed"));
    view_.BatchEnded();
}

void BatchRun::Timer_mergeTimer()
{
    // The window closed, or the batch was stopped: nothing is joined.
    if (encoder_.Tag() == RunMark::Idle || state_.JoinPhase) {
        Timer_merge.stop();
        if (encoder_.Tag() != RunMark::Idle)
            FinishBatch();
        return;
    }
    try {
        encoder_.ClearTasks();
    } catch (const std::exception&) {
        // The timer is left running, so the next tick half a second later tries again.
        return;
    }
    Timer_merge.stop();
    run::EncoderTaskQueue queue(encoder_);
    const run::QueueResult joins = run::QueueJoins(
        queue, queued_.merges, [this](std::int32_t taskId) { return FindRow(taskId); }, request_.joinEncoders,
        joinSettings_, media_, state_);
    // Emptied once the joins are queued from it, so that the end of the joins finds no merges left
    // to start.
    queued_.merges = {};
    tasks_.AllRecordsChanged();
    // MergeFailed takes the place of BatchEnded here, and the merge folder is not cleared.
    if (!joins.ok) {
        run::EndBatch(state_);
        encoder_.SetTag(RunMark::Idle);
        view_.MergeFailed();
        return;
    }
    if (joins.outputs.empty()) {
        FinishBatch();
        return;
    }
    std::vector<std::string> targets;
    for (const auto& output : joins.outputs)
        targets.push_back(output.TargetFile);
    progress_ = run::BatchProgress(joins.TaskIdByIndex, targets, true);
    // Task numbers now refer to the joins, so the table is replaced; number 0 may have been a part
    // before and is the first join from here on.
    phaseTaskIds_ = joins.TaskIdByIndex;
    encoder_.SetPreviewBitmap(false);
    // Joins run one at a time, whatever number the batch was shaped for.
    encoder_.StartTask(1);
}

// Done and Failed rows keep their state; only those left in the middle become Ready.
void BatchRun::ResetRows()
{
    for (int row = 0; row < tasks_.TopLevelCount(); ++row) {
        TTree& record = tasks_.Record(tasks_.TopLevel(row));
        if (record.State == TaskState::Converting || record.State == TaskState::Waiting)
            record.State = TaskState::Ready;
    }
    tasks_.AllRecordsChanged();
}

// Works from the effects and environment that Queue set up before the start, without looking up
// rows in the list from the worker thread.
void BatchRun::FFVCLVideoOutputHook(engine::THookInfo& info)
{
    if (encoder_.Tag() == RunMark::Idle)
        return;
    frameEffects_.Apply(info, effectEnvironment_);
}

} // namespace tessaly::progress
