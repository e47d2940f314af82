#pragma once
// The picture effects a batch applies to its output frames. Each engine
// task takes the effect settings of the row it belongs to when the batch is
// queued: the converter's frame hook runs on worker threads, and working
// from this copy it never reads the task list while the main thread writes
// row states. The rows' effect fields do not change while a batch runs.

#include "BatchProgress.h"
#include "BatchQueue.h"
#include "EffectPipeline.h"
#include "TTree.h"

#include <tessaly/engine/EncoderTypes.h>

#include <optional>
#include <vector>

namespace tessaly::run {

// The task's effect fields as the pipeline reads them, with the part of the
// source picture its output frames show, so that the region, kept in source
// pixels, lands on the same part of a frame of another size.
tools::EffectSettings EffectSettingsOf(const TTree& task);

class BatchFrameEffects {
public:
    BatchFrameEffects() = default;
    BatchFrameEffects(const QueueResult& queued, const BatchProgress::RowFinder& findRow);

    // Some task of the batch has effects on.
    bool Any() const;
    // Some task of the batch uses Old Film, which needs the overlay clip.
    bool AnyOldFilm() const;

    // Runs the effects of the frame's task on the frame in place; a task
    // whose row has no effects on is left alone. One call at a time.
    void Apply(engine::THookInfo& info, tools::EffectEnvironment& environment);

private:
    std::vector<std::optional<tools::EffectSettings>> byTask_;
};

} // namespace tessaly::run
