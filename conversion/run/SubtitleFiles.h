#pragma once
// Subtitle files that belong to a source: "<name>.srt", "<name>.ass",
// "<name>.vtt" beside it, also with a language between ("<name>.eng.srt"),
// and one named on the command line. Each becomes a subtitle track of the
// task; a file that is not readable text keeps its reason and is left out
// of the conversion with a notice.

#include "TTree.h"

#include <string>
#include <vector>

namespace tessaly::run {

// The subtitle files beside the source, in name order.
std::vector<TSourceTrack> SubtitleFilesBeside(const std::string& sourcePath);

// One file as a track: its codec from the extension, a language from the
// name, the text encoding (Encoding) when it is not UTF-8, or Problem.
TSourceTrack SubtitleFileTrack(const std::string& path);

} // namespace tessaly::run
