#pragma once
// Filling the prober's records from an analysed input.

#include "av/AvPointers.h"
#include "tessaly/engine/ProbeTypes.h"

#include <cstdint>

namespace tessaly::engine {

TFileInfo fileInfoOf(const AVFormatContext& input, std::int64_t fileSizeBytes);
TVideoStreamInfo videoInfoOf(const AVStream& stream);
TAudioStreamInfo audioInfoOf(const AVStream& stream);

} // namespace tessaly::engine
