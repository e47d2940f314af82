#pragma once
// The audio and subtitle tracks of a task's source, as the prober found
// them (or, for a subtitle file beside the source, as it was found there):
// what the option builder maps into the output.

#include <cstdint>
#include <string>

struct TSourceTrack {
    std::string Codec; // lower case: "aac", "subrip", "mov_text", "ass", "dvd_subtitle" ...
    std::string Language; // the language tag, empty when none
    std::string Title;
    bool IsDefault = false;
    bool IsForced = false;
    bool IsBitmap = false; // a subtitle track of pictures
    std::int64_t StartUs = 0; // the first timestamp against the source's start
    std::int32_t Channels = 0;
    // A subtitle file beside the source (or named on the command line);
    // empty for the source's own tracks.
    std::string FilePath;
    // For a subtitle file: its legacy text encoding ("windows-1252"), empty
    // for UTF-8; or why it cannot be used, and the task goes without it.
    std::string Encoding;
    std::string Problem;

    bool operator==(const TSourceTrack&) const = default;
};
