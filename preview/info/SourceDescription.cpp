/*
 * Builds the information window's texts from three sources: the path, fields cut out of the
 * prober's report, and the numeric stream records. DescribeSource gathers them and passes rates
 * through the formatting helpers, so that they look alike wherever they came from. Values that are
 * not known mostly end up as empty texts.
 */
#include "SourceDescription.h"

#include "ReportCutting.h"

#include "tessaly/common/Translatable.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

namespace tessaly::info {

namespace {

constexpr std::size_t kValueWindow = 51;

// "Video: " and "Audio: " end at a comma only and keep the codec's name.
std::string CodecName(std::string_view report, std::string_view label)
{
    const std::string value = sources::CutField(report, label, kValueWindow, ",");
    // "h264 (High)" becomes "h264"; a value without a space is kept whole.
    return value.substr(0, value.find(' '));
}

// The record's number, or nothing for the -1 of a missing stream.
std::string Known(std::int64_t value, const char* unit)
{
    return value < 0 ? std::string() : std::to_string(value) + unit;
}

// The report's "1362 kb/s" as a rate, or nothing when it names none
// ("N/A").
std::optional<std::int64_t> ReportedBitRateBps(const std::string& text)
{
    std::int64_t kilobits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), kilobits);
    // The rest after the number must be exactly " kb/s": "1362 kb/s" gives 1362000, while "N/A"
    // already fails at the number.
    if (error != std::errc() || std::string_view(end, text.data() + text.size() - end) != " kb/s")
        return std::nullopt;
    return kilobits * 1000;
}

} // namespace

std::string FrameRateText(int numerator, int denominator)
{
    if (denominator == 0)
        return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(numerator) / denominator);
    std::string text = buffer;
    // 25/1 is printed as "25.00", loses its zeros here and its point below. The loop stops at the
    // separator, so the zeros of "100" survive.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    // A tiny negative rate prints as "-0.00" and would otherwise be left as "-0".
    return text == "-0" ? "0" : text;
}

std::string BitRateText(std::int64_t bitRateBps)
{
    // Negative rates count as 0, and adding 500 rounds to the nearest kilobit: 1362499 gives 1362,
    // 1362500 gives 1363.
    std::string digits = std::to_string((std::max<std::int64_t>(bitRateBps, 0) + 500) / 1000);
    // Works from the right, so an inserted comma does not shift the places still to come:
    // "1234567" becomes "1234,567", then "1,234,567". The index is signed because it may drop
    // below zero.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(digits.begin() + at, ',');
    return digits + " kbit/s";
}

SourceDescription DescribeSource(const SourceFacts& facts)
{
    SourceDescription d;
    const std::filesystem::path path(facts.path);
    d.name = path.filename().string();
    d.location = path.parent_path().string();
    // A file directly under the root has the parent "/", which must not get a second slash.
    if (d.location.empty() || d.location.back() != '/')
        d.location += '/';
    d.duration = sources::CutField(facts.report, "Duration: ", kValueWindow, ",\r");
    d.bitRate = sources::CutField(facts.report, "bitrate: ", kValueWindow, ",\r");
    // Both bounds are exclusive. Outside them the report's rate is reformatted, and text that is
    // no rate, such as "N/A", stays as it was cut.
    if (facts.video.bitRateBps > 1000 && facts.video.bitRateBps < 5000000)
        d.bitRate = BitRateText(facts.video.bitRateBps);
    else if (const auto reported = ReportedBitRateBps(d.bitRate))
        d.bitRate = BitRateText(*reported);
    d.fileSize = sources::CutField(facts.report, "File Size: ", kValueWindow, ",\r");
    d.created = facts.created;

    d.videoEncoder = CodecName(facts.report, "Video: ");
    // A negative size means there is no video, and resolution and frame rate stay empty.
    if (facts.video.width >= 0 && facts.video.height >= 0) {
        // The size as shown; a phone's turned picture names its turn.
        const engine::TVideoStreamInfo& v = facts.video;
        // The display size is used only when both sides are known, so the two kinds of size are
        // never mixed.
        const bool shown = v.displayWidth >= 0 && v.displayHeight >= 0;
        std::vector<std::string> places { std::to_string(shown ? v.displayWidth : v.width),
            std::to_string(shown ? v.displayHeight : v.height) };
        // The third value goes with the text that has %3: 1080, 1920 and 90 give "1080 X 1920
        // pixels (turned 90 degrees)".
        if (v.rotation != 0)
            places.push_back(std::to_string(v.rotation));
        d.resolution = { "SourceDescription",
            v.rotation != 0 ? TESSALY_TR_NOOP("SourceDescription", "%1 X %2 pixels (turned %3 degrees)")
                            : TESSALY_TR_NOOP("SourceDescription", "%1 X %2 pixels"),
            std::move(places) };
        d.frameRate = FrameRateText(facts.video.frameRateNum, facts.video.frameRateDen) + " fps";
    }

    d.audioEncoder = CodecName(facts.report, "Audio: ");
    // 0 is a rate the container does not tell (Matroska's tracks), not a
    // silent track.
    if (facts.audio.bitRateBps > 0)
        d.audioBitRate = BitRateText(facts.audio.bitRateBps);
    d.sampleRate = Known(facts.audio.sampleRate, " Hz");
    d.channels = Known(facts.audio.channels, "");
    return d;
}

} // namespace tessaly::info
