#pragma once
// A task of two passes: the first runs the inputs through the first pass's
// options into no file, keeping the encoder's statistics, then the task
// runs as it is, spending its bit rate where the statistics say.

#include "TaskJob.h"

namespace tessaly::engine::convert {

// The progress spans both passes: the first reports the first half of a
// time line twice the task's length, the second the other half. A stop or
// a failure in the first pass ends the task with nothing written. The
// statistics files are removed once the task has ended, however it ended.
JobOutcome runTwoPasses(const TaskSpec& task, JobControl& control);

} // namespace tessaly::engine::convert
