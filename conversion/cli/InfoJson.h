#pragma once
// The prober's facts about one file as a JSON object, for scripts:
// tessaly-convert --info --json FILE.
//
//   { "file", "format", "duration_seconds", "start_seconds", "bit_rate_bps",
//     "size_bytes", "tags": { "title", ... }, "streams": [ { "index", "type",
//     "codec", "language", "duration_seconds", "bit_rate_bps", and for video
//     "width", "height", "frame_rate", "frame_rate_ratio", "pixel_format",
//     "display_aspect_ratio", "rotation" (clockwise degrees that turn it
//     upright), "display_width", "display_height", for audio "sample_rate", "channels",
//     "sample_format", for audio and subtitles "title", "default", "forced",
//     for subtitles "bitmap" } ], "chapters" }
//
// Streams other than video and audio (subtitles, data, attachments) carry
// the common fields and their own; "type" is "subtitle", "data" or
// "attachment".
//
// A value the file does not tell is null; text is UTF-8, a byte that is not
// stands as U+FFFD.

#include "tessaly/engine/ProbeTypes.h"
#include "tessaly/engine/StreamList.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <variant>
#include <vector>

namespace tessaly::cli {

struct ProbeFacts {
    std::string file;
    std::string format; // the demuxer's short name ("avi", "mov,mp4,m4a,3gp,3g2,mj2")
    engine::TFileInfo info;
    // In stream order.
    std::vector<std::variant<engine::TVideoStreamInfo, engine::TAudioStreamInfo>> streams;
    // Every stream, in stream order: the flags of the ones above and the
    // streams of other kinds.
    engine::TStreamList streamList;
};

std::string ProbeFactsJson(const ProbeFacts& facts);

// One line of JSON; bytes that are not UTF-8 stand as U+FFFD.
std::string JsonText(const nlohmann::ordered_json& value);

} // namespace tessaly::cli
