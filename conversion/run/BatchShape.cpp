/*
 * Settles first how many tasks run side by side, then divides the processors among their encoders,
 * since the number running together is the divisor.
 */
#include "BatchShape.h"

#include <algorithm>

namespace tessaly::run {
namespace {

constexpr int kMostAtOnce = 10;
constexpr int kLargeTasksPerProcessor = 2;

} // namespace

BatchShape ShapeBatch(int batchCountIndex, const std::vector<TaskLoad>& loads, int processors)
{
    processors = std::max(processors, 1);
    const int queued = static_cast<int>(loads.size());
    int atOnce = batchCountIndex;
    if (batchCountIndex <= 0) {
        const bool large = std::find(loads.begin(), loads.end(), TaskLoad::LargeVideo) != loads.end();
        atOnce = large ? std::min(kMostAtOnce, kLargeTasksPerProcessor * processors) : kMostAtOnce;
    }
    BatchShape shape;
    shape.tasksAtOnce = std::max(std::min(atOnce, queued), 1);
    // Eight processors over three tasks give 3, 3 and 2 threads; two processors over four tasks
    // give one each through the lower bound. An empty batch yields one at once and no shares.
    if (queued <= shape.tasksAtOnce) {
        // All run together: the processors are dealt out one by one.
        for (int task = 0; task < queued; ++task)
            shape.encoderThreads.push_back(std::max(processors / queued + (task < processors % queued ? 1 : 0), 1));
    } else {
        shape.encoderThreads.assign(static_cast<std::size_t>(queued), std::max(processors / shape.tasksAtOnce, 1));
    }
    return shape;
}

} // namespace tessaly::run
