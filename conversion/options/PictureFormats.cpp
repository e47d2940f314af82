/*
 * Chooses the pixel format, and for libx264 also the profile and level, and appends them to the
 * output's option text. AddPictureFormatOptions settles which encoder is in use, looks up the
 * table row for the task's Formate number, then lets H264LevelFor raise the row's level when the
 * picture size and rate need more. Codec names, frame rate and output size come from the shared
 * OutputWork, so they must be final before it runs.
 */
#include "PictureFormats.h"

#include "tessaly/common/FormatDecimal.h"

#include <array>
#include <string>

namespace tessaly {
namespace {

constexpr std::array<PictureFormatRow, 7> kPictureFormats { {
    { PictureFormat::Standard, "yuv420p", "", "" },
    { PictureFormat::H264Baseline30, "yuv420p", "baseline", "3.0" },
    { PictureFormat::H264Main31, "yuv420p", "main", "3.1" },
    { PictureFormat::H264High30, "yuv420p", "high", "3.0" },
    { PictureFormat::H264High31, "yuv420p", "high", "3.1" },
    { PictureFormat::H264High40, "yuv420p", "high", "4.0" },
    { PictureFormat::Deep10, "yuv420p10le", "", "" },
} };

struct H264Level {
    std::string_view name;
    std::int64_t maxFrameMacroblocks;
    std::int64_t maxMacroblocksPerSecond;
};

// The limits of the H.264 levels a player names (ITU-T H.264 table A-1).
constexpr std::array<H264Level, 9> kH264Levels { {
    { "3.0", 1620, 40500 },
    { "3.1", 3600, 108000 },
    { "3.2", 5120, 216000 },
    { "4.0", 8192, 245760 },
    { "4.1", 8192, 245760 },
    { "4.2", 8704, 522240 },
    { "5.0", 22080, 589824 },
    { "5.1", 36864, 983040 },
    { "5.2", 36864, 2073600 },
} };

// Encoders that keep a 10-bit, 4:2:2 or 4:4:4 source as it is unless told
// otherwise; the other encoders of our profiles write 8-bit 4:2:0 only, or
// (DV) a format their norm fixes.
constexpr std::array<std::string_view, 6> kDeepPictureEncoders { "libx264", "mpeg2video", "libvpx", "libx265",
    "libsvtav1", "libvpx-vp9" };

bool IsDeepPictureEncoder(std::string_view encoder)
{
    for (const auto name : kDeepPictureEncoders) {
        if (name == encoder)
            return true;
    }
    return false;
}

std::size_t LevelIndex(std::string_view name)
{
    for (std::size_t i = 0; i < kH264Levels.size(); ++i) {
        if (kH264Levels[i].name == name)
            return i;
    }
    // A name that is not in the table, the empty one included, starts the search at the lowest
    // level, 3.0.
    return 0;
}

} // namespace

const PictureFormatRow& PictureFormatOf(std::int32_t formate)
{
    for (const auto& row : kPictureFormats) {
        if (static_cast<std::int32_t>(row.format) == formate)
            return row;
    }
    return kPictureFormats.front();
}

std::string_view H264LevelFor(std::int32_t width, std::int32_t height, double frameRate, std::string_view atLeast)
{
    // A macroblock covers 16 by 16 pixels and a partly filled one counts whole: 1920x1080 is 120 x
    // 68 = 8160. At 30 frames a second that makes 244800, within level 4.0; at 60 it makes 489600,
    // which first fits 4.2.
    const std::int64_t macroblocks
        = static_cast<std::int64_t>((width + 15) / 16) * static_cast<std::int64_t>((height + 15) / 16);
    const double rate = frameRate > 0 ? frameRate : 30.0;
    for (std::size_t i = LevelIndex(atLeast); i < kH264Levels.size(); ++i) {
        const auto& level = kH264Levels[i];
        if (macroblocks <= level.maxFrameMacroblocks
            && static_cast<double>(macroblocks) * rate <= static_cast<double>(level.maxMacroblocksPerSecond))
            return level.name;
    }
    // A picture beyond every row still gets the highest level, 5.2, although it exceeds that
    // level's limits.
    return kH264Levels.back().name;
}

void AddPictureFormatOptions(OutputWork& work)
{
    const TTree& task = work.task;
    if (static_cast<std::int64_t>(task.TargetWidth) + task.TargetHeight == 0 || work.VideoCodec == "copy")
        return;
    const std::string& encoder = work.VideoCodec.empty() ? work.DefVideoEnc : work.VideoCodec;
    if (!IsDeepPictureEncoder(encoder))
        return;
    const PictureFormatRow& row = PictureFormatOf(task.Formate);
    work.AddOption("-pix_fmt " + std::string(row.pixelFormat));
    if (row.h264Profile.empty() || encoder != "libx264")
        return;
    // The level has to suit the size really encoded, which can differ from the task's target once
    // RoundOutputSizeDown has run; the target serves while the geometry has no output size.
    const auto& g = work.geometry;
    const std::int32_t width = g.OutWidth > 0 ? g.OutWidth : task.TargetWidth;
    const std::int32_t height = g.OutHeight > 0 ? g.OutHeight : task.TargetHeight;
    work.AddOption("-profile:v " + std::string(row.h264Profile) + " -level:v "
        + std::string(H264LevelFor(width, height, work.OutputFrameRate(), row.h264Level)));
}

} // namespace tessaly
