#include "BitRateRules.h"

#include "PictureGeometry.h"
#include "tessaly/common/FormatDecimal.h"
#include "tessaly/common/TextCase.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {
namespace {

enum class SourceFamily { H264, RealMedia, Other };

enum class TargetCondition {
    KeepsH264, // the encoder stays H.264 and the container is not one of the old ones
    AviWithH264, // an AVI output that explicitly asks for H264
    H264Target,
    Always,
};

struct FactorRow {
    SourceFamily source;
    TargetCondition condition;
    double factor;
};

// First matching row wins.
constexpr std::array<FactorRow, 7> kFactorRows { {
    { SourceFamily::H264, TargetCondition::KeepsH264, 1.0 },
    { SourceFamily::H264, TargetCondition::AviWithH264, 1.0 },
    { SourceFamily::H264, TargetCondition::Always, 2.0 },
    { SourceFamily::RealMedia, TargetCondition::H264Target, 2.0 },
    { SourceFamily::RealMedia, TargetCondition::Always, 4.0 },
    { SourceFamily::Other, TargetCondition::H264Target, 0.5 },
    { SourceFamily::Other, TargetCondition::Always, 1.0 },
} };

bool IsOneOf(std::string_view value, std::initializer_list<std::string_view> candidates)
{
    for (auto candidate : candidates) {
        if (value == candidate)
            return true;
    }
    return false;
}

SourceFamily FamilyOf(const TTree& task)
{
    if (task.SourceVideoCodec.find("h264") != std::string::npos
        || task.SourceVideoCodec.find("avc") != std::string::npos)
        return SourceFamily::H264;
    const auto sourceExt = AsciiLower(FileExtension(task.SourcePath));
    if (sourceExt == ".rmvb" || sourceExt == ".rm")
        return SourceFamily::RealMedia;
    return SourceFamily::Other;
}

bool Holds(TargetCondition condition, const TTree& task, const std::string& ext)
{
    const std::string& encoder = task.VideoEncoder;
    switch (condition) {
    case TargetCondition::KeepsH264:
        return (IsAutomaticEncoder(encoder) || encoder == "H264" || encoder == "AVC1")
            && !IsOneOf(ext, { ".mpg", ".asf", ".wmv", ".avi" });
    case TargetCondition::AviWithH264:
        return ext == ".avi" && encoder == "H264";
    case TargetCondition::H264Target:
        return encoder == "H264" || encoder == "AVC1" || ext == ".mkv"
            || (IsOneOf(ext, { ".mp4", ".m4v", ".mov" }) && IsAutomaticEncoder(encoder));
    case TargetCondition::Always:
        return true;
    }
    return true;
}

struct AudioBounds {
    std::string_view ext; // empty: every other container
    std::int64_t lowestBps;
    std::int64_t highestBps;
    bool sourceRateMeansLowest; // "as the source" gives the lowest rate
};

constexpr std::array<AudioBounds, 3> kAudioBounds { {
    { ".mpg", 128000, 192000, true },
    { ".mkv", 128000, 256000, false },
    { "", 64000, 256000, false },
} };

std::string KilobitOption(std::string_view option, std::int64_t bitRateBps)
{
    return std::string(option) + std::to_string(bitRateBps / 1000) + "k";
}

} // namespace

double VideoBitRateFactor(const TTree& task, const std::string& ext)
{
    const SourceFamily family = FamilyOf(task);
    for (const auto& row : kFactorRows) {
        if (row.source == family && Holds(row.condition, task, ext))
            return row.factor;
    }
    return 1.0;
}

void AddVideoBitRateOption(OutputWork& work)
{
    const TTree& task = work.task;
    if (static_cast<std::int64_t>(task.TargetWidth) + task.TargetHeight <= 0)
        return;
    if (work.settings.VbrChecked) {
        constexpr std::array<double, 3> kQualityScale { 0.01, 4.0, 100.0 };
        // An unselected or unknown level counts as the box's first item.
        const auto level = work.settings.VbrLevel;
        const double q = level >= 0 && level < 3 ? kQualityScale[static_cast<std::size_t>(level)] : kQualityScale[0];
        work.AddOption("-qscale " + FormatDecimal(q) + " ");
    } else if (work.QualityMode) {
        // The encoder's quality options follow once the encoder is known.
    } else if (work.FitVideoBitRateBps > 0) {
        work.AddOption(KilobitOption("-b:v ", work.FitVideoBitRateBps));
    } else if (task.VideoBitRate > 0) {
        work.AddOption(KilobitOption("-b:v ", task.VideoBitRate));
    } else {
        const double factor = VideoBitRateFactor(task, work.Ext);
        const std::int64_t rate
            = factor == 1.0 ? task.SourceBitRate : RoundHalfEven(static_cast<double>(task.SourceBitRate) * factor);
        work.AddOption(KilobitOption("-b:v ", rate));
    }
}

void AddAudioBitRateOption(OutputWork& work)
{
    const TTree& task = work.task;
    if (work.Ext == ".3gp" || work.Ext == ".3g2")
        return;
    const std::int64_t rate = task.AudioBitRate == -1 ? task.SourceAudioBitRate : task.AudioBitRate;
    for (const auto& bounds : kAudioBounds) {
        if (!bounds.ext.empty() && bounds.ext != work.Ext)
            continue;
        if (rate < bounds.lowestBps || (bounds.sourceRateMeansLowest && task.AudioBitRate == -1))
            work.AddOption(KilobitOption("-b:a ", bounds.lowestBps));
        else if (rate <= bounds.highestBps)
            work.AddOption(KilobitOption("-b:a ", rate));
        else
            work.AddOption(KilobitOption("-b:a ", bounds.highestBps));
        return;
    }
}

} // namespace tessaly
