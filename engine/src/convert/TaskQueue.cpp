/*
 * Runs queued conversion tasks on a batch of worker threads and reports progress and results to
 * the program. Each worker takes the lowest queued index, runs the job on its own copy of the spec
 * and stores the outcome, until nothing is queued or a stop is asked for. One mutex guards the
 * entries, flags and settings; it is released before a job, hook or event callback runs, so such
 * code can query the queue without deadlocking. Pause and stop are cooperative: a running job
 * notices them through its Control. The last worker to leave ends the batch.
 */
#include "TaskQueue.h"

#include "ThreadPriority.h"

#include <utility>

namespace tessaly::engine::convert {

// One task's view of the queue, living on the worker's stack for the length of the job. The report
// fields need no lock because only that worker touches them.
class TaskQueue::Control final : public JobControl {
public:
    Control(TaskQueue& queue, int index)
        : queue_(queue)
        , index_(index)
    {
    }

    bool proceed() override
    {
        std::unique_lock lock(queue_.mutex_);
        // stopping_ is part of the condition so that a stop during a pause releases the job
        // instead of leaving it asleep.
        queue_.resumed_.wait(lock, [this] { return !queue_.paused_ || queue_.stopping_; });
        return !queue_.stopping_;
    }

    bool stopRequested() const override
    {
        std::lock_guard lock(queue_.mutex_);
        return queue_.stopping_;
    }

    void reportProgress(std::int64_t currentUs, std::int64_t totalUs) override
    {
        std::chrono::milliseconds interval;
        {
            std::lock_guard lock(queue_.mutex_);
            interval = queue_.progressInterval_;
        }
        const auto now = std::chrono::steady_clock::now();
        // The first report passes at once; later ones are dropped until the interval has gone by
        // since the last one delivered. With 500 ms, reports at 0, 300 and 600 ms deliver those at
        // 0 and 600, and the next is due from 1100.
        if (reported_ && now - lastReport_ < interval)
            return;
        reported_ = true;
        lastReport_ = now;
        const TProgressInfo info { index_, currentUs, totalUs };
        queue_.deliver([info](const EncoderEvents& events) {
            if (events.OnProgress)
                events.OnProgress(info);
        });
    }

    void runVideoHook(THookInfo& info) override
    {
        std::shared_ptr<const Sink> sink;
        {
            std::lock_guard lock(queue_.mutex_);
            // Holding the sink keeps the callbacks alive even if setEvents replaces them during
            // the call.
            sink = queue_.sink_;
        }
        info.EngineTask = index_;
        // The hook runs directly on the worker thread, whatever the main-thread setting says,
        // because the job needs the result in info before it goes on.
        std::lock_guard hookLock(queue_.hookMutex_);
        if (sink->events.OnVideoOutputHook)
            sink->events.OnVideoOutputHook(info);
    }

private:
    TaskQueue& queue_;
    int index_;
    bool reported_ = false;
    std::chrono::steady_clock::time_point lastReport_;
};

TaskQueue::TaskQueue(JobRunner runner)
    : runner_(std::move(runner))
{
}

TaskQueue::~TaskQueue()
{
    stop(true);
}

void TaskQueue::setEventDispatcher(EventDispatcher dispatcher)
{
    std::lock_guard lock(mutex_);
    dispatcher_ = std::move(dispatcher);
}

void TaskQueue::setEvents(EncoderEvents events)
{
    // Builds a new sink rather than changing the old one, so events already handed out finish with
    // the callbacks they were created with.
    auto sink = std::make_shared<Sink>(Sink { std::move(events) });
    std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
}

void TaskQueue::setThreadPriority(TThreadPriority priority)
{
    std::lock_guard lock(mutex_);
    priority_ = priority;
}

void TaskQueue::setProgressInterval(std::chrono::milliseconds interval)
{
    std::lock_guard lock(mutex_);
    progressInterval_ = interval;
}

void TaskQueue::setTriggerEventInMainThread(bool onMainThread)
{
    std::lock_guard lock(mutex_);
    onMainThread_ = onMainThread;
}

bool TaskQueue::working() const
{
    std::lock_guard lock(mutex_);
    return working_;
}

bool TaskQueue::clear()
{
    {
        std::lock_guard lock(mutex_);
        if (working_)
            return false;
        entries_.clear();
    }
    // working_ falls before the last worker has delivered the final event, so its thread may still
    // be running here and has to be joined.
    joinWorkers();
    return true;
}

int TaskQueue::add(TaskSpec task)
{
    std::lock_guard lock(mutex_);
    entries_.push_back(Entry { std::move(task), TaskState::Queued });
    return static_cast<int>(entries_.size()) - 1;
}

bool TaskQueue::remove(int index)
{
    std::lock_guard lock(mutex_);
    // Refused during a batch because workers hold indices into entries_. Removing shifts later
    // tasks down: after remove(1), the former task 2 is task 1.
    if (working_ || index < 0 || index >= static_cast<int>(entries_.size()))
        return false;
    entries_.erase(entries_.begin() + index);
    return true;
}

int TaskQueue::count() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(entries_.size());
}

bool TaskQueue::task(int index, TaskSpec& copy) const
{
    std::lock_guard lock(mutex_);
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        return false;
    copy = entries_[static_cast<std::size_t>(index)].spec;
    return true;
}

bool TaskQueue::update(int index, TaskSpec task)
{
    std::lock_guard lock(mutex_);
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        return false;
    Entry& entry = entries_[static_cast<std::size_t>(index)];
    // A started task never returns to Queued, so one that has finished is refused as well.
    if (entry.state != TaskState::Queued)
        return false;
    entry.spec = std::move(task);
    return true;
}

EngineMessage TaskQueue::failure(int index) const
{
    std::lock_guard lock(mutex_);
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        return {};
    return entries_[static_cast<std::size_t>(index)].failure;
}

bool TaskQueue::start(int maxAtOnce)
{
    {
        std::lock_guard lock(mutex_);
        if (working_)
            return false;
    }
    // Collects the threads of the previous batch, which have left working_ but not yet been
    // joined. Done without the lock, which those threads may still need.
    joinWorkers();
    std::lock_guard lock(mutex_);
    int queued = 0;
    for (const Entry& entry : entries_)
        queued += entry.state == TaskState::Queued ? 1 : 0;
    // At least one worker and no more than there are queued tasks: a limit of 4 with 2 queued
    // gives 2, a limit of 0 with 3 queued gives 1. With nothing queued one worker still starts, so
    // that the batch end is reported.
    const int workers = std::min(std::max(maxAtOnce, 1), std::max(queued, 1));
    working_ = true;
    paused_ = false;
    stopping_ = false;
    // Set before the threads exist and under the lock they first wait for, so no worker can count
    // itself out of a half-prepared batch.
    activeWorkers_ = workers;
    for (int i = 0; i < workers; ++i)
        workers_.emplace_back([this] { workerLoop(); });
    return true;
}

void TaskQueue::pause()
{
    std::lock_guard lock(mutex_);
    if (working_)
        paused_ = true;
}

void TaskQueue::resume()
{
    {
        std::lock_guard lock(mutex_);
        paused_ = false;
    }
    resumed_.notify_all();
}

void TaskQueue::stop(bool wait)
{
    {
        std::lock_guard lock(mutex_);
        if (working_)
            stopping_ = true;
    }
    resumed_.notify_all();
    if (wait)
        joinWorkers();
}

void TaskQueue::joinWorkers()
{
    // Swapping the threads out lets the join run without the lock, which workers need in order to
    // finish. The caller must not be a worker itself, since a thread cannot join itself.
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (std::thread& worker : workers) {
        if (worker.joinable())
            worker.join();
    }
}

// Claims a task by marking it Started under the lock, so two workers cannot get the same one. It
// does not look at paused_: a task taken during a pause waits at its job's first proceed().
bool TaskQueue::takeNext(int& index, TaskSpec& spec)
{
    std::lock_guard lock(mutex_);
    if (stopping_)
        return false;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].state == TaskState::Queued) {
            entries_[i].state = TaskState::Started;
            index = static_cast<int>(i);
            // A copy, because add may reallocate entries_ while the job runs.
            spec = entries_[i].spec;
            return true;
        }
    }
    return false;
}

void TaskQueue::workerLoop()
{
    {
        std::unique_lock lock(mutex_);
        const TThreadPriority priority = priority_;
        lock.unlock();
        // Applied once per thread, so a priority set during a batch takes effect with the next
        // one.
        applyToCurrentThread(priority);
    }
    int index = 0;
    TaskSpec spec;
    while (takeNext(index, spec)) {
        Control control(*this, index);
        const JobOutcome outcome = runner_(index, spec, control);
        {
            // The task's output options name the file that was written; its
            // failure is kept for the program to read when it hears of it.
            std::lock_guard lock(mutex_);
            // Looked up afresh by index, which is still valid because remove and clear refuse
            // while working_ is set.
            Entry& entry = entries_[static_cast<std::size_t>(index)];
            if (!outcome.outputFile.empty())
                entry.spec.output.TargetFile = outcome.outputFile;
            if (outcome.failed)
                entry.failure = outcome.message;
        }
        TTerminateInfo info { index, outcome.ranToEnd && !outcome.failed, outcome.failed, outcome.failureText,
            outcome.outputFile, outcome.writtenUs, outcome.totalUs, outcome.sourceCutShort };
        deliver([info](const EncoderEvents& events) {
            if (events.OnTerminate)
                events.OnTerminate(info);
        });
    }
    bool last = false;
    bool stopped = false;
    {
        std::lock_guard lock(mutex_);
        // Each worker counts itself out after handing over its tasks' events, so the batch event
        // comes after them.
        last = --activeWorkers_ == 0;
        if (last) {
            working_ = false;
            stopped = stopping_;
        }
    }
    if (last) {
        // Index -1 stands for the whole batch; its second field is false when the batch was
        // stopped.
        const TTerminateInfo info { -1, !stopped, false, {} };
        deliver([info](const EncoderEvents& events) {
            if (events.OnTerminate)
                events.OnTerminate(info);
        });
    }
}

void TaskQueue::deliver(std::function<void(const EncoderEvents&)> call)
{
    std::shared_ptr<const Sink> sink;
    EventDispatcher dispatcher;
    bool onMainThread = false;
    {
        std::lock_guard lock(mutex_);
        sink = sink_;
        dispatcher = dispatcher_;
        onMainThread = onMainThread_;
    }
    // Runs the callback on the calling worker when main-thread delivery is off or no dispatcher
    // has been set.
    if (!onMainThread || !dispatcher) {
        call(sink->events);
        return;
    }
    std::weak_ptr<int> alive = alive_;
    dispatcher([alive, sink, call = std::move(call)] {
        if (alive.lock())
            call(sink->events);
    });
}

} // namespace tessaly::engine::convert
