#include "InfoJson.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace tessaly::cli {
namespace {

using nlohmann::ordered_json;

// Microseconds as seconds; null for the records' "unknown" (-1).
ordered_json Seconds(std::int64_t microseconds)
{
    return microseconds < 0 ? ordered_json() : ordered_json(static_cast<double>(microseconds) / 1e6);
}

// A count the records leave at -1 (or 0 for a bit rate) when unknown.
ordered_json Count(std::int64_t value, std::int64_t unknownBelow)
{
    return value < unknownBelow ? ordered_json() : ordered_json(value);
}

ordered_json TextOrNull(const std::string& text)
{
    return text.empty() ? ordered_json() : ordered_json(text);
}

template <typename Stream> ordered_json CommonStreamFields(const Stream& stream, const char* type)
{
    return { { "index", stream.streamIndex }, { "type", type }, { "codec", TextOrNull(stream.codecName) },
        { "language", TextOrNull(stream.language) }, { "duration_seconds", Seconds(stream.durationUs) },
        { "bit_rate_bps", Count(stream.bitRateBps, 1) } };
}

ordered_json StreamJson(const engine::TVideoStreamInfo& video)
{
    ordered_json object = CommonStreamFields(video, "video");
    const bool rateKnown = video.frameRateNum > 0 && video.frameRateDen > 0;
    const bool aspectKnown = video.displayAspectRatio.num > 0 && video.displayAspectRatio.den > 0;
    object["width"] = Count(video.width, 1);
    object["height"] = Count(video.height, 1);
    object["frame_rate"]
        = rateKnown ? ordered_json(static_cast<double>(video.frameRateNum) / video.frameRateDen) : ordered_json();
    object["frame_rate_ratio"] = rateKnown
        ? ordered_json(std::to_string(video.frameRateNum) + '/' + std::to_string(video.frameRateDen))
        : ordered_json();
    object["pixel_format"] = TextOrNull(video.pixelFormat);
    object["display_aspect_ratio"] = aspectKnown ? ordered_json(std::to_string(video.displayAspectRatio.num) + ':'
                                         + std::to_string(video.displayAspectRatio.den))
                                                 : ordered_json();
    return object;
}

ordered_json StreamJson(const engine::TAudioStreamInfo& audio)
{
    ordered_json object = CommonStreamFields(audio, "audio");
    object["sample_rate"] = Count(audio.sampleRate, 1);
    object["channels"] = Count(audio.channels, 1);
    object["sample_format"] = TextOrNull(audio.sampleFormat);
    return object;
}

ordered_json TagsJson(const engine::TFileInfo& info)
{
    ordered_json tags = ordered_json::object();
    const std::pair<const char*, const std::string*> texts[]
        = { { "title", &info.title }, { "artist", &info.author }, { "album", &info.album }, { "genre", &info.genre },
              { "comment", &info.comment }, { "copyright", &info.copyright } };
    for (const auto& [name, text] : texts)
        if (!text->empty())
            tags[name] = *text;
    if (info.year > 0)
        tags["year"] = info.year;
    if (info.track > 0)
        tags["track"] = info.track;
    return tags;
}

} // namespace

std::string JsonText(const nlohmann::ordered_json& value)
{
    // Names and tags are bytes from the file and the file system; a byte
    // that is not UTF-8 stands as U+FFFD rather than failing the listing.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string ProbeFactsJson(const ProbeFacts& facts)
{
    ordered_json streams = ordered_json::array();
    for (const auto& stream : facts.streams)
        streams.push_back(std::visit([](const auto& record) { return StreamJson(record); }, stream));
    const ordered_json object = { { "file", facts.file }, { "format", TextOrNull(facts.format) },
        { "duration_seconds", Seconds(facts.info.durationUs) },
        { "start_seconds", static_cast<double>(facts.info.startTimeUs) / 1e6 },
        { "bit_rate_bps", Count(facts.info.bitRateBps, 1) }, { "size_bytes", Count(facts.info.fileSizeBytes, 0) },
        { "tags", TagsJson(facts.info) }, { "streams", streams } };
    return JsonText(object);
}

} // namespace tessaly::cli
