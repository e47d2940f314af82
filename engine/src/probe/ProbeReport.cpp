/*
 * Writes the text report from the fields that analysing the input has filled in, without reading
 * packets. buildProbeReport() adds the lines from top to bottom, from the file's name down to its
 * streams. The helpers before it make the stream lines and chapter times, and the functions of
 * ReportText give the values their fixed forms.
 */
#include "ProbeReport.h"

#include "ReportText.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace tessaly::engine {

namespace {

constexpr const char* kLineEnd = "\r\n";

// Whole rates get no decimals, others two: 25/1 and 50/2 give "25", 30000/1001 gives "29.97". The
// callers check that both parts are above zero, so nothing is divided by zero and the value fits
// the integer cast.
std::string rateText(AVRational rate)
{
    const double value = av_q2d(rate);
    std::array<char, 64> buffer {};
    const bool whole = rate.den == 1 || value == static_cast<double>(static_cast<std::int64_t>(value));
    // std::to_chars ignores the locale, which printf would follow for the decimal mark.
    const auto result = whole
        ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<std::int64_t>(value))
        : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
    return std::string(buffer.data(), result.ptr);
}

std::string codecDescription(const AVStream& stream)
{
    // avcodec_string() wants a codec context, so a temporary one is filled from the stream's
    // parameters. If that fails, the media type and codec name stand in, as in "audio: aac,".
    av::CodecContextPtr context(avcodec_alloc_context3(nullptr));
    if (!context || avcodec_parameters_to_context(context.get(), stream.codecpar) < 0) {
        const char* kind = av_get_media_type_string(stream.codecpar->codec_type);
        return std::string(kind ? kind : "data") + ": " + avcodec_get_name(stream.codecpar->codec_id) + ",";
    }
    std::array<char, 512> buffer {};
    // A description too long for the buffer is cut, still with its closing null.
    avcodec_string(buffer.data(), static_cast<int>(buffer.size()), context.get(), 0);
    return buffer.data();
}

std::string streamLine(const AVStream& stream)
{
    std::string line = "  Stream #0:" + std::to_string(stream.index);
    const AVDictionaryEntry* language = av_dict_get(stream.metadata, "language", nullptr, 0);
    if (language && language->value)
        line += "(" + defusedTagText(language->value) + ")";
    line += ": " + codecDescription(stream);
    if (stream.codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
        // Rates with a zero part are unknown and left out of the line.
        if (stream.avg_frame_rate.num > 0 && stream.avg_frame_rate.den > 0)
            line += ", " + rateText(stream.avg_frame_rate) + " fps";
        if (stream.r_frame_rate.num > 0 && stream.r_frame_rate.den > 0)
            line += ", " + rateText(stream.r_frame_rate) + " tbr";
        // The time base is seconds per tick, so it is inverted into ticks per second: 1/90000
        // gives "90000 tbn".
        if (stream.time_base.num > 0 && stream.time_base.den > 0)
            line += ", " + rateText(av_inv_q(stream.time_base)) + " tbn";
    }
    if (stream.disposition & AV_DISPOSITION_DEFAULT)
        line += " (default)";
    if (stream.disposition & AV_DISPOSITION_FORCED)
        line += " (forced)";
    return line;
}

// Goes through microseconds, the unit startText() takes: 1500 in a time base of 1/1000 becomes
// 1500000 and then "1.500000".
std::string secondsText(std::int64_t value, AVRational timeBase)
{
    return startText(av_rescale_q(value, timeBase, AV_TIME_BASE_Q));
}

} // namespace

std::string buildProbeReport(const AVFormatContext& input, const std::string& path, std::int64_t fileSizeBytes)
{
    std::string report;
    // The line end goes before a line, not after it, so the report does not finish with an empty
    // line.
    auto addLine = [&report](const std::string& line) {
        if (!report.empty())
            report += kLineEnd;
        report += line;
    };
    addLine("File Name: " + path);
    addLine(std::string("Format Name: ") + (input.iformat ? input.iformat->name : ""));
    if (input.iformat && input.iformat->long_name && *input.iformat->long_name)
        addLine(std::string("Format Long Name: ") + input.iformat->long_name);
    // An unknown size of -1 is written as "0 Byte", so the line keeps its form.
    addLine("File Size: " + sizeText(fileSizeBytes < 0 ? 0 : fileSizeBytes));

    if (av_dict_count(input.metadata) > 0) {
        addLine("Metadata:");
        const AVDictionaryEntry* entry = nullptr;
        // An empty key with AV_DICT_IGNORE_SUFFIX matches any tag. Passing the last entry back in
        // moves on to the next, and null ends the loop.
        while ((entry = av_dict_get(input.metadata, "", entry, AV_DICT_IGNORE_SUFFIX))) {
            std::array<char, 32> key {};
            // Pads short keys to 16 columns so that the colons line up, and cuts long ones at 31
            // bytes to fit the buffer.
            std::snprintf(key.data(), key.size(), "%-16s", entry->key);
            addLine("  " + defusedTagText(key.data()) + ": " + defusedTagText(entry->value));
        }
    }

    // An unknown duration becomes -1, which durationText() shows as "N/A"; 3723500000 gives
    // "01:02:03.500".
    const std::int64_t durationUs = input.duration == AV_NOPTS_VALUE ? -1 : input.duration;
    std::string durationLine = "Duration: " + durationText(durationUs);
    if (input.start_time != AV_NOPTS_VALUE)
        durationLine += ", start: " + startText(input.start_time);
    durationLine += ", bitrate: " + bitRateText(input.bit_rate);
    addLine(durationLine);

    for (unsigned i = 0; i < input.nb_chapters; ++i) {
        const AVChapter& chapter = *input.chapters[i];
        addLine("  Chapter #0:" + std::to_string(i) + ": start " + secondsText(chapter.start, chapter.time_base)
            + ", end " + secondsText(chapter.end, chapter.time_base));
    }
    for (unsigned i = 0; i < input.nb_programs; ++i)
        addLine("  Program " + std::to_string(input.programs[i]->id));
    for (unsigned i = 0; i < input.nb_streams; ++i) {
        addLine(streamLine(*input.streams[i]));
        // A track's title (a language version, a commentary) under its line.
        const AVDictionaryEntry* title = av_dict_get(input.streams[i]->metadata, "title", nullptr, 0);
        // An empty title gets no lines. The label below is padded by hand to the same 16 columns
        // as the container's tags.
        if (title && title->value && *title->value) {
            addLine("    Metadata:");
            addLine("      title           : " + defusedTagText(title->value));
        }
    }
    return report;
}

} // namespace tessaly::engine
