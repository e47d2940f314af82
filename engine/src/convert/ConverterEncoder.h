#pragma once
// The engine's converter behind the Encoder interface: checks what the
// program queues and hands the tasks to the queue, which runs each through
// a Transcoder.

#include "TaskQueue.h"
#include "tessaly/engine/Encoder.h"

namespace tessaly::engine::convert {

class ConverterEncoder final : public Encoder {
public:
    // runner converts one task; the default runs the real transcoder.
    explicit ConverterEncoder(JobRunner runner = {});

    void setEventDispatcher(EventDispatcher dispatcher) override { queue_.setEventDispatcher(std::move(dispatcher)); }
    void setEvents(EncoderEvents events) override { queue_.setEvents(std::move(events)); }

    bool clearTasks() override;
    int addTask(const std::string& fileName, const TInputOptions& options) override;
    int addInput(int task, const std::string& fileName, const TInputOptions& options) override;
    int setOutput(int task, const std::string& targetFile, const TOutputOptions& options) override;
    bool removeTask(int task) override;
    const std::string& failureText() const override { return failureText_; }

    bool startTasks(int maxAtOnce) override { return queue_.start(maxAtOnce); }
    void pauseTasks() override { queue_.pause(); }
    void resumeTasks() override { queue_.resume(); }
    void stopTasks(bool wait) override { queue_.stop(wait); }

    int queuedTaskCount() const override { return queue_.count(); }
    TOutputOptions taskOutputOptions(int task, int output) const override;
    // Why a task that ended failed (see EngineApi::taskFailure).
    EngineMessage taskFailure(int task) const { return queue_.failure(task); }

    void setThreadPriority(TThreadPriority priority) override { queue_.setThreadPriority(priority); }
    void setProgressInterval(std::chrono::milliseconds interval) override { queue_.setProgressInterval(interval); }
    void setTriggerEventInMainThread(bool onMainThread) override { queue_.setTriggerEventInMainThread(onMainThread); }

private:
    int fail(std::string text);
    bool makeInput(const std::string& fileName, const TInputOptions& options, InputSpec& input);

    std::string failureText_;
    TaskQueue queue_;
};

} // namespace tessaly::engine::convert
