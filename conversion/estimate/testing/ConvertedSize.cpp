/*
 * Converts one task in full and reports how many bytes came out, blocking the caller meanwhile.
 * The encoder's events reach the handler through a local event loop, which is run until the batch
 * ends or the limit passes.
 */
#include "ConvertedSize.h"

#include "BatchQueue.h"
#include "PostedEventLoop.h"
#include "TFFEncoder.h"

#include <filesystem>
#include <system_error>

namespace tessaly::estimate::testing {

ConvertedSize ConvertTask(
    TTree task, const BuilderSettings& settings, const MediaLookup& media, std::chrono::milliseconds idleLimit)
{
    engine::PostedEventLoop loop;
    engine::TFFEncoder encoder;
    encoder.SetEventDispatcher(loop.Dispatcher());
    bool ended = false;
    std::string output;
    std::string failure;
    // A task's own end fills either output or failure; the later event with a negative number
    // marks the batch as ended and lets the loop return.
    encoder.OnTerminate = [&](const engine::TTerminateInfo& info) {
        if (info.EngineTask < 0)
            ended = true;
        else if (info.Failed)
            failure = info.FailureText;
        else
            output = info.OutputFile;
    };
    run::EncoderTaskQueue queue(encoder);
    BuilderState state;
    const run::QueueResult queued = run::QueueTasks(queue, { { &task, settings, {} } }, media, state);
    if (!queued.ok)
        return { 0, queued.failureText + queued.encoderRefusal };
    encoder.StartTask(1);
    // ended is watched by the loop, so it must outlive this call.
    if (!loop.RunUntil(ended, idleLimit))
        return { 0, "the conversion did not end" };
    // Falls back to a general text when the encoder named no reason.
    if (output.empty())
        return { 0, failure.empty() ? "no output was written" : failure };
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(output, error);
    std::filesystem::remove(output, error);
    return { bytes, {} };
}

} // namespace tessaly::estimate::testing
