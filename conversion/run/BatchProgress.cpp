/*
 * Turns engine events into table rows, row states and display texts. Progress, Terminate and Tick
 * change the table; OverallPercent and the text functions only read it. The engine's task number
 * indexes the ids, the target files and the table alike, and the caller's finder leads from an id
 * to its row. Table and id list can differ in length, so each is checked against its own size.
 */
#include "BatchProgress.h"

#include "tessaly/common/Placeholders.h"

#include "TTree.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tessaly::run {

// The table is sized from the member targetFiles_, since the parameter has been moved from by
// then. This needs targetFiles_ to stay declared before table_.
BatchProgress::BatchProgress(
    std::vector<std::int32_t> taskIdByIndex, std::vector<std::string> targetFiles, bool joining)
    : taskIdByIndex_(std::move(taskIdByIndex))
    , targetFiles_(std::move(targetFiles))
    , table_(targetFiles_.size())
    , joining_(joining)
{
}

int PercentOf(std::int64_t currentUs, std::int64_t totalUs)
{
    if (totalUs <= 0)
        return 0;
    // Not capped: a position past the total gives more than 100, which PercentText turns into "99
    // %".
    return static_cast<int>(std::lround(static_cast<double>(currentUs) / static_cast<double>(totalUs) * 100.0));
}

int BatchProgress::Progress(const engine::TProgressInfo& info, const RowFinder& findRow)
{
    const int i = info.EngineTask;
    if (i >= 0 && i < TaskCount()) {
        TaskProgress& row = table_[static_cast<std::size_t>(i)];
        // At 61 s of an announced 60 s the total becomes 62 s, so the row stays short of its end
        // and Tick goes on counting it.
        row.positionUs = info.CurrentTime;
        // A task running past its announced length keeps a total ahead of it.
        row.totalUs = info.TotalTime < info.CurrentTime ? info.CurrentTime + 1000000 : info.TotalTime;
    }
    if (i >= 0 && i < static_cast<int>(taskIdByIndex_.size()))
        if (TTree* task = findRow(taskIdByIndex_[static_cast<std::size_t>(i)]))
            task->State = TaskState::Converting;
    // At least 1, so that an empty table does not divide by zero.
    const int count = std::max(TaskCount(), 1);
    const double p = PercentOf(info.CurrentTime, info.TotalTime);
    // Tasks before this one count as complete. With 4 tasks and the second (i = 1) half done, 25 +
    // 12.5 rounds to 38, which gives picture 3.
    const long overall = std::lround(100.0 / count * i + p / count);
    return static_cast<int>(std::clamp(overall, 0L, 100L) / 10);
}

TerminateOutcome BatchProgress::Terminate(
    const engine::TTerminateInfo& info, const RowFinder& findRow, const FailureShower& showFailure)
{
    TerminateOutcome outcome;
    outcome.failed = info.Failed;
    outcome.failureText = info.FailureText;
    // A negative task number ends the whole batch. Rows that did not fail are set to 100 of 100
    // but keep their times, stop text and cut-short note. The braces fill TaskProgress by
    // position, so they depend on the order of its fields.
    if (info.EngineTask < 0) {
        outcome.batchEnded = true;
        for (TaskProgress& row : table_)
            if (!row.failed)
                row = { 100, 100, row.elapsedUs, false, row.stoppedText, row.keptUs, row.keptOfUs, row.cutShort };
        return outcome;
    }
    // The engine writes under the next numbered name when a file of the
    // target's name appeared after the batch was planned.
    if (!info.OutputFile.empty() && info.EngineTask < TaskCount())
        targetFiles_[static_cast<std::size_t>(info.EngineTask)] = info.OutputFile;
    // From here the cases are failed, stopped and finished, in that order; each of the first two
    // returns early, so only a finished task reaches the end.
    const int i = info.EngineTask;
    TTree* task
        = i < static_cast<int>(taskIdByIndex_.size()) ? findRow(taskIdByIndex_[static_cast<std::size_t>(i)]) : nullptr;
    // A failed task names no output: only a task that wrote its file is
    // "Done".
    if (info.Failed) {
        ++failedCount_;
        if (i < TaskCount())
            table_[static_cast<std::size_t>(i)].failed = true;
        // The files whose path may lead the failure text: the target, already under the engine's
        // own name if it gave one, and the source.
        std::vector<std::string> paths;
        if (i < TaskCount())
            paths.push_back(targetFiles_[static_cast<std::size_t>(i)]);
        if (task != nullptr) {
            paths.push_back(task->SourcePath);
            outcome.failedCaption = task->Caption;
        }
        outcome.failureReason = FailureReason(showFailure ? showFailure(info) : info.FailureText, paths);
        if (task != nullptr) {
            task->State = TaskState::Failed;
            task->FailureReason = outcome.failureReason;
        }
        return outcome;
    }
    // A stopped task raises neither counter and its row state is left as it was. Without an output
    // file the outcome carries no stop text either.
    if (!info.RanToEnd) {
        // What a stopped task wrote stays, under its name: said as partial.
        if (!info.OutputFile.empty()) {
            outcome.stoppedText = StoppedText(info.KeptTime, info.TotalTime);
            if (i < TaskCount()) {
                TaskProgress& row = table_[static_cast<std::size_t>(i)];
                row.stoppedText = outcome.stoppedText;
                row.keptUs = info.KeptTime;
                row.keptOfUs = info.TotalTime;
            }
        }
        return outcome;
    }
    ++finishedCount_;
    if (i < TaskCount()) {
        TaskProgress& row = table_[static_cast<std::size_t>(i)];
        // 100 of 100 is only a ratio here, not microseconds. It reads as "100 %", leaves no
        // remaining time and keeps Tick from counting the row further.
        row.positionUs = 100;
        row.totalUs = 100;
        row.cutShort = info.SourceCutShort;
        lastOutputFile_ = targetFiles_[static_cast<std::size_t>(i)];
    }
    outcome.sourceCutShort = info.SourceCutShort;
    if (task != nullptr)
        task->State = task->IsMerge && !joining_ ? TaskState::Waiting : TaskState::Done;
    outcome.taskFinished = true;
    return outcome;
}

std::string BatchEndedNoticeText(int finished, int failed)
{
    return FillPlaces(kBatchEndedNotice, { std::to_string(finished), std::to_string(failed) });
}

int BatchProgress::OverallPercent() const
{
    if (table_.empty())
        return 0;
    // The mean of all rows' shares: one failed, one finished, one half done and one not started
    // give 2.5 of 4, shown as 63.
    double done = 0.0;
    for (const TaskProgress& row : table_) {
        if (row.failed)
            done += 1.0;
        else if (row.totalUs > 0)
            done += std::clamp(static_cast<double>(row.positionUs) / static_cast<double>(row.totalUs), 0.0, 1.0);
    }
    return static_cast<int>(std::lround(done / static_cast<double>(table_.size()) * 100.0));
}

void BatchProgress::Tick()
{
    // Each call stands for one second, so the caller has to call it at that pace for the time
    // estimates to hold.
    elapsedUs_ += 1000000;
    for (TaskProgress& row : table_)
        if (row.positionUs > 0 && row.positionUs < row.totalUs)
            row.elapsedUs += 1000000;
}

std::string StoppedText(std::int64_t keptUs, std::int64_t totalUs)
{
    const auto seconds = [](std::int64_t us) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(std::max<std::int64_t>(us, 0)) / 1e6);
        return std::string(text);
    };
    std::string text = "stopped: kept " + seconds(keptUs);
    if (totalUs > 0)
        text += " of " + seconds(totalUs);
    return text;
}

std::string PercentText(const TaskProgress& progress)
{
    // The order matters: a task that failed before any progress has no total and would otherwise
    // read "Waiting".
    if (progress.failed)
        return "Failed";
    if (!progress.stoppedText.empty())
        return progress.stoppedText;
    if (progress.totalUs <= 0)
        return "Waiting";
    const int p = PercentOf(progress.positionUs, progress.totalUs);
    return p <= 100 ? std::to_string(p) + " %" : "99 %";
}

namespace {

std::string ClockText(std::int64_t microseconds)
{
    // Negative times count as zero. 3725 s gives "01 : 02 : 05"; the hours are not wrapped at 24.
    const std::int64_t seconds = std::max<std::int64_t>(microseconds, 0) / 1000000;
    char text[48];
    std::snprintf(text, sizeof text, "%.2d : %.2d : %.2d", static_cast<int>(seconds / 3600),
        static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

} // namespace

std::string RemainingText(const TaskProgress& progress)
{
    // A position of zero would be the divisor below.
    if (progress.positionUs <= 0 || progress.failed)
        return {};
    // Time left at the pace so far: 20 s of 60 s done in 10 s gives 40 / 20 * 10 = 20 s.
    const double left = static_cast<double>(progress.totalUs - progress.positionUs)
        / static_cast<double>(progress.positionUs) * static_cast<double>(progress.elapsedUs);
    return ClockText(std::llround(left));
}

std::string BatchRemainingText(const BatchProgress& progress)
{
    const int percent = progress.OverallPercent();
    if (percent <= 0 || progress.ElapsedUs() <= 0)
        return {};
    // 25 percent after 30 s gives 30 * 75 / 25 = 90 s, shown as "00 : 01 : 30".
    return ClockText(std::llround(static_cast<double>(progress.ElapsedUs()) * (100 - percent) / percent));
}

std::string ConversionFailedText(const std::string& fileName, const std::string& reason)
{
    return FillPlaces(kConversionFailed, { fileName, reason.empty() ? kNoFailureReason : reason });
}

std::string FailureReason(const std::string& failureText, const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        // "/a.avi: Read-only file system" becomes "Read-only file system". Only the start of the
        // text is compared and the first matching path wins; an empty path is skipped, as it would
        // strip a bare ": ".
        const std::string prefix = path + ": ";
        if (!path.empty() && failureText.rfind(prefix, 0) == 0)
            return failureText.substr(prefix.size());
    }
    return failureText;
}

} // namespace tessaly::run
