#pragma once
// The stream list of an analysed input.

#include "av/AvPointers.h"
#include "tessaly/engine/StreamList.h"

namespace tessaly::engine {

TStreamList streamListOf(const AVFormatContext& input);

} // namespace tessaly::engine
