#pragma once
// A source file as adding it fills a task record: what the probe found.

#include "SubtitleFiles.h"
#include "TFFDecoder.h"
#include "TTree.h"

#include <optional>
#include <string>

namespace tessaly::run {

// The probed task, or nothing with the probe's error in errorText. The
// subtitle files beside it come from the folders of its add (nullptr: its
// folder is listed for it alone).
std::optional<TTree> ProbeSourceTask(engine::TFFDecoder& probe, const std::string& path, std::int32_t taskId,
    std::string& errorText, SubtitleFolders* subtitleFolders = nullptr);

} // namespace tessaly::run
