#pragma once
// The -target presets for video discs and tape (VCD, SVCD, DVD, DV, DV50)
// with the values the ffmpeg program sets for each: container, encoders,
// picture size, pixel format, frame rate, GOP, rates and buffer, packet
// size and mux rate.

#include "ConvertOptions.h"

#include <string>

namespace tessaly::engine::convert {

// "vcd", "svcd", "dvd", "dv" or "dv50", optionally prefixed "pal-", "ntsc-"
// or "film-"; without a prefix sourceNorm decides. Options after -target
// override the preset in turn; options before it keep their bit rates, GOP
// and the encoder's and muxer's settings, and lose the rest. False for an
// unknown target.
bool applyDiscTarget(const std::string& target, DiscNorm sourceNorm, OutputSettings& settings);

// The norm a source of this frame rate belongs to.
DiscNorm normForFrameRate(double framesPerSecond);

} // namespace tessaly::engine::convert
