#include "ThreadPriority.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tessaly::engine::convert {

int niceValueFor(TThreadPriority priority)
{
    switch (priority) {
    case TThreadPriority::Idle:
    case TThreadPriority::Lowest:
        return 19;
    case TThreadPriority::Lower:
        return 10;
    case TThreadPriority::Normal:
        return 0;
    case TThreadPriority::Higher:
        return -5;
    case TThreadPriority::Highest:
        return -10;
    }
    return 0;
}

void applyToCurrentThread(TThreadPriority priority)
{
    if (priority == TThreadPriority::Idle) {
        sched_param param {};
        // On Linux pid 0 names the calling thread, not the whole process.
        if (sched_setscheduler(0, SCHED_IDLE, &param) == 0)
            return;
    }
    // Nice values are per thread on Linux; threads the codecs start later
    // inherit the value.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), niceValueFor(priority));
}

} // namespace tessaly::engine::convert
