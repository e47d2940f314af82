#include "TargetSize.h"

#include "tessaly/common/FileSizeText.h"
#include "tessaly/common/TextCase.h"
#include "tessaly/common/Translatable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace tessaly {
namespace {

// What a container spends besides the streams: bytes per packet (headers,
// index entries) and a share of the streams' bytes (a transport stream's
// 188-byte cells, a programme stream's packs). Measured with the libraries'
// muxers on a 1.1 Mbit/s H.264 and AAC stream.
struct ContainerOverhead {
    std::string_view ext;
    double bytesPerPacket;
    double share;
};

constexpr std::array<ContainerOverhead, 17> kOverheads { {
    { ".mp4", 8, 0 },
    { ".m4v", 8, 0 },
    { ".mov", 8, 0 },
    { ".3gp", 8, 0 },
    { ".3g2", 8, 0 },
    { ".mkv", 7, 0 },
    { ".webm", 7, 0 },
    { ".flv", 18, 0 },
    { ".avi", 24, 0 },
    { ".divx", 24, 0 },
    { ".ts", 120, 0.022 },
    { ".m2ts", 120, 0.022 },
    { ".mts", 120, 0.022 },
    { ".mpg", 20, 0.02 },
    { ".mpeg", 20, 0.02 },
    { ".vob", 20, 0.02 },
    { ".wmv", 16, 0.03 },
} };

constexpr ContainerOverhead kOtherOverhead { "", 16, 0.01 };
// Audio packets a second: AAC's 1,024 samples at 48 kHz; MP3, Opus and
// AC-3 are near.
constexpr double kAudioPacketsPerSecond = 47;
// What an audio encoder left at its default spends.
constexpr std::int64_t kDefaultAudioBitRateBps = 128000;

const ContainerOverhead& OverheadOf(const std::string& ext)
{
    const std::string lower = AsciiLower(ext);
    for (const ContainerOverhead& row : kOverheads)
        if (row.ext == lower)
            return row;
    return kOtherOverhead;
}

std::int64_t LengthUs(const TTree& task)
{
    return task.ClipOn && task.ClipEnd > task.ClipStart ? task.ClipEnd - task.ClipStart : task.Duration;
}

int AudioTracks(const TTree& task)
{
    if (!task.HasAudio || task.Volume == 0)
        return 0;
    if (!task.AudioTrackChoice.empty())
        return static_cast<int>(task.AudioTrackChoice.size());
    return std::max(1, static_cast<int>(task.AudioTracks.size()));
}

std::int64_t AudioBitRateOfTrack(const TTree& task)
{
    if (task.AudioBitRate > 0)
        return task.AudioBitRate;
    return task.SourceAudioBitRate > 0 ? task.SourceAudioBitRate : kDefaultAudioBitRateBps;
}

double FrameRate(const TTree& task)
{
    if (task.FrameRate > 0)
        return task.FrameRate;
    return task.SourceFrameRate > 0 ? task.SourceFrameRate : 25.0;
}

// What the audio and the container take of every second, in bits, and the
// container's share of the streams' bytes.
struct SecondCost {
    double audioBits;
    double overheadBits;
    double share;
};

SecondCost CostOf(const TTree& task)
{
    const ContainerOverhead& overhead = OverheadOf(task.OutputExt);
    const int tracks = AudioTracks(task);
    const double packets = FrameRate(task) + tracks * kAudioPacketsPerSecond;
    return { static_cast<double>(tracks) * static_cast<double>(AudioBitRateOfTrack(task)),
        packets * overhead.bytesPerPacket * 8, overhead.share };
}

std::string LengthText(std::int64_t lengthUs)
{
    const std::int64_t seconds = (lengthUs + 500000) / 1000000;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
        static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

bool HasVideoOutput(const TTree& task)
{
    return static_cast<std::int64_t>(task.TargetWidth) + task.TargetHeight != 0 && task.HasVideo;
}

// FNV-1a, 64 bits: a short name that differs for every path in practice.
std::uint64_t PathHash(const std::string& text)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    return hash;
}

} // namespace

std::int64_t FitVideoBitRate(const TTree& task, std::int64_t sizeBytes)
{
    const std::int64_t lengthUs = LengthUs(task);
    if (lengthUs <= 0 || sizeBytes <= 0)
        return 0;
    const double seconds = static_cast<double>(lengthUs) / 1e6;
    const SecondCost cost = CostOf(task);
    const double streamBits = static_cast<double>(sizeBytes) * 8 / (1 + cost.share);
    return static_cast<std::int64_t>(std::floor(streamBits / seconds - cost.overheadBits - cost.audioBits));
}

std::int64_t SmallestFitSize(const TTree& task)
{
    const double seconds = static_cast<double>(std::max<std::int64_t>(LengthUs(task), 0)) / 1e6;
    const SecondCost cost = CostOf(task);
    const double bytes = seconds * (static_cast<double>(kLeastFitVideoBitRateBps) + cost.audioBits + cost.overheadBits)
        / 8 * (1 + cost.share);
    // Named in tenths of a megabyte: a short clip fits well in half of one.
    // The bytes are those of the tenths as the user writes them back
    // (ReadFileSize rounds to whole bytes), so the size named is never
    // refused itself.
    constexpr double kTenth = kBytesPerMegabyte / 10.0;
    const auto tenthBytes = [](std::int64_t tenths) { return std::llround(static_cast<double>(tenths) * kTenth); };
    auto tenths = std::max<std::int64_t>(static_cast<std::int64_t>(std::ceil(bytes / kTenth)), 1);
    while (FitVideoBitRate(task, tenthBytes(tenths)) < kLeastFitVideoBitRateBps && seconds > 0)
        ++tenths;
    return tenthBytes(tenths);
}

std::optional<ShownMessage> FitSizeRefusalMessage(const TTree& task)
{
    if (task.FitSizeBytes <= 0)
        return std::nullopt;
    // %1 the size asked for.
    const std::string asked = MegabytesText(task.FitSizeBytes);
    if (!HasVideoOutput(task))
        return ShownMessage { "FitSizeRefusal",
            TESSALY_TR_NOOP("FitSizeRefusal",
                "The size %1 can be fitted only with a video output; this task writes "
                "no video."),
            { asked } };
    if (task.IsMerge)
        return ShownMessage { "FitSizeRefusal",
            TESSALY_TR_NOOP("FitSizeRefusal",
                "The size %1 cannot be fitted for a merge group, whose parts are "
                "converted one by one: choose a bit rate."),
            { asked } };
    const std::int64_t lengthUs = LengthUs(task);
    if (lengthUs <= 0)
        return ShownMessage { "FitSizeRefusal",
            TESSALY_TR_NOOP("FitSizeRefusal", "The size %1 cannot be fitted: the length of the source is not known."),
            { asked } };
    if (FitVideoBitRate(task, task.FitSizeBytes) >= kLeastFitVideoBitRateBps)
        return std::nullopt;
    return ShownMessage { "FitSizeRefusal",
        TESSALY_TR_NOOP("FitSizeRefusal",
            "The size %1 is too small for %2 of video: the smallest sensible size is %3 "
            "(%4 kbit/s of video with the audio)."),
        { asked, LengthText(lengthUs), MegabytesText(SmallestFitSize(task)),
            std::to_string(kLeastFitVideoBitRateBps / 1000) } };
}

std::optional<std::string> FitSizeRefusal(const TTree& task)
{
    const auto refused = FitSizeRefusalMessage(task);
    return refused ? std::optional<std::string>(EnglishText(*refused)) : std::nullopt;
}

std::optional<std::string> PassOptions(
    std::string_view encoder, int pass, const std::string& prefix, std::string_view x265Settings)
{
    // The encoders whose rate control takes a first pass's statistics in
    // the libraries' builds we run on: x264 and x265 by their own files,
    // the others through the codec context's statistics.
    static constexpr std::array<std::string_view, 10> kStatisticsEncoders { "libx264", "libvpx-vp9", "libvpx", "mpeg4",
        "libxvid", "mpeg2video", "mpeg1video", "msmpeg4", "wmv2", "flv" };
    // A name with blanks goes in double quotes; one with a quote cannot be
    // written, nor one with a colon in x265's colon-separated settings.
    if (prefix.find('"') != std::string::npos)
        return std::nullopt;
    const auto word = [](const std::string& text) {
        return text.find_first_of(" \t") == std::string::npos ? text : '"' + text + '"';
    };
    const std::string number = std::to_string(pass);
    if (encoder == "libx265") {
        if (prefix.find(':') != std::string::npos)
            return std::nullopt;
        const std::string before = x265Settings.empty() ? std::string() : std::string(x265Settings) + ":";
        return "-passlogfile " + word(prefix) + " -x265-params "
            + word(before + "pass=" + number + ":stats=" + prefix + "-0.log");
    }
    if (std::find(kStatisticsEncoders.begin(), kStatisticsEncoders.end(), encoder) == kStatisticsEncoders.end())
        return std::nullopt;
    return "-pass " + number + " -passlogfile " + word(prefix);
}

std::string PassLogPrefix(const std::string& folder, const std::string& targetFile)
{
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(PathHash(targetFile)));
    return folder + "passlog-" + hash;
}

} // namespace tessaly
