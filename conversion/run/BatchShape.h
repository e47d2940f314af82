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
    // The -threads of the encoder of each task, in queue order (at least
    // 1 each). When every task runs at once they share the processors out
    // between them; otherwise each gets the processors over the tasks at
    // once. Either way the tasks running together never ask for more than
    // the processors, or one each when they are more.
    std::vector<int> encoderThreads;

    int ThreadsOf(std::size_t task) const { return task < encoderThreads.size() ? encoderThreads[task] : 1; }
};

// batchCountIndex is the preferences' box (0 "Auto", 1 ... 10), loads the
// tasks to be queued, processors the usable ones. A number runs that many
// at once (fewer only when fewer are queued). Auto runs every task at once,
// at most 10 (the box's largest), and for pictures of 1280 x 720 and more at
// most two per processor (each holds pictures of its own): measured on x264
// batches, tasks side by side with a few threads each finish sooner than
// the same tasks one after the other with all threads, as a single encode
// leaves processors idle in its serial parts (decoding, the hand-over of
// frames, muxing) and the last tasks of a batch leave them idle while the
// others wait for nothing.
BatchShape ShapeBatch(int batchCountIndex, const std::vector<TaskLoad>& loads, int processors);

} // namespace tessaly::run
