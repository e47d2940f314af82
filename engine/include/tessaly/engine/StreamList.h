#pragma once
// Every stream of a probed file in file order, and its chapters: what the
// option builder maps and the information window lists. Plain values; no
// FFmpeg types.

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly::engine {

enum class StreamKind { Video, Audio, Subtitle, Data, Attachment };

struct TStreamEntry {
    StreamKind kind = StreamKind::Data;
    int streamIndex = -1;
    std::string codecName; // "h264", "aac", "subrip", "mov_text", "hdmv_pgs_subtitle" ...
    std::string language; // the language tag, empty when none
    std::string title;
    bool isDefault = false;
    bool isForced = false;
    // A subtitle track of pictures (DVD, Blu-ray, DVB) rather than text.
    bool isBitmapSubtitle = false;
    // The first timestamp against the file's start; 0 when unknown.
    std::int64_t startUs = 0;
    int channels = 0;
    int sampleRate = 0;
    int width = 0;
    int height = 0;
};

struct TStreamList {
    std::vector<TStreamEntry> streams;
    int chapterCount = 0;
};

} // namespace tessaly::engine
