#include "DiscTargets.h"

#include <array>
#include <cmath>
#include <string_view>

namespace tessaly::engine::convert {

namespace {

struct DiscPreset {
    std::string_view name;
    std::string_view container;
    std::string_view videoEncoder;
    std::string_view audioEncoder;
    // PAL size; NTSC and film share the other.
    int palWidth, palHeight, ntscWidth, ntscHeight;
    std::string_view palGop, ntscGop;
    std::int64_t videoBitRate;
    std::string_view maxRate, minRate, bufferSize;
    std::int64_t audioBitRate;
    int sampleRate;
    // 0 leaves the channels alone.
    int channels;
    bool forceYuv420;
    std::string_view packetSize;
    // Empty: the muxer's own.
    std::string_view muxRate;
    // Extra option of the MPEG-2 encoder for SVCD, empty elsewhere.
    std::string_view scanOffset;
    // Muxer preload in microseconds, 0 for none.
    int preloadUs;
};

// VCD's first packs hold padding, so its data starts 3 packs after the
// clock's start: (36000 + 3 * 1200) / 90000 s.
constexpr std::array<DiscPreset, 3> kPresets { {
    { "vcd", "vcd", "mpeg1video", "mp2", 352, 288, 352, 240, "15", "18", 1150000, "1150000", "1150000", "327680",
        224000, 44100, 2, false, "2324", "1411200", "", 440000 },
    { "svcd", "svcd", "mpeg2video", "mp2", 480, 576, 480, 480, "15", "18", 2040000, "2516000", "0", "1835008", 224000,
        44100, 0, true, "2324", "", "1", 0 },
    { "dvd", "dvd", "mpeg2video", "ac3", 720, 576, 720, 480, "15", "18", 6000000, "9000000", "0", "1835008", 448000,
        48000, 0, true, "2048", "10080000", "", 0 },
} };

constexpr std::array<std::pair<std::string_view, DiscNorm>, 3> kNormPrefixes { {
    { "pal-", DiscNorm::Pal },
    { "ntsc-", DiscNorm::Ntsc },
    { "film-", DiscNorm::Film },
} };

Rational frameRateOf(DiscNorm norm)
{
    switch (norm) {
    case DiscNorm::Pal:
        return { 25, 1 };
    case DiscNorm::Ntsc:
        return { 30000, 1001 };
    case DiscNorm::Film:
        return { 24000, 1001 };
    }
    return { 25, 1 };
}

} // namespace

DiscNorm normForFrameRate(double framesPerSecond)
{
    return std::abs(framesPerSecond - 25) <= std::abs(framesPerSecond - 30000.0 / 1001) ? DiscNorm::Pal
                                                                                        : DiscNorm::Ntsc;
}

bool applyDiscTarget(const std::string& target, DiscNorm sourceNorm, OutputSettings& settings)
{
    std::string_view name = target;
    DiscNorm norm = sourceNorm;
    for (const auto& [prefix, prefixNorm] : kNormPrefixes) {
        if (name.starts_with(prefix)) {
            name.remove_prefix(prefix.size());
            norm = prefixNorm;
        }
    }
    const DiscPreset* preset = nullptr;
    for (const DiscPreset& candidate : kPresets) {
        if (candidate.name == name)
            preset = &candidate;
    }
    if (!preset)
        return false;
    const bool pal = norm == DiscNorm::Pal;
    settings.videoCodec = preset->videoEncoder;
    settings.audioCodec = preset->audioEncoder;
    settings.format = preset->container;
    settings.width = pal ? preset->palWidth : preset->ntscWidth;
    settings.height = pal ? preset->palHeight : preset->ntscHeight;
    settings.frameRate = frameRateOf(norm);
    if (preset->forceYuv420)
        settings.pixelFormat = "yuv420p";
    settings.videoOptions["g"] = pal ? preset->palGop : preset->ntscGop;
    settings.videoBitRate = preset->videoBitRate;
    settings.videoOptions["maxrate"] = preset->maxRate;
    settings.videoOptions["minrate"] = preset->minRate;
    settings.videoOptions["bufsize"] = preset->bufferSize;
    if (!preset->scanOffset.empty())
        settings.videoOptions["scan_offset"] = preset->scanOffset;
    settings.audioBitRate = preset->audioBitRate;
    settings.sampleRate = preset->sampleRate;
    if (preset->channels > 0)
        settings.channels = preset->channels;
    settings.formatOptions["packetsize"] = preset->packetSize;
    if (!preset->muxRate.empty())
        settings.formatOptions["muxrate"] = preset->muxRate;
    if (preset->preloadUs > 0)
        settings.formatOptions["preload"] = std::to_string(preset->preloadUs);
    return true;
}

} // namespace tessaly::engine::convert
