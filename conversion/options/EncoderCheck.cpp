#include "EncoderCheck.h"

#include "tessaly/common/TextCase.h"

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
    std::string shown = AsciiUpper(ext.empty() ? ext : ext.substr(1));
    return shown + " (" + ext + ")";
}

std::optional<std::string> Refusal(
    const TTree& task, const std::string& boxText, MediaKind kind, const MediaLookup& media)
{
    const std::string encoder = EngineEncoderName(boxText);
    if (encoder.empty() || encoder == "copy")
        return std::nullopt;
    const std::string ext = AsciiLower(task.OutputExt);
    const std::string stream = kind == MediaKind::Video ? "video" : "audio";
    const std::string named = "The " + stream + " encoder \"" + boxText + "\"";
    const std::string container = ContainerText(ext);
    switch (media.CheckEncoder("output" + ext, encoder, kind)) {
    case EncoderFit::Fits:
        return std::nullopt;
    case EncoderFit::Missing:
        return named + " is not an encoder this converter has, so no " + container + " file can be written with it.";
    case EncoderFit::OtherKind:
        return named + " does not encode " + stream + ", so no " + container + " file can be written with it.";
    case EncoderFit::ContainerCannotHold:
        return named + " writes " + stream + " that " + container + " files cannot hold.";
    }
    return std::nullopt;
}

bool HasVideoOutput(const TTree& task)
{
    return static_cast<std::int64_t>(task.TargetWidth) + task.TargetHeight != 0;
}

} // namespace

std::string EngineEncoderName(std::string_view boxText)
{
    if (boxText.empty() || boxText == "Smart Fit" || boxText == "-1")
        return {};
    const std::string lower = AsciiLower(std::string(boxText));
    for (const auto& name : kBoxNames) {
        if (name.text == lower)
            return std::string(name.encoder);
    }
    return lower;
}

std::optional<std::string> EncoderRefusal(const TTree& task, const MediaLookup& media)
{
    if (HasVideoOutput(task)) {
        if (auto refused = Refusal(task, task.VideoEncoder, MediaKind::Video, media))
            return refused;
    }
    return Refusal(task, task.AudioEncoder, MediaKind::Audio, media);
}

} // namespace tessaly
