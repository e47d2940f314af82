#pragma once
// Fitting an output to a size the user asks for: the video bit rate that
// fills the size over the task's length once the audio and the container's
// own bytes are counted, the smallest size worth encoding, and the options
// of the two passes that make the encoder land on the rate.

#include "TTree.h"
#include "tessaly/common/ShownMessage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

// Less video than this gives no picture worth watching.
inline constexpr std::int64_t kLeastFitVideoBitRateBps = 100000;

// The video bit rate that fills sizeBytes over the task's length (its clip,
// if clipped), after its audio tracks and the container's overhead; 0 or
// less when the audio and the overhead alone fill it, and 0 without a known
// length.
std::int64_t FitVideoBitRate(const TTree& task, std::int64_t sizeBytes);

// The smallest size, in tenths of a megabyte, that leaves the video
// kLeastFitVideoBitRateBps.
std::int64_t SmallestFitSize(const TTree& task);

// Why the task's size to fit cannot be had, naming the size, the length and
// the smallest sensible size; nothing when it can or the task asks no size.
std::optional<ShownMessage> FitSizeRefusalMessage(const TTree& task);
// The same in English, as the command line says it.
std::optional<std::string> FitSizeRefusal(const TTree& task);

// The options of pass 1 or 2 for the encoder (the engine's name), keeping
// the statistics under prefix: "-pass N -passlogfile PREFIX", or x265's
// own "-x265-params pass=N:stats=PREFIX-0.log" with the prefix named for
// the engine to clear, after x265's other settings when there are any
// ("pools=4:pass=N:..."). Nothing for an encoder run in one pass.
std::optional<std::string> PassOptions(
    std::string_view encoder, int pass, const std::string& prefix, std::string_view x265Settings = {});

// The statistics' prefix for an output: in the folder, named after a hash
// of the target's path, so tasks and converters running side by side never
// share one.
std::string PassLogPrefix(const std::string& folder, const std::string& targetFile);

} // namespace tessaly
