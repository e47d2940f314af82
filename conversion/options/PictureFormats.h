#pragma once
// The picture format an output is encoded in: bit depth and chroma, and for
// H.264 the profile and level the target plays. A profile names its row by
// number in its Formate field; the shipped catalog sets it for every device
// and web profile. A later codec with pictures of more than 8 bits (HEVC,
// AV1) gets rows of its own that name their pixel format and profile.

#include "OutputWork.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessaly {

enum class PictureFormat : std::int32_t {
    // 8-bit 4:2:0 from the encoders that would otherwise keep a source's
    // deeper or fuller pictures; every other encoder as it chooses.
    Standard = 0,
    H264Baseline30 = 10,
    H264Main31 = 11,
    H264High30 = 12,
    H264High31 = 13,
    H264High40 = 14,
    // 10-bit 4:2:0 from the encoders that write it (x265, SVT-AV1), for
    // the profiles that keep a 10-bit source's depth.
    Deep10 = 20,
};

struct PictureFormatRow {
    PictureFormat format;
    std::string_view pixelFormat; // "-pix_fmt"
    std::string_view h264Profile; // "-profile:v" for H.264 outputs, empty for none
    std::string_view h264Level; // "-level:v": the lowest the target plays at its size
};

// The row of a Formate value; unknown values (user profiles of older
// versions keep -1) are Standard.
const PictureFormatRow& PictureFormatOf(std::int32_t formate);

// The lowest H.264 level whose limits hold the picture at the rate, not
// below the given one; frameRate 0 or less counts as 30.
std::string_view H264LevelFor(std::int32_t width, std::int32_t height, double frameRate, std::string_view atLeast);

// Adds "-pix_fmt", and for libx264 "-profile:v" and "-level:v", to an
// output whose encoder would otherwise keep a deeper or fuller picture
// (H.264, MPEG-2, VP8); the other encoders write 8-bit 4:2:0 of their own
// accord. A copied stream or an output without video gets nothing.
void AddPictureFormatOptions(OutputWork& work);

} // namespace tessaly
