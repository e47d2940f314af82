#include "BitRateRules.h"

#include "EncoderCheck.h"
#include "PictureGeometry.h"
#include "tessaly/common/FormatDecimal.h"
#include "tessaly/common/TextCase.h"
#include "tessaly/common/Translatable.h"

#include <algorithm>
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

// Each family ends with an Always row, so narrower conditions must stand above it. An H.264 source
// of 1000000 bit/s going to .avi with encoder MPEG4 fails the first two rows, takes 2.0 and comes
// out as 2000k.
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
    // The codec is tested before the extension, so an .rmvb file holding h264 counts as H264 and
    // not as RealMedia.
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
    // An .mkv output counts whatever encoder is named, because ChooseMatroskaCodecs encodes it
    // with libx264 unless it is copied.
    case TargetCondition::H264Target:
        return encoder == "H264" || encoder == "AVC1" || ext == ".mkv"
            || (IsOneOf(ext, { ".mp4", ".m4v", ".mov" }) && IsAutomaticEncoder(encoder));
    case TargetCondition::Always:
        return true;
    }
    return true;
}

// The container's rates for an audio rate the task takes from its source:
// below the lowest the source's rate is raised to it, above the highest
// lowered to it. A rate the user picks is written as picked, up to what the
// encoder takes (AudioEncoderCeilingBps).
struct AudioBounds {
    std::string_view ext; // empty: every other container
    std::int64_t lowestBps;
    std::int64_t highestOfSourceBps;
    bool sourceRateMeansLowest; // "as the source" gives the lowest rate
};

constexpr std::array<AudioBounds, 3> kAudioBounds { {
    { ".mpg", 128000, 192000, true },
    { ".mkv", 128000, 256000, false },
    { "", 64000, 256000, false },
} };

// The audio encoders that cannot write every rate a profile offers: above
// 320 kbit/s MP3's encoder writes 320 whatever is asked, MPEG-1 Layer II
// allows no more than 384 and its encoder refuses to open. AC-3 (640),
// AAC, Vorbis, Opus and WMA take the 384 and 448 of the surround lists.
struct AudioCeiling {
    std::string_view encoder;
    std::int64_t highestBps;
};

constexpr std::array<AudioCeiling, 2> kAudioCeilings { {
    { "libmp3lame", 320000 },
    { "mp2", 384000 },
} };

// The encoder the audio is expected to get: the chosen one, else the
// container's default (AC-3 for Matroska, as ChooseAudioEncoder picks).
std::string ExpectedAudioEncoder(const OutputWork& work)
{
    if (!IsAutomaticEncoder(work.task.AudioEncoder))
        return EngineEncoderName(work.task.AudioEncoder);
    return work.Ext == ".mkv" ? std::string("ac3") : AsciiLower(work.DefAudioEnc);
}

// Whole division drops the remainder: 128999 gives 128k.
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

std::int64_t AudioEncoderCeilingBps(std::string_view encoder)
{
    for (const AudioCeiling& ceiling : kAudioCeilings)
        if (ceiling.encoder == encoder)
            return ceiling.highestBps;
    return 0;
}

void AddAudioBitRateOption(OutputWork& work)
{
    const TTree& task = work.task;
    if (work.Ext == ".3gp" || work.Ext == ".3g2")
        return;
    const bool fromSource = task.AudioBitRate == -1;
    const std::int64_t rate = fromSource ? task.SourceAudioBitRate : task.AudioBitRate;
    for (const auto& bounds : kAudioBounds) {
        if (!bounds.ext.empty() && bounds.ext != work.Ext)
            continue;
        if (rate < bounds.lowestBps || (bounds.sourceRateMeansLowest && fromSource)) {
            work.AddOption(KilobitOption("-b:a ", bounds.lowestBps));
            return;
        }
        std::int64_t written = fromSource ? std::min(rate, bounds.highestOfSourceBps) : rate;
        const std::string encoder = ExpectedAudioEncoder(work);
        if (const std::int64_t ceiling = AudioEncoderCeilingBps(encoder); ceiling > 0 && written > ceiling) {
            written = ceiling;
            if (!fromSource)
                work.output.Notices.push_back({ "AudioRateNotice",
                    TESSALY_TR_NOOP("AudioRateNotice",
                        "The audio of %1 is written at %2 kbit/s, the most the %3 encoder takes, not at %4 kbit/s."),
                    { task.SourcePath, std::to_string(ceiling / 1000), encoder, std::to_string(rate / 1000) } });
        }
        work.AddOption(KilobitOption("-b:a ", written));
        return;
    }
}

} // namespace tessaly
