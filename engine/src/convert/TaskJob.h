#pragma once
// What the task queue hands to the code that converts one task, and what
// that code hands back.

#include "ConvertOptions.h"
#include "av/SecureInput.h"
#include "tessaly/engine/EncoderTypes.h"
#include "tessaly/engine/EngineMessage.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::engine::convert {

struct InputSpec {
    TInputOptions options;
    InputSettings settings;
};

struct TaskSpec {
    std::vector<InputSpec> inputs;
    bool hasOutput = false;
    TOutputOptions output;
    OutputSettings outputSettings;
    // The output's FirstPassOptionText read: the task runs a first pass
    // through them before its own.
    std::optional<OutputSettings> firstPass;
    av::InputLimits inputLimits;
};

// The running task's line back to the queue. Called on the task's worker
// thread only.
class JobControl {
public:
    virtual ~JobControl() = default;
    // Blocks while the batch is paused. False once the task is to stop: the
    // job then finishes its output and returns.
    virtual bool proceed() = 0;
    virtual bool stopRequested() const = 0;
    // Reports the position; the queue decides when an event is due.
    virtual void reportProgress(std::int64_t currentUs, std::int64_t totalUs) = 0;
    // Calls the program's hook, one call at a time across all tasks.
    virtual void runVideoHook(THookInfo& info) = 0;
};

struct JobOutcome {
    bool ranToEnd = false;
    bool failed = false;
    std::string failureText;
    // The same failure as a kind and its fields; EngineMessageKind::Text
    // with failureText as its detail where it has no kind of its own.
    EngineMessage message;
    // The file the task wrote and kept; empty when it failed.
    std::string outputFile;
    // Microseconds of output the kept file holds, and the task's length.
    std::int64_t writtenUs = 0;
    std::int64_t totalUs = 0;
    // A task that ran to its end over a source cut short.
    std::optional<TSourceCutShort> sourceCutShort;

    static JobOutcome failure(std::string text)
    {
        EngineMessage message { .kind = EngineMessageKind::Text, .detail = text };
        return { true, true, std::move(text), std::move(message) };
    }
};

using JobRunner = std::function<JobOutcome(int taskIndex, const TaskSpec& task, JobControl& control)>;

} // namespace tessaly::engine::convert
