#pragma once
// Engine tasks queued on one encoder and run, two at a time, to the end of
// their batch on a posted event loop, for the tests that convert with the
// shipped profiles.

#include "BatchQueue.h"
#include "EngineOptions.h"
#include "PostedEventLoop.h"
#include "TFFEncoder.h"

#include <chrono>
#include <map>

namespace tessaly::testing {

class EngineBatch {
public:
    EngineBatch()
    {
        encoder.SetEventDispatcher(loop_.Dispatcher());
        encoder.OnTerminate = [this](const engine::TTerminateInfo& info) {
            if (info.EngineTask < 0)
                ended_ = true;
            else
                ends[info.EngineTask] = info;
        };
    }

    // Queues a task with the builder's options; its engine task, or -1 with
    // the encoder's failure text.
    int Queue(const TInputOptions& input, const TOutputOptions& output)
    {
        const int index = encoder.AddTask(input.FileName, input);
        if (index < 0 || encoder.SetOutput(index, output.TargetFile, output) < 0)
            return -1;
        return index;
    }

    // Starts the queued tasks; false when the batch did not end before
    // nothing happened for idleLimit.
    bool Run(std::chrono::milliseconds idleLimit)
    {
        encoder.StartTask(2);
        return loop_.RunUntil(ended_, idleLimit);
    }

private:
    engine::PostedEventLoop loop_; // outlives the encoder that posts to it
    bool ended_ = false;

public:
    engine::TFFEncoder encoder;
    std::map<int, engine::TTerminateInfo> ends; // by engine task
};

} // namespace tessaly::testing
