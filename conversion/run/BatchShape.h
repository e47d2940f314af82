#pragma once
// How many tasks of a batch run at once and how many threads each task's
// encoder gets. The batch size the user set is kept as it is; the
// processors are shared out among the tasks instead, so that a batch of
// four runs four at once without asking for four times the machine.

#include <vector>

namespace tessaly::run {

// What a queued task costs, as far as can be told before its options are
// built.
enum class TaskLoad {
    AudioOnly, // one encoder thread at most; decoding is light
    SmallVideo, // a picture below 1280 x 720
    LargeVideo, // 1280 x 720 and more
};

struct BatchShape {
    int tasksAtOnce = 1;
    // The -threads of each task's encoder; together they stay within the
    // processors (every task gets at least 1).
    int encoderThreads = 1;
};

// batchCountIndex is the preferences' box (0 "Auto", 1 ... 10), loads the
// tasks to be queued, processors the usable ones. A number runs that many
// at once (fewer only when fewer are queued). Auto, from measured
// throughput of x264 batches: one large-picture task per two processors
// (x264 scales poorly past a few threads at these sizes, and a spare
// processor serves the decoders, the audio and the muxing), one small
// picture or audio-only task per processor; at most 10, the box's largest.
BatchShape ShapeBatch(int batchCountIndex, const std::vector<TaskLoad>& loads, int processors);

} // namespace tessaly::run
