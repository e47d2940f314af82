#pragma once
// The audio and subtitle tracks of a probed source in its task record, the
// same for a row the windows add and a source of the command line.

#include "TTree.h"

#include <tessaly/engine/StreamList.h>

namespace tessaly::run {

void TakeSourceTracks(TTree& task, const engine::TStreamList& streams);

} // namespace tessaly::run
