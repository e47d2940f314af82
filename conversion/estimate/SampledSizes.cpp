/*
 * Decides which row's size is sampled next and remembers what each sample found. Look and Forget
 * change what rows want, Finished brings results in, and all three end in StartNext, which fills
 * the single active place from the queue. Each returns the texts that rows should now show. A
 * cancelled sample moves aside until its outcome arrives, so the next can start without waiting
 * for it. There is no lock, so the calls must come from one thread.
 */
#include "SampledSizes.h"

#include "OptionBuilder.h"

#include <algorithm>
#include <utility>

namespace tessaly::estimate {

std::string EstimateKey(const TTree& task, const BuilderSettings& settings, const MediaLookup& media)
{
    // The copy is set to Ready, so that a row's state cannot make the keys of otherwise equal
    // tasks differ.
    TTree built = task;
    built.State = TaskState::Ready;
    // Takes whatever the build changes in the builder's state and is then dropped.
    BuilderState scratch;
    const TInputOptions input = BuildInputOptions(built, settings);
    const TOutputOptions output = BuildOutputOptions(built, settings, media, scratch);
    std::string key = input.FileName + '\n' + input.OptionText + '\n' + output.OptionText;
    for (const TInputOptions& side : output.SideInputs)
        key += '\n' + side.FileName + '\n' + side.OptionText;
    return key;
}

SampledSizes::SampledSizes(StartSample start)
    : start_(std::move(start))
{
}

SampledSizes::~SampledSizes()
{
    // Every sample is asked to stop before the first is waited for.
    if (active_)
        active_->sample->Cancel();
    for (Running& stopping : stopping_)
        stopping.sample->Cancel();
}

std::vector<ShownEstimate> SampledSizes::Look(std::int32_t taskId, const std::string& key, SampleRequest request)
{
    std::vector<ShownEstimate> shown;
    keyByRow_[taskId] = key;
    // A row has at most one place in the queue; looking again gives that place up and joins at the
    // back.
    DropWaiting(taskId);
    if (active_ && active_->taskId == taskId) {
        // The running sample already answers this key, so it goes on and the new request is
        // dropped.
        if (active_->key == key)
            return shown;
        CancelActive();
    }
    // A key that failed before is neither shown nor queued.
    if (const auto known = bytesByKey_.find(key); known != bytesByKey_.end())
        shown.push_back({ taskId, SampledSizeText(known->second) });
    else if (!failedKeys_.contains(key))
        waiting_.push_back({ taskId, key, std::move(request) });
    StartNext(shown);
    return shown;
}

std::vector<ShownEstimate> SampledSizes::Forget(std::int32_t taskId)
{
    std::vector<ShownEstimate> shown;
    keyByRow_.erase(taskId);
    DropWaiting(taskId);
    if (active_ && active_->taskId == taskId)
        CancelActive();
    StartNext(shown);
    return shown;
}

std::vector<ShownEstimate> SampledSizes::Finished(std::uint64_t number, const SampleOutcome& outcome)
{
    std::vector<ShownEstimate> shown;
    std::optional<Running> ended;
    if (active_ && active_->number == number) {
        ended = std::move(active_);
        // Moving from an optional leaves it engaged, so without the reset StartNext would find the
        // place still taken.
        active_.reset();
    } else {
        // A sample may have posted its estimate just before it was cancelled; found here, its
        // bytes are still kept.
        const auto stopped
            = std::find_if(stopping_.begin(), stopping_.end(), [&](const Running& r) { return r.number == number; });
        if (stopped == stopping_.end())
            return shown;
        ended = std::move(*stopped);
        stopping_.erase(stopped);
    }
    // An estimate holds for its key whoever asked for it; only the row that
    // still stands so shows it.
    if (outcome.bytes) {
        bytesByKey_[ended->key] = *outcome.bytes;
        if (StillWanted(ended->taskId, ended->key))
            shown.push_back({ ended->taskId, SampledSizeText(*outcome.bytes) });
    } else if (!outcome.cancelled) {
        // A cancelled sample says nothing about its settings, so its key stays free to be sampled
        // later.
        failedKeys_.insert(ended->key);
    }
    // The sample has told its outcome, so its thread is ending: waiting for
    // it here is short.
    ended.reset();
    StartNext(shown);
    return shown;
}

std::optional<std::int32_t> SampledSizes::SampledRow() const
{
    return active_ ? std::optional(active_->taskId) : std::nullopt;
}

// False once the row was forgotten or looked at with another key.
bool SampledSizes::StillWanted(std::int32_t taskId, const std::string& key) const
{
    const auto row = keyByRow_.find(taskId);
    return row != keyByRow_.end() && row->second == key;
}

void SampledSizes::CancelActive()
{
    // Kept rather than destroyed, since destroying a sample may wait for its thread.
    active_->sample->Cancel();
    stopping_.push_back(std::move(*active_));
    active_.reset();
}

void SampledSizes::DropWaiting(std::int32_t taskId)
{
    std::erase_if(waiting_, [&](const Waiting& w) { return w.taskId == taskId; });
}

void SampledSizes::StartNext(std::vector<ShownEstimate>& shown)
{
    // Goes on past entries that are already known, have failed, or whose start gave no sample,
    // until one runs or the queue is empty.
    while (!active_ && !waiting_.empty()) {
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        // Another row with the same source and settings may have been
        // sampled meanwhile.
        if (const auto known = bytesByKey_.find(next.key); known != bytesByKey_.end()) {
            shown.push_back({ next.taskId, SampledSizeText(known->second) });
            continue;
        }
        if (failedKeys_.contains(next.key))
            continue;
        const std::uint64_t number = nextNumber_++;
        // The request is moved away here, but the key and the row id are still needed below.
        std::unique_ptr<RunningSample> sample = start_(std::move(next.request), number);
        if (sample)
            active_ = Running { number, next.taskId, std::move(next.key), std::move(sample) };
    }
}

} // namespace tessaly::estimate
