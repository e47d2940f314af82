/*
 * Fills a task record from one probe result: texts are cut out of the report, numbers come from
 * the first video and audio stream, and -1 marks figures a source without that kind of stream
 * cannot have. Picture facts and tracks are left to TakeSourcePicture and run::TakeSourceTracks,
 * which write into the same record.
 */
#include "SourceRecord.h"

#include "ReportCutting.h"
#include "SourcePicture.h"
#include "SourceTracks.h"

#include "tessaly/common/TextCase.h"

namespace tessaly::sources {

TTree NewSourceRecord(const std::string& path, const std::string& caption, std::int32_t taskId,
    const ProbedSource& probed, run::SubtitleFolders* subtitleFolders)
{
    TTree task;
    task.TaskId = taskId;
    task.SourcePath = path;
    task.Caption = caption;
    task.OutputBaseName = path;
    task.DurationText = CutDurationText(probed.report);
    task.SizeText = CutSizeText(probed.report);
    task.Duration = probed.file.durationUs;
    task.ClipStart = 0;
    task.ClipEnd = task.Duration;
    task.HasVideo = probed.videoCount > 0;
    task.HasAudio = probed.audioCount > 0;

    // Without video these stay -1, since TakeSourcePicture runs for video alone.
    task.SourceWidth = -1;
    task.SourceHeight = -1;
    if (task.HasVideo)
        TakeSourcePicture(task, probed.video);
    task.SourceVideoCodec = AsciiLower(probed.video.codecName);
    // A zero denominator gives 0.0 instead of a division by zero; 30000 over 1001 gives about
    // 29.97.
    task.SourceFrameRate = task.HasVideo && probed.video.frameRateDen != 0
        ? static_cast<double>(probed.video.frameRateNum) / probed.video.frameRateDen
        : 0.0;
    task.SourceBitRate = SourceBitRateBps(CutBitRateText(probed.report), task.HasVideo ? probed.video.bitRateBps : -1);

    task.SourceAudioCodec = AsciiLower(probed.audio.codecName);
    task.SourceSampleRate = task.HasAudio ? probed.audio.sampleRate : -1;
    task.SourceAudioBitRate = task.HasAudio ? probed.audio.bitRateBps : -1;
    task.SourceChannels = task.HasAudio ? probed.audio.channels : -1;

    run::TakeSourceTracks(task, probed.streams, subtitleFolders);

    task.ProfileName = "---";
    task.EstimatedSizeText = "---";
    task.State = TaskState::None;
    task.ProfileIndex = -1;
    task.Volume = -1;
    return task;
}

} // namespace tessaly::sources
