#pragma once
// The task list as kept between runs: each top-level source row's file, its
// tick, whether it was converted, and the output settings it was given. A
// row is brought back by adding its file again (the probe finds the source
// anew) and laying these settings over the new record. Merge groups are not
// kept. The text is Key=Value lines, locale-free, with every value
// percent-encoded so that any byte of a file name survives.

#include "TTree.h"
#include "tessaly/common/Translatable.h"

#include <optional>
#include <string>
#include <vector>

namespace tessaly::restore {

struct SavedTask {
    std::string sourcePath;
    bool checked = true;
    bool done = false;
    // The record's output settings; only the fields SavedFields names are
    // read from it and laid over a new row.
    TTree settings;

    bool operator==(const SavedTask&) const = default;
};

struct SavedTaskList {
    // Written while a batch runs and cleared when it ends: a list found with
    // it set was left by a crash, a kill or a power loss.
    bool interruptedBatch = false;
    std::vector<SavedTask> tasks;

    bool operator==(const SavedTaskList&) const = default;
};

SavedTask SaveTask(const TTree& record, bool checked);
// Lays the saved output settings (profile, sizes, rates, encoders, output
// name, audio track choice) over a record made from the same source.
void ApplySavedSettings(const SavedTask& saved, TTree& record);

std::string TaskListText(const SavedTaskList& list);
// Nothing when the text is not a task list: a broken file is ignored, never
// half restored. Unknown keys are skipped, so a later version's file reads.
std::optional<SavedTaskList> ParseTaskListText(const std::string& text);

// "Restore the 12 tasks of the interrupted batch?": the question for one
// task or for %1 tasks, which the window shows translated.
inline constexpr const char* kRestoreOneTask
    = TESSALY_TR_NOOP("RestoreQuestion", "Restore the %1 task of the interrupted batch?");
inline constexpr const char* kRestoreTasks
    = TESSALY_TR_NOOP("RestoreQuestion", "Restore the %1 tasks of the interrupted batch?");
std::string InterruptedBatchQuestion(std::size_t taskCount);

} // namespace tessaly::restore
