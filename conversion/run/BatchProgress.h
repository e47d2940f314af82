#pragma once
// What the converter's events do to a batch: the progress table (position,
// total and elapsed time per task), the row states and the texts the
// progress window and the command-line converter show. Plain values; the
// caller finds rows and shows the results.

#include "tessaly/common/Translatable.h"
#include "tessaly/engine/EncoderTypes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TTree;

namespace tessaly::run {

struct TaskProgress {
    std::int64_t positionUs = 0;
    std::int64_t totalUs = 0;
    std::int64_t elapsedUs = 0;
    // The engine failed the task: its row reads "Failed", not a percentage.
    bool failed = false;
    // Once a stopped task kept what it wrote: "stopped: kept 17.3 s of 60.0 s",
    // and the two times for the windows to say in their language (the
    // length 0 when unknown).
    std::string stoppedText;
    std::int64_t keptUs = 0;
    std::int64_t keptOfUs = 0;
    // A task done over a source that ended before its stated length.
    std::optional<engine::TSourceCutShort> cutShort;
};

// What a termination event asks of the caller.
struct TerminateOutcome {
    bool batchEnded = false;
    // The task ran to its end: its output is LastOutputFile now and the
    // completion sound plays.
    bool taskFinished = false;
    // The engine's failure text when the task failed, for the failure box.
    bool failed = false;
    std::string failureText;
    // For the failure box: the failed row's caption, and the failure as
    // shown without the path it may begin with.
    std::string failedCaption;
    std::string failureReason;
    // A stopped task that kept a partial output: how much of it.
    std::string stoppedText;
    // A finished task whose source was cut short.
    std::optional<engine::TSourceCutShort> sourceCutShort;
};

class BatchProgress {
public:
    // Finds the row of a TaskId, or null.
    using RowFinder = std::function<TTree*(std::int32_t taskId)>;
    // The failure of an engine task as the caller shows it (a window: in
    // its language); the engine's FailureText when not given.
    using FailureShower = std::function<std::string(const engine::TTerminateInfo& info)>;

    BatchProgress() = default;
    // In the part phase of merge groups (joining false) a group's row waits
    // for its join when a part is done.
    BatchProgress(std::vector<std::int32_t> taskIdByIndex, std::vector<std::string> targetFiles, bool joining = false);

    // The tray picture (0 ... 10) after the event.
    int Progress(const engine::TProgressInfo& info, const RowFinder& findRow);
    // The failed row's reason and the outcome's failureReason are the shown
    // failure without the path of one of the task's files it begins with.
    TerminateOutcome Terminate(
        const engine::TTerminateInfo& info, const RowFinder& findRow, const FailureShower& showFailure = {});
    // One second of the running batch: tasks that have started and not ended
    // grow their elapsed time.
    void Tick();

    const std::vector<TaskProgress>& Table() const { return table_; }
    int TaskCount() const { return static_cast<int>(table_.size()); }
    // The planned target; once the task has ended, the file the engine wrote
    // (a numbered name when the planned one was taken meanwhile).
    const std::string& TargetFile(int task) const { return targetFiles_.at(static_cast<std::size_t>(task)); }
    const std::string& LastOutputFile() const { return lastOutputFile_; }
    // The whole batch: how much of it is done (0 ... 100; an ended task, done
    // or failed, counts whole) and the time it has run.
    int OverallPercent() const;
    std::int64_t ElapsedUs() const { return elapsedUs_; }
    // Tasks of the batch that wrote their file, and that failed, so far.
    int FinishedCount() const { return finishedCount_; }
    int FailedCount() const { return failedCount_; }

private:
    std::vector<std::int32_t> taskIdByIndex_;
    std::vector<std::string> targetFiles_;
    std::vector<TaskProgress> table_;
    std::string lastOutputFile_;
    std::int64_t elapsedUs_ = 0;
    int finishedCount_ = 0;
    int failedCount_ = 0;
    bool joining_ = false;
};

// The desktop notification's message of a batch that ended unseen:
// "Conversion finished: 3 done, 1 failed"; the window shows the translation
// of kBatchEndedNotice with the same numbers.
inline constexpr const char* kBatchEndedNotice
    = TESSALY_TR_NOOP("BatchNotice", "Conversion finished: %1 done, %2 failed");
std::string BatchEndedNoticeText(int finished, int failed);

// "stopped: kept 17.3 s of 60.0 s"; without a known total
// "stopped: kept 17.3 s".
std::string StoppedText(std::int64_t keptUs, std::int64_t totalUs);
// "42 %", "99 %" past the total, "Waiting" without a total, "Failed"; a
// stopped task's StoppedText.
std::string PercentText(const TaskProgress& progress);
// The estimated time left, "%.2d : %.2d : %.2d"; empty before the first
// progress.
std::string RemainingText(const TaskProgress& progress);
// The whole batch's time left at the pace it kept so far, in the same form;
// empty before anything is done.
std::string BatchRemainingText(const BatchProgress& progress);
// Percentage of a task, 0 without a total.
int PercentOf(std::int64_t currentUs, std::int64_t totalUs);

// The plain warning text for a task the engine failed, with a last line
// naming the file and the reason ("clip.avi: Read-only file system"): the
// message with the file as %1 and the reason as %2 (an empty reason is
// kNoFailureReason).
inline constexpr const char* kConversionFailed = TESSALY_TR_NOOP("BatchNotice",
    "Conversion failed!\r\rBecause the Encoder(video and audio)，"
    "Frame Rate or other parameters does not match!\rPlease back to main window to reset parameter.\r\r%1: %2");
inline constexpr const char* kNoFailureReason = TESSALY_TR_NOOP("BatchNotice", "the conversion ended with an error.");
std::string ConversionFailedText(const std::string& fileName, const std::string& reason);

// The engine's failure text as a reason: without a leading "<path>: " of
// one of the task's files.
std::string FailureReason(const std::string& failureText, const std::vector<std::string>& paths);

} // namespace tessaly::run
