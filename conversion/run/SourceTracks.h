#pragma once
// The audio and subtitle tracks of a probed source in its task record, the
// same for a row the windows add and a source of the command line.

#include "SubtitleFiles.h"
#include "TTree.h"

#include <tessaly/engine/StreamList.h>

namespace tessaly::run {

// The subtitle files beside the source come from the folders of its add
// (nullptr: its folder is listed for it alone).
void TakeSourceTracks(TTree& task, const engine::TStreamList& streams, SubtitleFolders* subtitleFolders = nullptr);

} // namespace tessaly::run
