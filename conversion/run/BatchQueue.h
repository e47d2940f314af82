#pragma once
// Queues the checked tasks of a batch in the converter, the same way for the
// windows and the command-line converter: options from the option builder,
// AddTask, then SetOutput through the output wrapper, which remembers which
// task row each engine task belongs to.

#include "BatchShape.h"
#include "BuilderSettings.h"
#include "EngineOptions.h"
#include "MediaLookup.h"
#include "MergeParts.h"
#include "TTree.h"
#include "tessaly/common/ShownMessage.h"
#include "tessaly/common/Translatable.h"

#include <tessaly/engine/EncoderTypes.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::engine {
class TFFEncoder;
}

namespace tessaly::run {

// The queue operations the run uses; TFFEncoder answers them in the
// program, a table in tests that need no engine.
class TaskQueue {
public:
    virtual ~TaskQueue() = default;
    virtual int AddTask(const TInputOptions& input) = 0;
    // Another input of a task whose inputs are joined; negative on failure.
    virtual int AddInput(int task, const TInputOptions& input) = 0;
    // Negative on failure; FailureText() then says why.
    virtual int SetOutput(int task, const TOutputOptions& output) = 0;
    virtual void RemoveTask(int task) = 0;
    virtual std::string FailureText() const = 0;
};

// TaskQueue over the converter component.
class EncoderTaskQueue final : public TaskQueue {
public:
    explicit EncoderTaskQueue(engine::TFFEncoder& encoder)
        : encoder_(encoder)
    {
    }
    int AddTask(const TInputOptions& input) override;
    int AddInput(int task, const TInputOptions& input) override;
    int SetOutput(int task, const TOutputOptions& output) override;
    void RemoveTask(int task) override;
    std::string FailureText() const override;

private:
    engine::TFFEncoder& encoder_;
};

// What the prepare step found of a task's encoders (PrepareTask asks the
// engine once); a task not asked yet is asked when it is queued.
struct EncoderAnswer {
    bool asked = false;
    std::optional<ShownMessage> refusal;
};

// Why a batch was refused before anything was queued: the caption of the
// task and the reason.
struct TaskRefusal {
    std::string caption;
    ShownMessage reason;
};

// One task row and the builder settings it is converted with. For a merge
// group, its source rows in merge order.
struct QueuedWork {
    TTree* task = nullptr;
    BuilderSettings settings;
    std::vector<TTree*> mergeSources;
    EncoderAnswer encoders;
};

struct QueueResult {
    bool ok = true;
    // The engine's text when AddTask or SetOutput failed.
    std::string failureText;
    // Entry i is the TaskId of the row behind engine task i.
    std::vector<std::int32_t> TaskIdByIndex;
    // What each queued task was given, by engine task.
    std::vector<TInputOptions> inputs;
    std::vector<TOutputOptions> outputs;
    // Captions of the rows left out: no profile fits their source ("---"),
    // or they are "Done" already.
    std::vector<std::string> withoutProfile;
    std::vector<std::string> alreadyDone;
    // The parts of the merge groups, to be joined when the batch ends.
    MergeBatch merges;
    // The user chose not to convert a merge group with a silent source.
    bool cancelled = false;
    // A task's encoder cannot write its output (EncoderRefusal), or its
    // size to fit cannot be had (FitSizeRefusal): nothing was queued, and
    // this says why in English ("clip.avi: The video encoder …"), and
    // refusal as a message for a window to say in its language.
    std::string encoderRefusal;
    std::optional<TaskRefusal> refusal;
};

// Asked once per merge group with a source without audio: true converts the
// whole group without audio, false cancels the batch.
using KeepSilentSources = std::function<bool()>;

// What the user is told about rows a batch left out, or empty when there is
// nothing to tell: rows without a fitting profile always, rows already done
// only when nothing at all was queued (otherwise skipping them is the point),
// and what the queued outputs leave out of their sources (subtitles).
// translate gives a heading's or a notice's text in the windows' language;
// without it they are the English ones.
using MessageTranslator = std::function<std::string(const ShownMessage& message)>;
std::string SkippedTasksText(const QueueResult& result, const MessageTranslator& translate = {});

// Skips rows without a profile ("---") and rows already "Done"; builds and
// queues the rest in order, a merge group as one task per part. A failure or
// a cancel ends the queueing; the tasks queued before it stay queued. An
// encoder that cannot write its task's output queues nothing at all.
QueueResult QueueTasks(TaskQueue& queue, const std::vector<QueuedWork>& work, const MediaLookup& media,
    BuilderState& state, const KeepSilentSources& keepSilentSources = {});

// Builds the options of every row that would be queued, without queueing;
// merge groups are left out.
QueueResult PlanTasks(const std::vector<QueuedWork>& work, const MediaLookup& media, BuilderState& state);

// The load of every task that QueueTasks would queue from work, in order (a
// merge group's parts each count), for ShapeBatch.
std::vector<TaskLoad> TaskLoads(const std::vector<QueuedWork>& work);

// Gives every task of work its encoder threads from shape, in the order of
// TaskLoads; a merge group's parts share its settings and get the smallest
// of their shares.
void ShareThreads(std::vector<QueuedWork>& work, const BatchShape& shape);

// Clears what lives only for one batch: the join flag and the claimed
// output names.
void EndBatch(BuilderState& state);

} // namespace tessaly::run
