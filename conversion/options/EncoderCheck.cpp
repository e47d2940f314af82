/*
 * Turns a task's encoder texts into engine encoder names and, when the media engine reports that
 * one of them cannot write the output, builds the message saying so. For each stream the box text
 * becomes an engine name, MediaLookup gives its verdict on that name, and the verdict picks a
 * template; an empty name or a null template ends the check without a refusal. Video is asked
 * about before audio, so a task with both encoders wrong reports the video one alone.
 */
#include "EncoderCheck.h"

#include "tessaly/common/TextCase.h"
#include "tessaly/common/Translatable.h"

#include <array>
#include <cstdint>

namespace tessaly {
namespace {

struct BoxName {
    std::string_view text; // lower case
    std::string_view encoder;
};

constexpr std::array<BoxName, 11> kBoxNames { {
    { "h264", "libx264" },
    { "x264", "libx264" },
    { "h265", "libx265" },
    { "hevc", "libx265" },
    { "vp8", "libvpx" },
    { "vp9", "libvpx-vp9" },
    { "av1", "libsvtav1" },
    { "opus", "libopus" },
    { "mp3", "libmp3lame" },
    { "xvid", "libxvid" },
    { "divx", "mpeg4" },
} };

// "MKV (.mkv)": the container as the file name's extension says it.
std::string ContainerText(const std::string& ext)
{
    // substr(1) throws on an empty string, so an empty extension is passed through as it is.
    std::string shown = AsciiUpper(ext.empty() ? ext : ext.substr(1));
    return shown + " (" + ext + ")";
}

// The refusal's template: %1 the encoder's box text, %2 the container.
const char* RefusalTemplate(EncoderFit fit, MediaKind kind)
{
    const bool video = kind == MediaKind::Video;
    switch (fit) {
    case EncoderFit::Fits:
        break;
    case EncoderFit::Missing:
        return video ? TESSALY_TR_NOOP("EncoderRefusal",
                   "The video encoder \"%1\" is not an encoder this converter has, so no %2 file can be written "
                   "with it.")
                     : TESSALY_TR_NOOP("EncoderRefusal",
                         "The audio encoder \"%1\" is not an encoder this converter has, so no %2 file can be "
                         "written with it.");
    case EncoderFit::OtherKind:
        return video ? TESSALY_TR_NOOP("EncoderRefusal",
                   "The video encoder \"%1\" does not encode video, so no %2 file can be written with it.")
                     : TESSALY_TR_NOOP("EncoderRefusal",
                         "The audio encoder \"%1\" does not encode audio, so no %2 file can be written with it.");
    case EncoderFit::ContainerCannotHold:
        return video
            ? TESSALY_TR_NOOP("EncoderRefusal", "The video encoder \"%1\" writes video that %2 files cannot hold.")
            : TESSALY_TR_NOOP("EncoderRefusal", "The audio encoder \"%1\" writes audio that %2 files cannot hold.");
    }
    // Reached for Fits; the null tells Refusal that there is nothing to report.
    return nullptr;
}

std::optional<ShownMessage> Refusal(
    const TTree& task, const std::string& boxText, MediaKind kind, const MediaLookup& media)
{
    const std::string encoder = EngineEncoderName(boxText);
    // EngineEncoderName has already lowered the text, so "COPY" is caught here too.
    if (encoder.empty() || encoder == "copy")
        return std::nullopt;
    const std::string ext = AsciiLower(task.OutputExt);
    // The engine goes by the extension, so "output" is just a stem: ".MKV" is asked about as
    // "output.mkv".
    const char* refusal = RefusalTemplate(media.CheckEncoder("output" + ext, encoder, kind), kind);
    if (refusal == nullptr)
        return std::nullopt;
    // The arguments fill %1 and %2 in this order; the box text is shown, "H265" rather than
    // "libx265".
    return ShownMessage { "EncoderRefusal", refusal, { boxText, ContainerText(ext) } };
}

bool HasVideoOutput(const TTree& task)
{
    // A size left to the source may still be -1 by -1 here; its sum of -2 must count as video, so
    // the test is against zero, not above it.
    return static_cast<std::int64_t>(task.TargetWidth) + task.TargetHeight != 0;
}

} // namespace

std::string EngineEncoderName(std::string_view boxText)
{
    // Compared before lowering, so these spellings must match exactly.
    if (boxText.empty() || boxText == "Smart Fit" || boxText == "-1")
        return {};
    const std::string lower = AsciiLower(std::string(boxText));
    for (const auto& name : kBoxNames) {
        if (name.text == lower)
            return std::string(name.encoder);
    }
    // Engine names pass through unchanged, so converting a result again is harmless: "H264" gives
    // "libx264", which stays "libx264".
    return lower;
}

std::optional<ShownMessage> EncoderRefusalMessage(const TTree& task, const MediaLookup& media)
{
    if (HasVideoOutput(task)) {
        if (auto refused = Refusal(task, task.VideoEncoder, MediaKind::Video, media))
            return refused;
    }
    return Refusal(task, task.AudioEncoder, MediaKind::Audio, media);
}

std::optional<std::string> EncoderRefusal(const TTree& task, const MediaLookup& media)
{
    const auto refused = EncoderRefusalMessage(task, media);
    return refused ? std::optional<std::string>(EnglishText(*refused)) : std::nullopt;
}

} // namespace tessaly
