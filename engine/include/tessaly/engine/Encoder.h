#pragma once
// The converter: a queue of tasks, each converting its input(s) into one
// output described by option texts, run on worker threads.
//
// Every operation is called from one thread (the program's main thread).
// Progress and termination events go through the dispatcher set with
// setEventDispatcher() when events are asked for on the main thread, else
// they are called on the worker thread. The hook is always called on an
// engine thread: the painter thread of the task's video stream.

#include "EncoderTypes.h"
#include "EventDispatcher.h"

#include <chrono>
#include <string>

namespace tessaly::engine {

class Encoder {
public:
    virtual ~Encoder() = default;

    virtual void setEventDispatcher(EventDispatcher dispatcher) = 0;
    virtual void setEvents(EncoderEvents events) = 0;

    // False while tasks of a started batch still run; nothing changes then.
    virtual bool clearTasks() = 0;
    // Index of the new task, or negative (failureText() tells why).
    virtual int addTask(const std::string& fileName, const TInputOptions& options) = 0;
    virtual int addInput(int task, const std::string& fileName, const TInputOptions& options) = 0;
    // Negative when the option text is not accepted or the target cannot be
    // written (a missing folder, one of the task's own inputs).
    virtual int setOutput(int task, const std::string& targetFile, const TOutputOptions& options) = 0;
    virtual bool removeTask(int task) = 0;
    virtual const std::string& failureText() const = 0;

    // Runs the queued tasks in index order, at most maxAtOnce at a time.
    virtual bool startTasks(int maxAtOnce) = 0;
    virtual void pauseTasks() = 0;
    virtual void resumeTasks() = 0;
    // Ends the running tasks (their outputs are finished properly) and starts
    // no further one; with wait, returns once every worker has ended.
    virtual void stopTasks(bool wait) = 0;

    virtual int queuedTaskCount() const = 0;
    virtual TOutputOptions taskOutputOptions(int task, int output) const = 0;

    virtual void setThreadPriority(TThreadPriority priority) = 0;
    virtual void setProgressInterval(std::chrono::milliseconds interval) = 0;
    virtual void setTriggerEventInMainThread(bool onMainThread) = 0;
};

} // namespace tessaly::engine
