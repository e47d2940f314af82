#pragma once
// The text report of an analysed input. Its first lines are read back by
// other parts of the program, in this order and form:
//   File Name: <path>
//   Format Name: <short name>            (then Format Long Name: <name>)
//   File Size: <size text>
//   Metadata: and one line per container tag (optional)
//   Duration: <hh:mm:ss.mmm|N/A>[, start: <s.us>], bitrate: <n kb/s|N/A>
//   chapters, programs, then one "  Stream #0:<index>...: Video: <codec> ..."
//   or "...: Audio: <codec> ..." line per stream.
// Lines are joined by "\r\n".

#include "av/AvPointers.h"

#include <cstdint>
#include <string>

namespace tessaly::engine {

std::string buildProbeReport(const AVFormatContext& input, const std::string& path, std::int64_t fileSizeBytes);

} // namespace tessaly::engine
