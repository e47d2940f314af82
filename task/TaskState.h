#pragma once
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
        return "Ready";
    case TaskState::Converting:
        return "Converting";
    case TaskState::Waiting:
        return "Waiting";
    case TaskState::Done:
        return "Done";
    case TaskState::Failed:
        return "Failed";
    }
    return "---";
}

// Readable values in test failures.
inline std::ostream& operator<<(std::ostream& out, TaskState state)
{
    return out << TaskStateText(state);
}
