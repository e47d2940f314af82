/*
 * Takes merge groups through their two phases. While the batch is queued, each source becomes an
 * engine task of its own, and the group's row is rewritten before each one because the output
 * options are built from that row. Once those tasks have ended, the files recorded in the
 * MergeBatch become the inputs of one join task per group. The part phase must therefore have
 * filled the MergeBatch, and the ended tasks reported to it, before the joins are queued.
 */
#include "MergeQueue.h"

#include "OptionBuilder.h"
#include "tessaly/common/FormatDecimal.h"

#include <algorithm>

namespace tessaly::run {
namespace {

void CopySourceFigures(const TTree& source, TTree& group)
{
    group.SourceBitRate = source.SourceBitRate;
    group.SourceFrameRate = source.SourceFrameRate;
    group.SourceSampleRate = source.SourceSampleRate;
    group.SourceAudioBitRate = source.SourceAudioBitRate;
    group.SourceChannels = source.SourceChannels;
}

// What the join leaves to the parts, which were converted alike; the row
// keeps these values after the batch.
void SetJoinRates(TTree& group)
{
    group.SourceWidth = group.TargetWidth;
    group.SourceHeight = group.TargetHeight;
    group.VideoBitRate = 0;
    group.FrameRate = 25.0;
    group.SampleRate = 0;
    group.AudioBitRate = 0;
    group.Channels = 0;
    group.Interpolation = 0;
    group.Volume = -1;
}

// The join task's record: the group's output settings without its tools.
TTree JoinRecord(const TTree& group, const JoinEncoders& encoders)
{
    // Fields are copied one by one so that those left out, such as the clip, keep their defaults:
    // the parts were already converted with the group's effects, which must not be applied a
    // second time.
    TTree join;
    join.TaskId = group.TaskId;
    join.SourcePath = group.SourcePath;
    join.Caption = group.Caption;
    join.OutputBaseName = group.OutputBaseName;
    join.OutputExt = group.OutputExt;
    join.ProfileName = group.ProfileName;
    join.ProfileIndex = group.ProfileIndex;
    join.TargetWidth = group.TargetWidth;
    join.TargetHeight = group.TargetHeight;
    join.SourceWidth = group.SourceWidth;
    join.SourceHeight = group.SourceHeight;
    join.VideoBitRate = group.VideoBitRate;
    join.FrameRate = group.FrameRate;
    join.SampleRate = group.SampleRate;
    join.AudioBitRate = group.AudioBitRate;
    join.Channels = group.Channels;
    join.Interpolation = group.Interpolation;
    join.ResizeStyle = group.ResizeStyle;
    join.Zoom = group.Zoom;
    join.NormIndex = group.NormIndex;
    join.Volume = group.Volume;
    join.Extra = group.Extra;
    join.Formate = group.Formate;
    join.SourceBitRate = group.SourceBitRate;
    join.SourceFrameRate = group.SourceFrameRate;
    join.SourceSampleRate = group.SourceSampleRate;
    join.SourceAudioBitRate = group.SourceAudioBitRate;
    join.SourceChannels = group.SourceChannels;
    join.HasAudio = group.HasAudio;
    join.State = TaskState::Ready;
    // The source size equals the target size by now, so this is the shape of the parts: 1280 x 720
    // gives about 1.78. The test avoids a division by zero.
    if (group.SourceHeight != 0)
        join.AspectText
            = FormatDecimal(static_cast<double>(group.SourceWidth) / static_cast<double>(group.SourceHeight));
    join.VideoEncoder = encoders.video;
    join.AudioEncoder = encoders.audio;
    return join;
}

} // namespace

bool QueueMergeParts(TaskQueue& queue, const QueuedWork& item, const MediaLookup& media, BuilderState& state,
    const KeepSilentSources& keepSilentSources, QueueResult& result)
{
    TTree& group = *item.task;
    // Comes first because AddPart appends to the group added last. After a cancel the group stays
    // in merges without parts.
    result.merges.AddGroup(group.TaskId);
    // Asked before any part is built: a part converted with audio cannot be
    // joined to one without.
    const bool anySilent = std::any_of(
        item.mergeSources.begin(), item.mergeSources.end(), [](const TTree* source) { return !source->HasAudio; });
    // Without a callback, a silent source cancels just as a "no" does.
    if (anySilent && !(keepSilentSources && keepSilentSources())) {
        result.cancelled = true;
        return false;
    }
    std::int32_t width = group.TargetWidth;
    std::int32_t height = group.TargetHeight;
    group.HasAudio = true;
    for (std::size_t i = 0; i < item.mergeSources.size(); ++i) {
        const TTree& source = *item.mergeSources[i];
        // -1 stands for an unset target size. It is filled from the first source and then holds
        // for the rest: a 1280 x 720 source followed by a 640 x 480 one plans both parts at 1280 x
        // 720.
        if (width == -1) {
            width = source.SourceWidth;
            height = source.SourceHeight;
        }
        const TInputOptions input = BuildInputOptions(source, item.settings);
        const int index = queue.AddTask(input);
        if (i == 0)
            CopySourceFigures(source, group);
        // Has to follow the copy above, which would otherwise bring back the first source's audio
        // bit rate.
        if (anySilent) {
            group.HasAudio = false;
            group.SourceAudioBitRate = 0;
        }
        // The output options are built from the group, so the row takes on this source's index and
        // picture size before each call. After the loop it keeps those of the last source.
        group.TargetWidth = width;
        group.TargetHeight = height;
        group.MergeIndex = source.MergeIndex;
        group.SourceWidth = source.SourceWidth;
        group.SourceHeight = source.SourceHeight;
        // A refused source does not stop the others. Its part is recorded as never written, which
        // later keeps the group from being joined.
        if (index < 0) {
            result.merges.AddPart({ source.Caption, -1, {}, false });
            continue;
        }
        TOutputOptions output = BuildOutputOptions(group, item.settings, media, state);
        // Only the task just added is taken back; parts queued earlier stay in the queue and in
        // the result.
        if (queue.SetOutput(index, output) < 0) {
            result.failureText = queue.FailureText();
            queue.RemoveTask(index);
            return false;
        }
        result.merges.AddPart({ source.Caption, index, output.TargetFile, false });
        // Parts report to the group's row, so a group of three accepted parts adds its TaskId
        // three times. Refused sources add nothing, which keeps these lists in step with each
        // other.
        result.TaskIdByIndex.push_back(group.TaskId);
        result.inputs.push_back(input);
        result.outputs.push_back(output);
    }
    return true;
}

QueueResult QueueJoins(TaskQueue& queue, const MergeBatch& merges, const BatchProgress::RowFinder& findRow,
    const JoinEncoders& encoders, const BuilderSettings& settings, const MediaLookup& media, BuilderState& state)
{
    QueueResult result;
    // Set before the first options are built from state, and left set on return; EndBatch clears
    // it.
    state.JoinPhase = true;
    for (const MergeGroupParts& parts : merges.Groups()) {
        TTree* group = findRow(parts.groupTaskId);
        if (group == nullptr)
            continue;
        if (const auto missing = MissingPart(parts)) {
            // A part the engine failed has told its reason already.
            if (group->State != TaskState::Failed)
                group->FailureReason = MergePartFailedText(*missing);
            group->State = TaskState::Failed;
            continue;
        }
        int index = -1;
        for (const MergePart& part : parts.parts) {
            // Only the file names are set, so the clip and effect fields of the original sources
            // do not reach the join's inputs.
            TTree partRecord;
            partRecord.SourcePath = part.file;
            partRecord.OutputBaseName = part.file;
            const TInputOptions input = BuildInputOptions(partRecord, settings);
            if (index < 0)
                index = queue.AddTask(input);
            else
                queue.AddInput(index, input);
        }
        // The rates must be reset before the record is made, as JoinRecord copies them from the
        // row.
        SetJoinRates(*group);
        TTree join = JoinRecord(*group, encoders);
        const TOutputOptions output = BuildOutputOptions(join, settings, media, state);
        if (index < 0 || queue.SetOutput(index, output) < 0) {
            result.failureText = queue.FailureText();
            if (index >= 0)
                queue.RemoveTask(index);
            result.ok = false;
            return result;
        }
        // Unlike the part phase, this one leaves the result's inputs empty.
        result.TaskIdByIndex.push_back(group->TaskId);
        result.outputs.push_back(output);
    }
    return result;
}

} // namespace tessaly::run
