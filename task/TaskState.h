#pragma once

#include "tessaly/common/Translatable.h"
// Where a task stands, and the one place its "States" column text comes
// from. Code decides on the value, never on the text.

#include <ostream>
#include <string_view>

enum class TaskState {
    None, // no profile chosen yet
    Ready,
    Converting,
    Waiting, // a merge group's parts are done, the join has not run yet
    Done,
    Failed, // the record's FailureReason says why
};

constexpr std::string_view TaskStateText(TaskState state)
{
    switch (state) {
    case TaskState::None:
        return "---";
    case TaskState::Ready:
        return TESSALY_TR_NOOP("TaskState", "Ready");
    case TaskState::Converting:
        return TESSALY_TR_NOOP("TaskState", "Converting");
    case TaskState::Waiting:
        return TESSALY_TR_NOOP("TaskState", "Waiting");
    case TaskState::Done:
        return TESSALY_TR_NOOP("TaskState", "Done");
    case TaskState::Failed:
        return TESSALY_TR_NOOP("TaskState", "Failed");
    }
    return "---";
}

// Readable values in test failures.
inline std::ostream& operator<<(std::ostream& out, TaskState state)
{
    return out << TaskStateText(state);
}
