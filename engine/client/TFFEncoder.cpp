/*
 * Wraps one engine encoder that is created on first need and then kept. Adding tasks, inputs or
 * outputs and starting go through engine(), which creates it; the other calls act only on an
 * encoder that already exists. Settings are stored here as well as forwarded, so they may be made
 * before or after the encoder is created.
 */
#include "TFFEncoder.h"

#include <stdexcept>

namespace tessaly::engine {

namespace {

constexpr const char* kEngineNotLoaded = "media engine not loaded.";

} // namespace

TFFEncoder::TFFEncoder() = default;
TFFEncoder::~TFFEncoder() = default;

// Returns null, with the reason in failureText_, while no engine is loaded; the next call tries
// again. A new encoder receives the stored settings and the event handlers before any caller can
// add a task to it.
Encoder* TFFEncoder::engine()
{
    if (!engine_) {
        const EngineApi* api = EngineLibrary::instance().api();
        if (!api || !api->createEncoder) {
            failureText_ = kEngineNotLoaded;
            return nullptr;
        }
        engine_ = api->createEncoder();
        engine_->setEventDispatcher(dispatcher_);
        engine_->setThreadPriority(threadPriority_);
        engine_->setProgressInterval(std::chrono::milliseconds(progressIntervalMs_));
        engine_->setTriggerEventInMainThread(triggerEventInMainThread_);
        EncoderEvents events;
        // The handler is looked up when the event arrives, so it may be assigned or replaced after
        // the encoder was created. The captured this ties the events to this object's address.
        events.OnProgress = [this](const TProgressInfo& info) {
            if (OnProgress)
                OnProgress(info);
        };
        events.OnTerminate = [this](const TTerminateInfo& info) {
            if (OnTerminate)
                OnTerminate(info);
        };
        events.OnVideoOutputHook = [this](THookInfo& info) {
            if (OnVideoOutputHook)
                OnVideoOutputHook(info);
        };
        engine_->setEvents(std::move(events));
    }
    return engine_.get();
}

void TFFEncoder::SetEventDispatcher(EventDispatcher dispatcher)
{
    dispatcher_ = std::move(dispatcher);
    if (engine_)
        engine_->setEventDispatcher(dispatcher_);
}

// Throws when the encoder refuses to clear; without an encoder there are no tasks and the call
// does nothing.
void TFFEncoder::ClearTasks()
{
    if (engine_ && !engine_->clearTasks())
        throw std::runtime_error("Cannot ClearTasks while working.");
}

// The index of the task comes from the encoder; -1 here means that none could be created, and
// LastFailureText() then gives the reason.
int TFFEncoder::AddTask(const std::string& fileName, const TInputOptions& options)
{
    Encoder* encoder = engine();
    return encoder ? encoder->addTask(fileName, options) : -1;
}

int TFFEncoder::AddInput(int task, const std::string& fileName, const TInputOptions& options)
{
    Encoder* encoder = engine();
    return encoder ? encoder->addInput(task, fileName, options) : -1;
}

int TFFEncoder::SetOutput(int task, const std::string& fileName, const TOutputOptions& options)
{
    Encoder* encoder = engine();
    return encoder ? encoder->setOutput(task, fileName, options) : -1;
}

void TFFEncoder::RemoveTask(int task)
{
    if (engine_)
        engine_->removeTask(task);
}

// Once an encoder exists its own text is returned, and an earlier loading failure is no longer
// visible.
const std::string& TFFEncoder::LastFailureText() const
{
    return engine_ ? engine_->failureText() : failureText_;
}

EngineMessage TFFEncoder::TaskFailure(int task) const
{
    const EngineApi* api = EngineLibrary::instance().api();
    return engine_ && api ? api->taskFailure(*engine_, task) : EngineMessage {};
}

void TFFEncoder::StartTask(int maxAtOnce)
{
    if (Encoder* encoder = engine())
        encoder->startTasks(maxAtOnce);
}

void TFFEncoder::PauseTasks()
{
    if (engine_)
        engine_->pauseTasks();
}

void TFFEncoder::ResumeTasks()
{
    if (engine_)
        engine_->resumeTasks();
}

void TFFEncoder::StopTasks(bool wait)
{
    if (engine_)
        engine_->stopTasks(wait);
}

int TFFEncoder::QueuedTaskCount() const
{
    return engine_ ? engine_->queuedTaskCount() : 0;
}

TOutputOptions TFFEncoder::TaskOutputOptions(int task, int output) const
{
    return engine_ ? engine_->taskOutputOptions(task, output) : TOutputOptions {};
}

// Stored first, so that a value set before the encoder exists is applied by engine() later.
void TFFEncoder::SetThreadPriority(TThreadPriority priority)
{
    threadPriority_ = priority;
    if (engine_)
        engine_->setThreadPriority(priority);
}

void TFFEncoder::SetProgressInterval(int milliseconds)
{
    progressIntervalMs_ = milliseconds;
    if (engine_)
        engine_->setProgressInterval(std::chrono::milliseconds(milliseconds));
}

void TFFEncoder::SetTriggerEventInMainThread(bool onMainThread)
{
    triggerEventInMainThread_ = onMainThread;
    if (engine_)
        engine_->setTriggerEventInMainThread(onMainThread);
}

} // namespace tessaly::engine
