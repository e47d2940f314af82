/*
 * Runs one sample from start to end on its own thread: it cuts the task into clips, queues them as
 * a batch, waits for the encoder, and extrapolates from the file sizes. Run wraps Sample, clearing
 * the folder and telling the outcome whichever way Sample returned. A stop token carries Cancel
 * into the wait, and one mutex orders Cancel against the telling of the outcome.
 */
#include "SizeSampler.h"

#include "BatchQueue.h"
#include "TFFEncoder.h"

#include <condition_variable>
#include <system_error>
#include <utility>
#include <vector>

namespace tessaly::estimate {

namespace fs = std::filesystem;

// The thread is the last member, so everything Run uses is built before it starts.
SizeSampler::SizeSampler(SampleRequest request, const MediaLookup& media, Finished finished)
    : request_(std::move(request))
    , media_(media)
    , finished_(std::move(finished))
    , thread_([this](std::stop_token stop) { Run(std::move(stop)); })
{
}

// As the last member, the thread is destroyed first, and a jthread joins on destruction; the other
// members outlive Run.
SizeSampler::~SizeSampler()
{
    Cancel();
}

void SizeSampler::Cancel()
{
    // Waits out an outcome that is just being told. The mutex is not recursive, so calling Cancel
    // from within finished_ would deadlock.
    const std::lock_guard lock(telling_);
    thread_.request_stop();
}

void SizeSampler::Run(std::stop_token stop)
{
    SampleOutcome outcome = Sample(stop);
    // Sample has returned, so its encoder is already destroyed when the pieces are deleted.
    std::error_code ignored;
    fs::remove_all(request_.folder, ignored);
    const std::lock_guard lock(telling_);
    // Overrides even a finished estimate when the stop came after Sample's last wait.
    if (stop.stop_requested())
        outcome = { .cancelled = true };
    if (finished_)
        finished_(outcome);
}

SampleOutcome SizeSampler::Sample(const std::stop_token& stop)
{
    const Stretch range = ConvertedStretch(request_.task);
    const std::vector<Stretch> pieces = SamplePieces(range);
    if (pieces.empty())
        return { .failureText = "the length of the source is unknown" };
    std::error_code error;
    // Leftovers go first, so that the folder holds this sample's output alone.
    fs::remove_all(request_.folder, error);
    if (!error)
        fs::create_directories(request_.folder, error);
    if (error)
        return { .failureText = request_.folder.string() + ": " + error.message() };

    // The batch's own settings, with the pieces written into the sample's
    // folder under the program's names (numbered, as two tasks of one
    // source are).
    BuilderSettings settings = request_.settings;
    // Joining an empty name gives the path a trailing separator.
    settings.OutputFolder = (request_.folder / "").string();
    settings.OutputNamePattern.clear();
    settings.ReplaceTakenName = false;
    const bool whole = pieces.size() == 1 && pieces.front() == range;
    // Seeking before decoding, so a piece late in a long source starts at
    // once; a range encoded whole keeps the task's own clip options.
    if (!whole)
        settings.Clip = ClipMode::Speed;
    // Sized at once and never grown, because the queued work points at its elements.
    std::vector<TTree> tasks(pieces.size(), request_.task);
    std::vector<run::QueuedWork> work;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        TTree& task = tasks[i];
        task.State = TaskState::Ready;
        if (!whole) {
            task.ClipOn = true;
            task.ClipStart = pieces[i].startUs;
            task.ClipEnd = pieces[i].startUs + pieces[i].lengthUs;
        }
        work.push_back({ &task, settings, {} });
    }

    // Declared before the encoder and so destroyed after it: the handler below refers to these
    // variables.
    std::mutex mutex;
    std::condition_variable_any changed;
    bool ended = false;
    std::vector<std::optional<engine::TTerminateInfo>> ends(pieces.size());
    engine::TFFEncoder encoder;
    // This thread blocks in a wait and pumps no events, so none may depend on a main thread.
    encoder.SetTriggerEventInMainThread(false);
    encoder.SetThreadPriority(request_.priority);
    encoder.OnTerminate = [&](const engine::TTerminateInfo& info) {
        const std::lock_guard lock(mutex);
        // A negative task number reports the end of the whole batch; the others are indexes of the
        // pieces.
        if (info.EngineTask < 0)
            ended = true;
        else if (static_cast<std::size_t>(info.EngineTask) < ends.size())
            ends[static_cast<std::size_t>(info.EngineTask)] = info;
        changed.notify_all();
    };
    run::EncoderTaskQueue queue(encoder);
    BuilderState state;
    const run::QueueResult queued = run::QueueTasks(queue, work, media_, state);
    // Ends are matched to pieces by index, so each piece must have been queued.
    if (!queued.ok || queued.outputs.size() != pieces.size())
        return { .failureText = !queued.encoderRefusal.empty() ? queued.encoderRefusal : queued.failureText };
    encoder.StartTask(static_cast<int>(pieces.size()));
    {
        std::unique_lock lock(mutex);
        // False only when a stop was asked before the batch ended. If both happened, the results
        // are still read, and Run turns them into a cancelled outcome.
        if (!changed.wait(lock, stop, [&] { return ended; })) {
            lock.unlock();
            // Returns once every worker has ended; the events it raises
            // meanwhile only take the lock.
            encoder.StopTasks(true);
            return { .cancelled = true };
        }
    }

    std::vector<SampledPiece> encoded;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::optional<engine::TTerminateInfo>& end = ends[i];
        // A single failed piece fails the whole sample, as the extrapolation needs them all.
        if (!end || end->Failed || end->OutputFile.empty())
            return { .failureText = end ? end->FailureText : "a piece of the sample did not end" };
        const std::uintmax_t bytes = fs::file_size(end->OutputFile, error);
        if (error)
            return { .failureText = end->OutputFile + ": " + error.message() };
        // When the encoder reports no kept time, the length asked for stands in.
        encoded.push_back({ end->KeptTime > 0 ? end->KeptTime : pieces[i].lengthUs, bytes });
    }
    const std::optional<std::uint64_t> bytes = ExtrapolatedBytes(range, pieces, encoded);
    if (!bytes)
        return { .failureText = "the sample wrote no output" };
    return { .bytes = bytes };
}

} // namespace tessaly::estimate
