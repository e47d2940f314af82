#pragma once
// A task record as adding a file makes it, without probing any file: for
// pictures and tests of the windows that need believable rows, not media.

#include "TTree.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace tessaly::testing {

struct ListedSource {
    std::string path;
    std::string durationText = "00:03:05";
    std::string sizeText = "41.20 MB";
    std::int64_t durationUs = 185'000'000;
    bool hasVideo = true;
};

// A 1280 x 720, 25 fps source (or a sound-only one) with stereo sound at
// 44100 Hz and no profile yet, as a new row stands before its profile.
inline TTree ListedSourceRecord(const ListedSource& source, std::int32_t taskId)
{
    TTree record;
    record.TaskId = taskId;
    record.SourcePath = source.path;
    record.OutputBaseName = source.path;
    record.Caption = std::filesystem::path(source.path).filename().string();
    record.DurationText = source.durationText;
    record.SizeText = source.sizeText;
    record.Duration = source.durationUs;
    record.ClipEnd = source.durationUs;
    record.HasAudio = true;
    record.HasVideo = source.hasVideo;
    record.SourceWidth = source.hasVideo ? 1280 : -1;
    record.SourceHeight = source.hasVideo ? 720 : -1;
    record.SourceFrameRate = source.hasVideo ? 25 : 0;
    record.SourceBitRate = 3'000'000;
    record.SourceSampleRate = 44100;
    record.SourceAudioBitRate = 192'000;
    record.SourceChannels = 2;
    record.ProfileIndex = -1;
    record.ProfileName = record.EstimatedSizeText = "---";
    record.State = TaskState::None;
    record.Volume = -1;
    return record;
}

} // namespace tessaly::testing
