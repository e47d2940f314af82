#pragma once
// The -target presets for video discs (VCD, SVCD, DVD) with the values the
// ffmpeg program sets for each: container, encoders, picture size, frame
// rate, GOP, rates and buffer, packet size and mux rate.

#include "ConvertOptions.h"

#include <string>

namespace tessaly::engine::convert {

// "vcd", "svcd" or "dvd", optionally prefixed "pal-", "ntsc-" or "film-";
// without a prefix sourceNorm decides. Sets the preset's values over what
// the settings hold (options after -target then override them in turn).
// False for an unknown target.
bool applyDiscTarget(const std::string& target, DiscNorm sourceNorm, OutputSettings& settings);

// The norm a source of this frame rate belongs to.
DiscNorm normForFrameRate(double framesPerSecond);

} // namespace tessaly::engine::convert
