#pragma once
// The bit-rate options of an output: the video rate (a quality level, the
// chosen rate, or the source's rate scaled by how well the target codec
// compresses compared with the source's) and the audio rate, kept within
// what the container plays well.

#include "OutputWork.h"

#include <cstdint>
#include <string_view>

namespace tessaly {

// How much of the source's overall bit rate the video gets when no rate is
// chosen: an H.264 source re-encoded to an older codec needs twice its rate,
// a RealMedia source up to four times, anything re-encoded to H.264 half.
double VideoBitRateFactor(const TTree& task, const std::string& ext);

// Adds "-qscale q " or "-b:v <kbit/s>k" (only for outputs with video).
void AddVideoBitRateOption(OutputWork& work);

// The most the audio encoder (the engine's name) takes, 0 for no limit
// below the rates profiles offer.
std::int64_t AudioEncoderCeilingBps(std::string_view encoder);

// Adds "-b:a <kbit/s>k": the rate picked, up to what the encoder takes
// (with a notice when it is lowered), or the source's within the
// container's bounds (not for 3GP, whose container rule sets its own).
void AddAudioBitRateOption(OutputWork& work);

} // namespace tessaly
