/*
 * Opens a source with the caller's probe, copies what it reports into a new task record and closes
 * the probe again. Picture and sound details are asked for only when the source has such a stream;
 * the tracks, with the subtitle files beside the source, come last.
 */
#include "SourceTask.h"

#include "SourcePicture.h"
#include "SourceTracks.h"

#include <filesystem>

namespace tessaly::run {

std::optional<TTree> ProbeSourceTask(engine::TFFDecoder& probe, const std::string& path, std::int32_t taskId,
    std::string& errorText, SubtitleFolders* subtitleFolders)
{
    if (!probe.ProbeOpen(path)) {
        errorText = probe.ProbeLastError();
        return std::nullopt;
    }
    const auto info = probe.ProbeFileInfo();
    TTree task;
    task.SourcePath = path;
    task.Caption = std::filesystem::path(path).filename().string();
    task.OutputBaseName = path;
    task.TaskId = taskId;
    task.ProfileName = "---";
    task.State = TaskState::None;
    task.Duration = info.durationUs;
    task.HasVideo = probe.ProbeVideoCount() > 0;
    task.HasAudio = probe.ProbeAudioCount() > 0;
    task.SourceBitRate = info.bitRateBps;
    // A source without video keeps -1 for both sizes.
    task.SourceWidth = -1;
    task.SourceHeight = -1;
    if (task.HasVideo) {
        const auto video = probe.ProbeVideoInfo();
        sources::TakeSourcePicture(task, video);
        task.SourceVideoCodec = video.codecName;
        // A rate with a zero denominator is not divided; 30000/1001 gives about 29.97.
        if (video.frameRateDen > 0)
            task.SourceFrameRate = static_cast<double>(video.frameRateNum) / video.frameRateDen;
    }
    if (task.HasAudio) {
        const auto audio = probe.ProbeAudioInfo();
        task.SourceAudioCodec = audio.codecName;
        task.SourceSampleRate = audio.sampleRate;
        task.SourceAudioBitRate = audio.bitRateBps;
        task.SourceChannels = audio.channels;
    }
    // Needs SourcePath set above, since the subtitle files are looked up beside it, and the probe
    // still open for its stream list.
    TakeSourceTracks(task, probe.ProbeStreamList(), subtitleFolders);
    // The clip range ends at the full duration until a choice narrows it.
    task.ClipEnd = info.durationUs;
    task.Volume = -1;
    task.AspectText = "Auto";
    probe.ProbeClose();
    return task;
}

} // namespace tessaly::run
