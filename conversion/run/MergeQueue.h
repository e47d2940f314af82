#pragma once
// The two phases of merge groups. In the batch, each source of a group is
// converted by itself, with the group's profile, settings and effects, into
// a part; once the batch has ended, one task per group joins its parts into
// the group's output.

#include "BatchProgress.h"
#include "BatchQueue.h"

#include <string>

namespace tessaly::run {

// Queues the parts of the merge group item.task. An unset target size
// becomes the first source's picture size, and the group takes the first
// source's rates. A group with a source without audio asks
// keepSilentSources once and, when kept, is converted without audio
// throughout. False on a refused output (failureText set) or a cancel
// (cancelled set).
bool QueueMergeParts(TaskQueue& queue, const QueuedWork& item, const MediaLookup& media, BuilderState& state,
    const KeepSilentSources& keepSilentSources, QueueResult& result);

// The encoder boxes of the main window when the join is queued.
struct JoinEncoders {
    std::string video;
    std::string audio;
};

// Queues one task per group of merges whose parts were all written, its
// parts as inputs; the task is converted as the group's row says, with the
// rates the join leaves to the parts (kept in the row afterwards). A group
// with a missing part is not joined: its row names the source. Sets
// state.JoinPhase. TaskIdByIndex holds the group of each join task. ok is
// false when a join's output was refused; the groups after it are not
// queued.
QueueResult QueueJoins(TaskQueue& queue, const MergeBatch& merges, const BatchProgress::RowFinder& findRow,
    const JoinEncoders& encoders, const BuilderSettings& settings, const MediaLookup& media, BuilderState& state);

} // namespace tessaly::run
