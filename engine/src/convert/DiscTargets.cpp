#include "DiscTargets.h"

#include <array>
#include <cmath>
#include <map>
#include <string_view>

namespace tessaly::engine::convert {

namespace {

// Empty texts and zero numbers are values a preset leaves alone.
struct DiscPreset {
    std::string_view name;
    std::string_view container;
    std::string_view videoEncoder;
    std::string_view audioEncoder;
    // PAL size; NTSC and film share the other.
    int palWidth, palHeight, ntscWidth, ntscHeight;
    std::string_view palPixelFormat, ntscPixelFormat;
    std::string_view palGop, ntscGop;
    std::int64_t videoBitRate;
    std::string_view maxRate, minRate, bufferSize;
    std::int64_t audioBitRate;
    int sampleRate;
    int channels;
    std::string_view packetSize;
    std::string_view muxRate;
    // Extra option of the MPEG-2 encoder for SVCD.
    std::string_view scanOffset;
    // Muxer preload in microseconds.
    int preloadUs;
};

// VCD's first packs hold padding, so its data starts 3 packs after the
// clock's start: (36000 + 3 * 1200) / 90000 s. DV keeps the container's
// own encoders and rates.
constexpr std::array<DiscPreset, 5> kPresets { {
    { "vcd", "vcd", "mpeg1video", "mp2", 352, 288, 352, 240, "", "", "15", "18", 1150000, "1150000", "1150000",
        "327680", 224000, 44100, 2, "2324", "1411200", "", 440000 },
    { "svcd", "svcd", "mpeg2video", "mp2", 480, 576, 480, 480, "yuv420p", "yuv420p", "15", "18", 2040000, "2516000",
        "0", "1835008", 224000, 44100, 0, "2324", "", "1", 0 },
    { "dvd", "dvd", "mpeg2video", "ac3", 720, 576, 720, 480, "yuv420p", "yuv420p", "15", "18", 6000000, "9000000", "0",
        "1835008", 448000, 48000, 0, "2048", "10080000", "", 0 },
    { "dv", "dv", "", "", 720, 576, 720, 480, "yuv420p", "yuv411p", "", "", 0, "", "", "", 0, 48000, 2, "", "", "", 0 },
    { "dv50", "dv", "", "", 720, 576, 720, 480, "yuv422p", "yuv422p", "", "", 0, "", "", "", 0, 48000, 2, "", "", "",
        0 },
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
    // Like the ffmpeg program: what the target sets as an option of its own
    // (encoders, container, size, rate, pixel format, sampling) replaces what
    // came before, while encoder and muxer settings (bit rates, GOP, rate
    // control, packet size) only fill in what the option text did not set.
    const bool pal = norm == DiscNorm::Pal;
    auto setText = [](std::string& field, std::string_view value) {
        if (!value.empty())
            field = value;
    };
    auto fillIn = [](std::map<std::string, std::string>& options, const char* key, std::string_view value) {
        if (!value.empty())
            options.emplace(key, value);
    };
    setText(settings.videoCodec, preset->videoEncoder);
    setText(settings.audioCodec, preset->audioEncoder);
    settings.format = preset->container;
    settings.width = pal ? preset->palWidth : preset->ntscWidth;
    settings.height = pal ? preset->palHeight : preset->ntscHeight;
    setText(settings.pixelFormat, pal ? preset->palPixelFormat : preset->ntscPixelFormat);
    settings.frameRate = frameRateOf(norm);
    settings.sampleRate = preset->sampleRate;
    if (preset->channels > 0)
        settings.channels = preset->channels;
    if (preset->videoBitRate > 0 && !settings.videoBitRate)
        settings.videoBitRate = preset->videoBitRate;
    if (preset->audioBitRate > 0 && !settings.audioBitRate)
        settings.audioBitRate = preset->audioBitRate;
    fillIn(settings.videoOptions, "g", pal ? preset->palGop : preset->ntscGop);
    fillIn(settings.videoOptions, "maxrate", preset->maxRate);
    fillIn(settings.videoOptions, "minrate", preset->minRate);
    fillIn(settings.videoOptions, "bufsize", preset->bufferSize);
    fillIn(settings.videoOptions, "scan_offset", preset->scanOffset);
    fillIn(settings.formatOptions, "packetsize", preset->packetSize);
    fillIn(settings.formatOptions, "muxrate", preset->muxRate);
    if (preset->preloadUs > 0)
        settings.formatOptions["preload"] = std::to_string(preset->preloadUs);
    return true;
}

} // namespace tessaly::engine::convert
