#pragma once
// Which audio and subtitle tracks of the source an output keeps, in which
// codec, and how its audio stays in step with the picture: the -map,
// -c:s and -af options of a task.

#include "OutputWork.h"

#include <string>
#include <vector>

namespace tessaly {

// What a container holds besides one video and one audio stream.
enum class SubtitleTarget { None, MovText, Matroska, WebVtt };

struct ContainerTracks {
    bool severalAudioTracks = false;
    SubtitleTarget subtitles = SubtitleTarget::None;
    // The container keeps each stream's first timestamp (AVI plays every
    // stream from its start).
    bool storesStartOffset = true;
};

// By the profile's extension (before any disc or device file ending) and
// its catalog category: device profiles keep one audio track.
ContainerTracks ContainerTracksOf(const std::string& profileExt, std::int32_t profileCategory);

// The source's audio tracks the output keeps, 0-based, in output order:
// the user's choice, else the default track first and then the others
// where the container holds several, else the default track alone.
std::vector<int> KeptAudioTracks(const TTree& task, const ContainerTracks& container);

// Before the codec options: copied audio becomes encoded where a kept
// track's codec differs from the first's (one -c:a serves all tracks), or
// where the start must be filled with silence.
void ChooseKeptTrackCoding(OutputWork& work);

// The -map, -sn, -c:s and -af options, and a notice on every subtitle
// track left out; with "Burn in" the first text track's filter
// (work.BurnFilter) in place of soft subtitles.
void AddStreamMapping(OutputWork& work);

// Two filter chains one after the other.
std::string JoinFilters(const std::string& first, const std::string& second);

} // namespace tessaly
