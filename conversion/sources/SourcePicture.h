#pragma once
// The picture facts of a task record from the prober's video record: the
// size as shown (a turned phone video upright), its pixel shape and how it
// was scanned. One reading for the task list and the command line.

#include "TTree.h"

#include "tessaly/engine/ProbeTypes.h"

namespace tessaly::sources {

// Sets SourceWidth, SourceHeight, SourceSarNum, SourceSarDen,
// SourceScanType and SourceTilted. A pixel shape of 0, unknown or far from any real one
// (wider or narrower than 4:1) counts as square.
void TakeSourcePicture(TTree& task, const engine::TVideoStreamInfo& video);

} // namespace tessaly::sources
