#pragma once
// The records the prober fills. Plain values; no FFmpeg types.

#include <cstdint>
#include <string>

namespace tessaly::engine {

struct TRational {
    int num = 0;
    int den = 1;
};

// Facts about the whole file.
struct TFileInfo {
    std::int64_t startTimeUs = 0;
    std::int64_t durationUs = -1; // -1 when unknown
    std::int64_t bitRateBps = 0;
    std::int64_t fileSizeBytes = -1; // -1 for sources that are not files
    // Container tags; empty (or 0) when the file has none.
    int year = 0;
    int track = 0;
    std::string title;
    std::string author;
    std::string album;
    std::string genre;
    std::string comment;
    std::string copyright;
};

// How the pictures of a video stream were scanned, as far as the headers
// tell.
enum class TScanType { Unknown, Progressive, Interlaced };

// One video stream. A missing stream leaves every integer at -1, the frame
// rate ratio at 0/1, the frame rate at 0 and the aspects at -1.0.
// width, height, the sample aspect ratio and the display aspects are those
// of the picture as stored; rotation says how it is shown.
struct TVideoStreamInfo {
    int streamIndex = -1;
    std::string language;
    std::string codecName;
    std::int64_t startTime = -1; // stream time base units
    std::int64_t startTimeUs = -1;
    std::int64_t duration = -1; // stream time base units
    std::int64_t durationUs = -1;
    std::int64_t bitRateBps = -1;
    int height = -1;
    int width = -1;
    float frameRate = 0.0f;
    float displayAspect = -1.0f;
    TRational sampleAspectRatio;
    TRational displayAspectRatio;
    std::string pixelFormat;
    int frameRateNum = 0;
    int frameRateDen = 1;
    // Clockwise degrees (0, 90, 180, 270) that turn the stored picture
    // upright; other angles and broken display matrices count as 0.
    int rotation = 0;
    // The display matrix turns by an angle that is no quarter turn: the
    // picture is shown as stored.
    bool tilted = false;
    // The picture as shown: the stored size with the sides swapped by a
    // quarter turn (-1 without a stream).
    int displayWidth = -1;
    int displayHeight = -1;
    TScanType scanType = TScanType::Unknown;
};

// One audio stream. A missing stream leaves every integer at -1.
struct TAudioStreamInfo {
    int streamIndex = -1;
    std::string language;
    std::string codecName;
    std::int64_t startTime = -1; // stream time base units
    std::int64_t startTimeUs = -1;
    std::int64_t duration = -1; // stream time base units
    std::int64_t durationUs = -1;
    std::int64_t bitRateBps = -1;
    int channels = -1;
    int sampleRate = -1;
    std::string sampleFormat;
};

// Seek flags of ProbeSession::seek; they may be combined.
namespace seek_flags {
inline constexpr int kBackward = 1; // land on the key frame at or before the position
inline constexpr int kAny = 4; // allow landing on a non-key frame
} // namespace seek_flags

} // namespace tessaly::engine
