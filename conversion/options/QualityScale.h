#pragma once
// Constant quality, asked on the x264 scale (0 best ... 51 smallest) and
// written in each encoder's own terms: x264 and x265 take it as it is,
// VP8/VP9 and SVT-AV1 on their 0 ... 63 scale (VP8/VP9 with no bit-rate
// ceiling), the MPEG-4/MPEG-2 family as a quantiser 2 ... 31. Other
// encoders have no constant quality the builder can ask for and keep a
// bit rate.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

inline constexpr std::int32_t kBestQuality = 0;
inline constexpr std::int32_t kSmallestQuality = 51;

// The options of the quality for the encoder (the engine's name), or
// nothing when the encoder takes none.
std::optional<std::string> QualityOptions(std::string_view encoder, std::int32_t quality);

} // namespace tessaly
