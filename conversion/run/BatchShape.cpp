#include "BatchShape.h"

#include <algorithm>

namespace tessaly::run {
namespace {

constexpr int kMostAtOnce = 10;

int ProcessorsPerTask(TaskLoad load)
{
    return load == TaskLoad::LargeVideo ? 2 : 1;
}

} // namespace

BatchShape ShapeBatch(int batchCountIndex, const std::vector<TaskLoad>& loads, int processors)
{
    processors = std::max(processors, 1);
    const int queued = std::max(static_cast<int>(loads.size()), 1);
    int atOnce = batchCountIndex;
    if (batchCountIndex <= 0) {
        int perTask = 1;
        for (const TaskLoad load : loads)
            perTask = std::max(perTask, ProcessorsPerTask(load));
        atOnce = std::clamp(processors / perTask, 1, kMostAtOnce);
    }
    BatchShape shape;
    shape.tasksAtOnce = std::min(atOnce, queued);
    shape.encoderThreads = std::max(processors / shape.tasksAtOnce, 1);
    return shape;
}

} // namespace tessaly::run
