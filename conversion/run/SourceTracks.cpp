/*
 * Sorts a probe's streams into the task's audio and subtitle lists, keeping their order, and then
 * appends the subtitle files found beside the source. Streams of other kinds add no track, though
 * the first video stream gives the task its start time.
 */
#include "SourceTracks.h"

#include "SubtitleFiles.h"

#include "tessaly/common/TextCase.h"

namespace tessaly::run {

void TakeSourceTracks(TTree& task, const engine::TStreamList& streams, SubtitleFolders* subtitleFolders)
{
    // Emptied first, so filling the same task again does not double its tracks.
    task.AudioTracks.clear();
    task.SubtitleTracks.clear();
    task.VideoStartUs = 0;
    // Later video streams must not overwrite the start time; without video it stays 0.
    bool pictureFound = false;
    for (const engine::TStreamEntry& stream : streams.streams) {
        if (stream.kind == engine::StreamKind::Video && !pictureFound) {
            task.VideoStartUs = stream.startUs;
            pictureFound = true;
        }
        if (stream.kind != engine::StreamKind::Audio && stream.kind != engine::StreamKind::Subtitle)
            continue;
        TSourceTrack track;
        track.Codec = AsciiLower(stream.codecName);
        track.Language = stream.language;
        track.Title = stream.title;
        track.IsDefault = stream.isDefault;
        track.IsForced = stream.isForced;
        track.IsBitmap = stream.isBitmapSubtitle;
        track.StartUs = stream.startUs;
        track.Channels = stream.channels;
        (stream.kind == engine::StreamKind::Audio ? task.AudioTracks : task.SubtitleTracks).push_back(track);
    }
    task.ChapterCount = streams.chapterCount;
    // Subtitle files follow the embedded tracks, so the positions of those do not depend on what
    // lies in the folder.
    for (TSourceTrack& file : SubtitleFilesBeside(task.SourcePath, subtitleFolders))
        task.SubtitleTracks.push_back(std::move(file));
}

} // namespace tessaly::run
