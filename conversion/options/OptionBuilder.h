#pragma once
// Turns a task record into what the engine needs to convert it: the input
// options for the source and the output file with its options. Every
// decision that makes a conversion what it is lives here: encoders, rates,
// stream copy, the special containers and device targets, the picture
// geometry, the clip range, subtitles, threads and the output name.

#include "BuilderSettings.h"
#include "EngineOptions.h"
#include "MediaLookup.h"
#include "TTree.h"

namespace tessaly {

// Options that apply to reading the source: audio-only sources never open a
// picture, and in the "Speed" clip mode the seek happens before decoding.
TInputOptions BuildInputOptions(const TTree& task, const BuilderSettings& settings);

// The output file and its option text. A task without a profile ("---") or
// already "Done" gives an empty record. The task is normalised in place and
// keeps it, so a second build sees the same values: a target size of -1
// becomes the source's, "-1" and "Smart Fit" encoders become empty, and the
// encoder names are lower-cased. Grows state.ThreadDemand by the threads the
// encoders will take and records the target in state.ClaimedTargets.
TOutputOptions BuildOutputOptions(
    TTree& task, const BuilderSettings& settings, const MediaLookup& media, BuilderState& state);

} // namespace tessaly
