#pragma once
// Which rows' sizes are being sampled, and what each shows: one sample runs
// at a time, the others wait in the order their rows asked; a change of a
// row's settings cancels its sample and starts the new one. Estimates are
// kept per source and settings (the key: the source and the option texts),
// so going back to settings sampled before shows their estimate at once.
// A sample's outcome is shown only while its row still stands as sampled.
//
// Plain C++ on the owner's thread: the owner starts the samples through
// StartSample and hands their outcomes back with Finished.

#include "SizeSampler.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tessaly::estimate {

// The text a row is to show now.
struct ShownEstimate {
    std::int32_t taskId = 0;
    std::string text;

    bool operator==(const ShownEstimate&) const = default;
};

// The key of the task's estimate: the source and the option texts the batch
// would convert it with.
std::string EstimateKey(const TTree& task, const BuilderSettings& settings, const MediaLookup& media);

class SampledSizes {
public:
    // Starts the request's sample; number names its outcome in Finished.
    using StartSample = std::function<std::unique_ptr<RunningSample>(SampleRequest request, std::uint64_t number)>;

    explicit SampledSizes(StartSample start);
    // Cancels every sample and waits for them.
    ~SampledSizes();
    SampledSizes(const SampledSizes&) = delete;
    SampledSizes& operator=(const SampledSizes&) = delete;

    // The row's settings as they stand, for a row that takes a sampled
    // estimate: its estimate when known, else its sample starts or waits
    // (a sample of earlier settings is cancelled).
    std::vector<ShownEstimate> Look(std::int32_t taskId, const std::string& key, SampleRequest request);
    // The row is gone or no longer takes a sampled estimate.
    std::vector<ShownEstimate> Forget(std::int32_t taskId);
    // The outcome of sample number; what rows show now.
    std::vector<ShownEstimate> Finished(std::uint64_t number, const SampleOutcome& outcome);

    // The row whose sample runs, none while no sample runs.
    std::optional<std::int32_t> SampledRow() const;

private:
    struct Waiting {
        std::int32_t taskId = 0;
        std::string key;
        SampleRequest request;
    };
    struct Running {
        std::uint64_t number = 0;
        std::int32_t taskId = 0;
        std::string key;
        std::unique_ptr<RunningSample> sample;
    };

    bool StillWanted(std::int32_t taskId, const std::string& key) const;
    void CancelActive();
    void DropWaiting(std::int32_t taskId);
    void StartNext(std::vector<ShownEstimate>& shown);

    StartSample start_;
    std::map<std::string, std::uint64_t> bytesByKey_;
    // Settings whose sample failed are not sampled again.
    std::set<std::string> failedKeys_;
    // Each row's settings as last looked at.
    std::map<std::int32_t, std::string> keyByRow_;
    std::deque<Waiting> waiting_;
    std::optional<Running> active_;
    // Cancelled samples winding down, kept until their outcome arrives.
    std::vector<Running> stopping_;
    std::uint64_t nextNumber_ = 1;
};

} // namespace tessaly::estimate
