/*
 * Turns a file's probed facts into one line of JSON. The video and audio records and the remaining
 * entries of the stream list each become an object, and these are sorted together by stream index
 * before they go into the result. Small helpers decide between a value and null, so outside the
 * tags an unknown value keeps its key. The type is ordered_json because it keeps keys in the order
 * they are added, so the order of the assignments is the order of the output.
 */
#include "InfoJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace tessaly::cli {
namespace {

using nlohmann::ordered_json;

// Microseconds as seconds; null for the records' "unknown" (-1).
ordered_json Seconds(std::int64_t microseconds)
{
    // Zero is a known value: 0 gives 0.0 and 1500000 gives 1.5, while any negative number gives
    // null.
    return microseconds < 0 ? ordered_json() : ordered_json(static_cast<double>(microseconds) / 1e6);
}

// A count the records leave at -1 (or 0 for a bit rate) when unknown.
ordered_json Count(std::int64_t value, std::int64_t unknownBelow)
{
    // The caller sets the limit: with 1 a zero width is null, with 0 a file size of zero stays 0.
    return value < unknownBelow ? ordered_json() : ordered_json(value);
}

ordered_json TextOrNull(const std::string& text)
{
    return text.empty() ? ordered_json() : ordered_json(text);
}

// Works for any record with these five members, so the video and audio types need no common base.
// Callers add their own keys afterwards, which places them behind these.
template <typename Stream> ordered_json CommonStreamFields(const Stream& stream, const char* type)
{
    return { { "index", stream.streamIndex }, { "type", type }, { "codec", TextOrNull(stream.codecName) },
        { "language", TextOrNull(stream.language) }, { "duration_seconds", Seconds(stream.durationUs) },
        { "bit_rate_bps", Count(stream.bitRateBps, 1) } };
}

ordered_json StreamJson(const engine::TVideoStreamInfo& video)
{
    ordered_json object = CommonStreamFields(video, "video");
    // Both parts must be positive, which also keeps a zero denominator out of the division below.
    // A rate of 30000/1001 gives about 29.97 as the number and "30000/1001" as the exact ratio.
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
    // How players show it: turned clockwise by rotation degrees, at the
    // displayed size.
    object["rotation"] = video.rotation;
    object["display_width"] = Count(video.displayWidth, 1);
    object["display_height"] = Count(video.displayHeight, 1);
    return object;
}

// Searches by the entry's own stream index, not its position in the list, and gives nullptr when
// none matches. The pointer refers into the list, so it holds only while the list lives and is not
// changed.
const engine::TStreamEntry* EntryOf(const engine::TStreamList& list, int streamIndex)
{
    for (const engine::TStreamEntry& entry : list.streams) {
        if (entry.streamIndex == streamIndex)
            return &entry;
    }
    return nullptr;
}

// Without an entry the three keys are still written, as null, so false means the flag is known to
// be off.
void AddTrackFlags(ordered_json& object, const engine::TStreamEntry* entry)
{
    object["title"] = entry ? TextOrNull(entry->title) : ordered_json();
    object["default"] = entry ? ordered_json(entry->isDefault) : ordered_json();
    object["forced"] = entry ? ordered_json(entry->isForced) : ordered_json();
}

const char* KindName(engine::StreamKind kind)
{
    // Data leaves the switch for the final return, which also serves a value outside the listed
    // kinds.
    switch (kind) {
    case engine::StreamKind::Video:
        return "video";
    case engine::StreamKind::Audio:
        return "audio";
    case engine::StreamKind::Subtitle:
        return "subtitle";
    case engine::StreamKind::Attachment:
        return "attachment";
    case engine::StreamKind::Data:
        break;
    }
    return "data";
}

// A stream the video and audio records do not cover.
ordered_json OtherStreamJson(const engine::TStreamEntry& entry)
{
    ordered_json object = { { "index", entry.streamIndex }, { "type", KindName(entry.kind) },
        { "codec", TextOrNull(entry.codecName) }, { "language", TextOrNull(entry.language) } };
    if (entry.kind == engine::StreamKind::Subtitle) {
        AddTrackFlags(object, &entry);
        object["bitmap"] = entry.isBitmapSubtitle;
    }
    return object;
}

// Title and flags are not taken from the audio record; they come from the stream list's entry,
// which may be null.
ordered_json StreamJson(const engine::TAudioStreamInfo& audio, const engine::TStreamEntry* entry)
{
    ordered_json object = CommonStreamFields(audio, "audio");
    object["sample_rate"] = Count(audio.sampleRate, 1);
    object["channels"] = Count(audio.channels, 1);
    object["sample_format"] = TextOrNull(audio.sampleFormat);
    AddTrackFlags(object, entry);
    return object;
}

// Takes an entry it does not use so that the visitor in ProbeFactsJson can make the same call for
// either record type.
ordered_json StreamJson(const engine::TVideoStreamInfo& video, const engine::TStreamEntry*)
{
    return StreamJson(video);
}

ordered_json TagsJson(const engine::TFileInfo& info)
{
    // Starts as an explicit object so that a file without tags gives {} and not null. Tags that
    // are empty or not positive are left out altogether, unlike the null values elsewhere.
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

// The indent of -1 puts the whole value on one line, and line breaks inside strings are escaped.
// ProgressDisplay relies on this to write one event per line.
std::string JsonText(const nlohmann::ordered_json& value)
{
    // Names and tags are bytes from the file and the file system; a byte
    // that is not UTF-8 stands as U+FFFD rather than failing the listing.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string ProbeFactsJson(const ProbeFacts& facts)
{
    // In stream order: the video and audio records where they are, the
    // other streams from the list.
    std::vector<std::pair<int, ordered_json>> ordered;
    for (const auto& stream : facts.streams) {
        // The record type is known only inside the visitor, so the index is fetched first; it
        // serves the entry lookup and the sort.
        const int index = std::visit([](const auto& record) { return record.streamIndex; }, stream);
        ordered.emplace_back(index,
            std::visit(
                [&](const auto& record) { return StreamJson(record, EntryOf(facts.streamList, index)); }, stream));
    }
    for (const engine::TStreamEntry& entry : facts.streamList.streams) {
        // Video and audio entries are skipped because their records were added above; taking them
        // here would list those streams twice.
        if (entry.kind != engine::StreamKind::Video && entry.kind != engine::StreamKind::Audio)
            ordered.emplace_back(entry.streamIndex, OtherStreamJson(entry));
    }
    // Records 0, 1 and 3 and a subtitle entry 2 come out as 0, 1, 2, 3. Should two share an index,
    // the stable sort keeps the record ahead of the list entry.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ordered_json streams = ordered_json::array();
    for (auto& [index, json] : ordered)
        streams.push_back(std::move(json));
    // The start time bypasses Seconds because a negative start is a real value here: -500000 gives
    // -0.5, not null.
    const ordered_json object = { { "file", facts.file }, { "format", TextOrNull(facts.format) },
        { "duration_seconds", Seconds(facts.info.durationUs) },
        { "start_seconds", static_cast<double>(facts.info.startTimeUs) / 1e6 },
        { "bit_rate_bps", Count(facts.info.bitRateBps, 1) }, { "size_bytes", Count(facts.info.fileSizeBytes, 0) },
        { "tags", TagsJson(facts.info) }, { "streams", streams }, { "chapters", facts.streamList.chapterCount } };
    return JsonText(object);
}

} // namespace tessaly::cli
