#pragma once
// The program's converter component (the main window's FFVCL). Tasks are
// queued with AddTask / AddInput / SetOutput and converted on worker
// threads by StartTask. Operations are called from the main thread only.
//
// Events: OnProgress and OnTerminate run on the main thread through the
// dispatcher given with SetEventDispatcher while TriggerEventInMainThread
// is true (the default), else on the worker threads. OnVideoOutputHook
// always runs on the converting task's worker thread, one call at a time.
// Set the handlers before StartTask and leave them while a batch runs.

#include "EngineComponent.h"
#include "tessaly/engine/Encoder.h"
#include "tessaly/engine/EngineMessage.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace tessaly::engine {

class TFFEncoder : public EngineComponent {
public:
    TFFEncoder();
    ~TFFEncoder() override;
    TFFEncoder(const TFFEncoder&) = delete;
    TFFEncoder& operator=(const TFFEncoder&) = delete;

    std::function<void(const TProgressInfo&)> OnProgress;
    std::function<void(const TTerminateInfo&)> OnTerminate;
    std::function<void(THookInfo&)> OnVideoOutputHook;

    void SetEventDispatcher(EventDispatcher dispatcher);

    // Throws std::runtime_error("Cannot ClearTasks while working.") while a
    // started batch still runs.
    void ClearTasks();
    // Index of the new task (0, 1, …), negative on failure.
    int AddTask(const std::string& fileName, const TInputOptions& options);
    int AddInput(int task, const std::string& fileName, const TInputOptions& options);
    // Negative when the output cannot be created or an option is not
    // accepted; LastFailureText() then says why.
    int SetOutput(int task, const std::string& fileName, const TOutputOptions& options);
    void RemoveTask(int task);
    const std::string& LastFailureText() const;
    // Why a task failed, as a kind and its fields, from its termination
    // event until the tasks are cleared (see EngineApi::taskFailure).
    EngineMessage TaskFailure(int task) const;

    void StartTask(int maxAtOnce);
    void PauseTasks();
    void ResumeTasks();
    void StopTasks(bool wait);
    int QueuedTaskCount() const;
    TOutputOptions TaskOutputOptions(int task, int output) const;

    TThreadPriority ThreadPriority() const { return threadPriority_; }
    void SetThreadPriority(TThreadPriority priority);
    int ProgressInterval() const { return progressIntervalMs_; }
    void SetProgressInterval(int milliseconds);
    bool TriggerEventInMainThread() const { return triggerEventInMainThread_; }
    void SetTriggerEventInMainThread(bool onMainThread);
    // Kept for the program's merge join, which switches it off; the engine
    // makes no preview pictures.
    bool PreviewBitmap() const { return previewBitmap_; }
    void SetPreviewBitmap(bool on) { previewBitmap_ = on; }
    // The program's running mark; the engine does not read it. The frame
    // hook reads it on worker threads.
    enum class RunMark : int {
        Idle = 0, // no batch, or it has ended: events are ignored
        Running = 1,
        WindowClosed = -1, // the main window has closed: never again
    };
    RunMark Tag() const { return tag_.load(); }
    void SetTag(RunMark tag) { tag_.store(tag); }

private:
    Encoder* engine();

    TThreadPriority threadPriority_ = TThreadPriority::Normal;
    int progressIntervalMs_ = 500;
    bool triggerEventInMainThread_ = true;
    bool previewBitmap_ = true;
    std::atomic<RunMark> tag_ = RunMark::Idle;
    EventDispatcher dispatcher_;
    std::string failureText_;
    // Declared last: destroyed first, so no worker outlives the handlers.
    std::unique_ptr<Encoder> engine_;
};

} // namespace tessaly::engine
