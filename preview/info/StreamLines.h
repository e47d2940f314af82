#pragma once
// The information window's list of every stream of the source, one line a
// stream, and the chapter count.

#include "tessaly/common/ShownMessage.h"
#include "tessaly/engine/StreamList.h"

#include <string>
#include <vector>

namespace tessaly::info {

// A line's parts, each a message of its own, shown joined by ", ".
using StreamLine = std::vector<ShownMessage>;

// "Audio 2: aac, 1 channel, 44100 Hz, ger, "Kommentar", default",
// "Subtitle 1: subrip, eng, forced", ..., then "Chapters: 2" when there are
// any. Tracks count from 1 within their kind.
std::vector<StreamLine> StreamLines(const engine::TStreamList& list);

// The line in English.
std::string EnglishLine(const StreamLine& line);

} // namespace tessaly::info
