#pragma once
// Estimates a task's output size by converting a few short pieces of its
// range (SamplePieces) with the option texts the batch would use, the seek
// and length aside, and counting the bytes written (ExtrapolatedBytes).
//
// The sample runs on a thread of its own, which alone calls its converter
// (through the run's queueing, as a batch is queued); the converter's
// workers run at the request's priority, idle by default, so a sample only
// takes what the machine leaves over. Nothing of it blocks the caller:
// Cancel returns at once, and only the destructor waits for the thread.

#include "BuilderSettings.h"
#include "MediaLookup.h"
#include "SampleRules.h"
#include "TTree.h"

#include <tessaly/engine/EncoderTypes.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

namespace tessaly::estimate {

struct SampleRequest {
    // The task and the settings as the batch would convert them.
    TTree task;
    BuilderSettings settings;
    // A folder of the sample's own for the pieces: made, emptied, and
    // removed with what is in it when the sample ends.
    std::filesystem::path folder;
    engine::TThreadPriority priority = engine::TThreadPriority::Idle;
};

struct SampleOutcome {
    // The estimated output size; nothing when the sample failed or was
    // cancelled.
    std::optional<std::uint64_t> bytes;
    bool cancelled = false;
    // Why the sample failed (the converter's text), empty otherwise.
    std::string failureText;
};

// A sample under way, as its owner holds it.
class RunningSample {
public:
    virtual ~RunningSample() = default;
    // Stops the sample; returns at once. Once it has returned, the sample
    // tells no estimate.
    virtual void Cancel() = 0;
};

class SizeSampler final : public RunningSample {
public:
    // Called once, on the sampler's thread, when the sample has ended and
    // its folder is gone. It must return at once (post the outcome to the
    // owner's thread) and must not call this sampler.
    using Finished = std::function<void(const SampleOutcome&)>;

    // Starts the sample at once. media must outlive the sampler.
    SizeSampler(SampleRequest request, const MediaLookup& media, Finished finished);
    // Cancels, and waits for the thread (the converter stops its pieces).
    ~SizeSampler() override;
    SizeSampler(const SizeSampler&) = delete;
    SizeSampler& operator=(const SizeSampler&) = delete;

    void Cancel() override;

private:
    void Run(std::stop_token stop);
    SampleOutcome Sample(const std::stop_token& stop);

    SampleRequest request_;
    const MediaLookup& media_;
    Finished finished_;
    // Held while the outcome is told and while a cancel is asked, so that
    // no estimate is told after Cancel.
    std::mutex telling_;
    std::jthread thread_;
};

} // namespace tessaly::estimate
