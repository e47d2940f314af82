#pragma once
// The information window's list of every stream of the source, one line a
// stream, and the chapter count.

#include "tessaly/engine/StreamList.h"

#include <string>
#include <vector>

namespace tessaly::info {

// "Audio 2: aac, 1 channel, 44100 Hz, ger, "Kommentar", default",
// "Subtitle 1: subrip, eng, forced", ..., then "Chapters: 2" when there are
// any. Tracks count from 1 within their kind.
std::vector<std::string> StreamLines(const engine::TStreamList& list);

} // namespace tessaly::info
