#pragma once
// The records the engine takes for one task: what to read and how, what to
// write and how. The option texts are in the syntax of the FFmpeg command
// line.

#include "tessaly/common/ShownMessage.h"

#include <tessaly/engine/EncoderTypes.h>

#include <string>
#include <vector>

namespace tessaly {

using TInputOptions = engine::TInputOptions;

// The engine's output record, handed to the converter as it is, with what
// the program keeps beside it for the task. Every option is appended to
// OptionText as one space and the option, so a non-empty text begins with a
// space.
struct TOutputOptions : engine::TOutputOptions {
    // What the output leaves out of the source (subtitles a container
    // cannot hold), for the batch's notice; not handed to the engine.
    std::vector<ShownMessage> Notices;
    // Further inputs of the task whose streams the option text maps (-map
    // 1:s:0 ...): subtitle files, in their input order.
    std::vector<TInputOptions> SideInputs;

    bool operator==(const TOutputOptions&) const = default;
};

} // namespace tessaly
