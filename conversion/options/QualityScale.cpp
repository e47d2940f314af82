/*
 * Turns one quality number into an encoder's option text: the encoder's name picks the branch, and
 * ranges other than 0 ... 51 are reached by linear mapping.
 */
#include "QualityScale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tessaly {
namespace {

// quality on 0 ... 51 as the same share of lowest ... highest.
int Mapped(std::int32_t quality, int lowest, int highest)
{
    // Clamping first keeps the share within 0 ... 1; without the cast, integer division would give
    // 0 for everything below 51.
    const double share = static_cast<double>(std::clamp(quality, kBestQuality, kSmallestQuality)) / kSmallestQuality;
    // Quality 23 on 4 ... 63: 23 / 51 * 59 = 26.6, rounded to 27, gives 31.
    return lowest + static_cast<int>(std::lround(share * (highest - lowest)));
}

constexpr std::array<std::string_view, 7> kQuantiserEncoders { "mpeg4", "libxvid", "mpeg2video", "mpeg1video",
    "msmpeg4", "wmv2", "flv" };

} // namespace

std::optional<std::string> QualityOptions(std::string_view encoder, std::int32_t quality)
{
    if (encoder == "libx264" || encoder == "libx265")
        return "-crf " + std::to_string(std::clamp(quality, kBestQuality, kSmallestQuality));
    if (encoder == "libvpx" || encoder == "libvpx-vp9")
        return "-crf " + std::to_string(Mapped(quality, 4, 63)) + " -b:v 0";
    if (encoder == "libsvtav1")
        return "-crf " + std::to_string(Mapped(quality, 1, 63));
    // The match is exact and case-sensitive; an unlisted name gets no option.
    if (std::find(kQuantiserEncoders.begin(), kQuantiserEncoders.end(), encoder) != kQuantiserEncoders.end())
        return "-q:v " + std::to_string(Mapped(quality, 2, 31));
    return std::nullopt;
}

} // namespace tessaly
