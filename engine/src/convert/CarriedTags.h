#pragma once
// The tags and flags the ffmpeg program carries from the first input to
// the output by default, so players show the same title and pick the same
// tracks in the output as in the source.

#include "av/AvPointers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::engine::convert {

enum class StreamCoding { Copied, Encoded };

// The container's tags (title, artist, …), less the ones that describe the
// source file rather than its content; a cut output loses the source's
// length. The muxer writes its own "encoder" tag over the source's.
void carryFileTags(const AVDictionary* source, AVDictionary** output, bool cut);

// A stream's tags (language, …) and its disposition (the default-track
// flag); a stream encoded anew does not keep the name of the source's
// encoder.
void carryStreamTags(const AVStream& source, AVStream& output, StreamCoding coding);

// The input's chapters with their titles, moved onto the output's time line
// (the input's start and the window's) and cut to the window; chapters
// wholly outside it are left out.
bool carryChapters(const AVFormatContext& input, std::int64_t inputStartUs, std::int64_t windowStartUs,
    std::optional<std::int64_t> windowUs, bool withTitles, AVFormatContext& output, std::string& errorText);

// One part of a join on the joined time line.
struct PartChapter {
    std::int64_t startUs = 0;
    std::int64_t endUs = 0;
    std::string title;
};

// Chapters added after the header: the muxers that hold chapters write
// them with the trailer.
bool addPartChapters(const std::vector<PartChapter>& parts, AVFormatContext& output, std::string& errorText);

} // namespace tessaly::engine::convert
