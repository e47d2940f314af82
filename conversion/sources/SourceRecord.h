#pragma once
// The task record of a newly added source, from what the prober found.

#include "SubtitleFiles.h"
#include "TTree.h"

#include "tessaly/engine/ProbeTypes.h"
#include "tessaly/engine/StreamList.h"

#include <cstdint>
#include <string>

namespace tessaly::sources {

// What the prober tells about one open file.
struct ProbedSource {
    std::string report;
    engine::TFileInfo file;
    engine::TVideoStreamInfo video; // the first video stream; all -1 without one
    engine::TAudioStreamInfo audio; // the first audio stream; all -1 without one
    int videoCount = 0;
    int audioCount = 0;
    engine::TStreamList streams;
};

// The record of a new top-level row: probe facts, "---" for profile,
// estimated size and state, no profile (-1), the source's volume (-1), the
// clip spanning the whole source. path and caption are UTF-8.
// The subtitle files beside it come from the folders of its add (nullptr:
// its folder is listed for it alone).
TTree NewSourceRecord(const std::string& path, const std::string& caption, std::int32_t taskId,
    const ProbedSource& probed, run::SubtitleFolders* subtitleFolders = nullptr);

} // namespace tessaly::sources
