#pragma once
// The queue of conversion tasks and the worker threads that run them: index
// order, a bounded number at once, pause, stop, and the events.

#include "TaskJob.h"
#include "tessaly/engine/EncoderTypes.h"
#include "tessaly/engine/EventDispatcher.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tessaly::engine::convert {

class TaskQueue {
public:
    explicit TaskQueue(JobRunner runner);
    ~TaskQueue();
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;

    void setEventDispatcher(EventDispatcher dispatcher);
    void setEvents(EncoderEvents events);
    void setThreadPriority(TThreadPriority priority);
    void setProgressInterval(std::chrono::milliseconds interval);
    void setTriggerEventInMainThread(bool onMainThread);

    // A started batch counts as working until its last worker has ended.
    bool working() const;
    bool clear();
    int add(TaskSpec task);
    bool remove(int index);
    int count() const;
    // A copy of the task; false for an unknown index.
    bool task(int index, TaskSpec& copy) const;
    // Replaces a task that is not running or done.
    bool update(int index, TaskSpec task);
    // Why the task failed, once it has; a Text message without detail
    // otherwise.
    EngineMessage failure(int index) const;

    bool start(int maxAtOnce);
    void pause();
    void resume();
    void stop(bool wait);

private:
    class Control;
    enum class TaskState { Queued, Started };
    struct Entry {
        TaskSpec spec;
        TaskState state = TaskState::Queued;
        EngineMessage failure;
    };
    struct Sink {
        EncoderEvents events;
    };

    void workerLoop();
    bool takeNext(int& index, TaskSpec& spec);
    void deliver(std::function<void(const EncoderEvents&)> call);
    void joinWorkers();

    JobRunner runner_;
    mutable std::mutex mutex_;
    std::condition_variable resumed_;
    std::vector<Entry> entries_;
    std::vector<std::thread> workers_;
    int activeWorkers_ = 0;
    bool working_ = false;
    bool paused_ = false;
    bool stopping_ = false;

    EventDispatcher dispatcher_;
    std::shared_ptr<const Sink> sink_ = std::make_shared<Sink>();
    // Events queued on the main thread run only while the queue exists.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::mutex hookMutex_;
    TThreadPriority priority_ = TThreadPriority::Normal;
    std::chrono::milliseconds progressInterval_ { 500 };
    bool onMainThread_ = true;
};

} // namespace tessaly::engine::convert
