#include "InfoJson.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace tessaly::cli {

namespace {

// The length of the well-formed UTF-8 sequence at text[at], or 0.
std::size_t Utf8SequenceLength(const std::string& text, std::size_t at)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point.
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    if (overlong || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return 0;
    return length;
}

std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0) {
            quoted += "\\ufffd";
            ++at;
            continue;
        }
        const char c = text[at];
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            std::array<char, 8> escape {};
            std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<unsigned>(c));
            quoted += escape.data();
        } else {
            quoted.append(text, at, length);
        }
        at += length;
    }
    return quoted + '"';
}

std::string Number(double value)
{
    std::array<char, 32> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// Microseconds as seconds; null for the records' "unknown" (-1).
std::string Seconds(std::int64_t microseconds)
{
    return microseconds < 0 ? "null" : Number(static_cast<double>(microseconds) / 1e6);
}

// A count the records leave at -1 (or 0 for a bit rate) when unknown.
std::string Count(std::int64_t value, std::int64_t unknownBelow)
{
    return value < unknownBelow ? "null" : std::to_string(value);
}

std::string TextOrNull(const std::string& text)
{
    return text.empty() ? "null" : Quoted(text);
}

class ObjectWriter {
public:
    ObjectWriter& Field(const char* name, const std::string& jsonValue)
    {
        text_ += (text_.size() > 1 ? ", " : "") + Quoted(name) + ": " + jsonValue;
        return *this;
    }
    std::string Close() const { return text_ + '}'; }

private:
    std::string text_ = "{";
};

const engine::TStreamEntry* EntryOf(const engine::TStreamList& list, int streamIndex)
{
    for (const engine::TStreamEntry& entry : list.streams) {
        if (entry.streamIndex == streamIndex)
            return &entry;
    }
    return nullptr;
}

std::string Flag(bool value)
{
    return value ? "true" : "false";
}

void AddTrackFlags(ObjectWriter& object, const engine::TStreamEntry* entry)
{
    object.Field("title", entry ? TextOrNull(entry->title) : "null")
        .Field("default", entry ? Flag(entry->isDefault) : "null")
        .Field("forced", entry ? Flag(entry->isForced) : "null");
}

const char* KindName(engine::StreamKind kind)
{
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
std::string OtherStreamJson(const engine::TStreamEntry& entry)
{
    ObjectWriter object;
    object.Field("index", std::to_string(entry.streamIndex))
        .Field("type", Quoted(KindName(entry.kind)))
        .Field("codec", TextOrNull(entry.codecName))
        .Field("language", TextOrNull(entry.language));
    if (entry.kind == engine::StreamKind::Subtitle) {
        AddTrackFlags(object, &entry);
        object.Field("bitmap", Flag(entry.isBitmapSubtitle));
    }
    return object.Close();
}

template <typename Stream> ObjectWriter CommonStreamFields(const Stream& stream, const char* type)
{
    ObjectWriter object;
    object.Field("index", std::to_string(stream.streamIndex))
        .Field("type", Quoted(type))
        .Field("codec", TextOrNull(stream.codecName))
        .Field("language", TextOrNull(stream.language))
        .Field("duration_seconds", Seconds(stream.durationUs))
        .Field("bit_rate_bps", Count(stream.bitRateBps, 1));
    return object;
}

std::string StreamJson(const engine::TVideoStreamInfo& video)
{
    ObjectWriter object = CommonStreamFields(video, "video");
    const bool rateKnown = video.frameRateNum > 0 && video.frameRateDen > 0;
    const bool aspectKnown = video.displayAspectRatio.num > 0 && video.displayAspectRatio.den > 0;
    object.Field("width", Count(video.width, 1))
        .Field("height", Count(video.height, 1))
        .Field("frame_rate", rateKnown ? Number(double(video.frameRateNum) / video.frameRateDen) : "null")
        .Field("frame_rate_ratio",
            rateKnown ? Quoted(std::to_string(video.frameRateNum) + '/' + std::to_string(video.frameRateDen)) : "null")
        .Field("pixel_format", TextOrNull(video.pixelFormat))
        .Field("display_aspect_ratio",
            aspectKnown ? Quoted(
                std::to_string(video.displayAspectRatio.num) + ':' + std::to_string(video.displayAspectRatio.den))
                        : "null");
    return object.Close();
}

std::string StreamJson(const engine::TAudioStreamInfo& audio, const engine::TStreamEntry* entry)
{
    ObjectWriter object = CommonStreamFields(audio, "audio");
    object.Field("sample_rate", Count(audio.sampleRate, 1))
        .Field("channels", Count(audio.channels, 1))
        .Field("sample_format", TextOrNull(audio.sampleFormat));
    AddTrackFlags(object, entry);
    return object.Close();
}

std::string StreamJson(const engine::TVideoStreamInfo& video, const engine::TStreamEntry*)
{
    return StreamJson(video);
}

std::string TagsJson(const engine::TFileInfo& info)
{
    ObjectWriter tags;
    const std::pair<const char*, const std::string*> texts[]
        = { { "title", &info.title }, { "artist", &info.author }, { "album", &info.album }, { "genre", &info.genre },
              { "comment", &info.comment }, { "copyright", &info.copyright } };
    for (const auto& [name, text] : texts)
        if (!text->empty())
            tags.Field(name, Quoted(*text));
    if (info.year > 0)
        tags.Field("year", std::to_string(info.year));
    if (info.track > 0)
        tags.Field("track", std::to_string(info.track));
    return tags.Close();
}

} // namespace

std::string ProbeFactsJson(const ProbeFacts& facts)
{
    // In stream order: the video and audio records where they are, the
    // other streams from the list.
    std::vector<std::pair<int, std::string>> ordered;
    for (const auto& stream : facts.streams) {
        const int index = std::visit([](const auto& record) { return record.streamIndex; }, stream);
        ordered.emplace_back(index,
            std::visit(
                [&](const auto& record) { return StreamJson(record, EntryOf(facts.streamList, index)); }, stream));
    }
    for (const engine::TStreamEntry& entry : facts.streamList.streams) {
        if (entry.kind != engine::StreamKind::Video && entry.kind != engine::StreamKind::Audio)
            ordered.emplace_back(entry.streamIndex, OtherStreamJson(entry));
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string streams = "[";
    for (const auto& [index, json] : ordered) {
        if (streams.size() > 1)
            streams += ", ";
        streams += json;
    }
    streams += ']';
    return ObjectWriter()
        .Field("file", Quoted(facts.file))
        .Field("format", TextOrNull(facts.format))
        .Field("duration_seconds", Seconds(facts.info.durationUs))
        .Field("start_seconds", Number(static_cast<double>(facts.info.startTimeUs) / 1e6))
        .Field("bit_rate_bps", Count(facts.info.bitRateBps, 1))
        .Field("size_bytes", Count(facts.info.fileSizeBytes, 0))
        .Field("tags", TagsJson(facts.info))
        .Field("streams", streams)
        .Field("chapters", std::to_string(facts.streamList.chapterCount))
        .Close();
}

} // namespace tessaly::cli
