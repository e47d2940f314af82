/*
 * Reads option text written in the ffmpeg program's style into typed settings. The text is split
 * into words, and each word in option position is looked up in a table whose row says whether a
 * value follows and which function checks and stores it. Output options that carry a stream number
 * in their name are handled before the lookup. Options apply from left to right to a fresh
 * settings object, so a later one overrides an earlier one that writes the same field. The
 * caller's settings are replaced only when the whole text was accepted.
 */
#include "ConvertOptions.h"

#include "DiscTargets.h"
#include "OptionText.h"

extern "C" {
#include <libavutil/eval.h>
#include <libavutil/parseutils.h>
#include <libavutil/pixdesc.h>
}

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tessaly::engine::convert {

namespace {

// The whole text must be one decimal number: "12k", " 12", "+12", an empty text and a number too
// large for int all fail. The value is written only on success, so callers can pass a field that
// already holds a default.
bool parseInt(const std::string& text, int minimum, int& value)
{
    int parsed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < minimum)
        return false;
    value = parsed;
    return true;
}

// Bit rates as the ffmpeg program reads them: a number with an optional SI
// suffix ("2000k", "12.2k", "1.5M").
bool parseBitRate(const std::string& text, std::int64_t& value)
{
    char* end = nullptr;
    // The suffix is resolved here, so "12.2k" gives 12200 and "1.5M" gives 1500000. Anything left
    // after the number fails the text. The upper bound, about 2.1e12, keeps the rounding below
    // well inside 64 bits. Zero is refused, which is why an option that gives zero a meaning must
    // test for it first.
    const double parsed = av_strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(parsed) || parsed <= 0
        || parsed > static_cast<double>(std::numeric_limits<std::int32_t>::max()) * 1000)
        return false;
    value = std::llround(parsed);
    return true;
}

// The last argument of av_parse_time selects durations rather than dates: "90" and "1:30" both
// give 90000000 microseconds. A negative time fails unless the caller allows it, and the target is
// not written on failure.
bool parseTime(const std::string& text, bool allowNegative, std::int64_t& valueUs)
{
    std::int64_t parsed = 0;
    if (text.empty() || av_parse_time(&parsed, text.c_str(), 1) < 0 || (!allowNegative && parsed < 0))
        return false;
    valueUs = parsed;
    return true;
}

// The shape shared by the table's functions, false meaning that the value is invalid. The lambdas
// capture nothing, so they convert to plain function pointers. The norm is passed to every row but
// matters only to "-target".
template <typename Settings> using Apply = bool (*)(Settings&, const std::string&, DiscNorm);

// With takesValue false, apply receives an empty string and the next word is read as another
// option.
template <typename Settings> struct OptionRow {
    std::string_view name;
    bool takesValue;
    Apply<Settings> apply;
};

// The rows store and report in one expression: setting a flag yields true, and storing a text
// yields whether it is non-empty. emplace() engages the optional with 0 before the value is
// parsed, so a bad time leaves it engaged. That does no harm because parseWith throws the
// half-filled settings away on any failure.
const std::array<OptionRow<InputSettings>, 6> kInputOptions { {
    { "-ss", true,
        [](InputSettings& s, const std::string& v, DiscNorm) { return parseTime(v, false, s.startUs.emplace()); } },
    { "-vn", false, [](InputSettings& s, const std::string&, DiscNorm) { return s.noVideo = true; } },
    { "-an", false, [](InputSettings& s, const std::string&, DiscNorm) { return s.noAudio = true; } },
    { "-f", true, [](InputSettings& s, const std::string& v, DiscNorm) { return !(s.format = v).empty(); } },
    { "-noautorotate", false, [](InputSettings& s, const std::string&, DiscNorm) { return s.noAutorotate = true; } },
    { "-sub_charenc", true,
        [](InputSettings& s, const std::string& v, DiscNorm) { return !(s.subtitleEncoding = v).empty(); } },
} };

// Refuses just the empty name; whether a codec of that name exists is not checked here.
bool setCodec(std::string& codec, const std::string& value)
{
    codec = value;
    return !value.empty();
}

bool setRate(std::optional<Rational>& rate, const std::string& value)
{
    // Accepts a fraction, a decimal number or a name such as "ntsc". The result stays an exact
    // fraction, so "30000/1001" is not rounded to 29.97. A rate with a zero or negative part is
    // refused, so later code can divide by either part.
    AVRational parsed {};
    if (av_parse_video_rate(&parsed, value.c_str()) < 0 || parsed.num <= 0 || parsed.den <= 0)
        return false;
    rate = Rational { parsed.num, parsed.den };
    return true;
}

// Names must match exactly, and an unknown one leaves the mode as it was.
bool setFpsMode(FpsMode& mode, const std::string& value)
{
    static constexpr std::array<std::pair<std::string_view, FpsMode>, 4> kModes { {
        { "auto", FpsMode::Auto },
        { "passthrough", FpsMode::Passthrough },
        { "cfr", FpsMode::Cfr },
        { "vfr", FpsMode::Vfr },
    } };
    for (const auto& [name, entry] : kModes) {
        if (value == name) {
            mode = entry;
            return true;
        }
    }
    return false;
}

bool setAspect(std::optional<Rational>& aspect, const std::string& value)
{
    AVRational parsed {};
    // 255 bounds both parts of the fraction, which turns a decimal ratio into a simple one:
    // "1.7778" becomes 16/9, the same as "16:9". A zero part is refused because it gives no usable
    // shape.
    if (av_parse_ratio(&parsed, value.c_str(), 255, 0, nullptr) < 0 || parsed.num <= 0 || parsed.den <= 0)
        return false;
    aspect = Rational { parsed.num, parsed.den };
    return true;
}

bool setThreads(std::optional<int>& threads, const std::string& value)
{
    // "auto" and "0" store the same value. Both differ from an option that was never given, which
    // leaves the optional empty.
    if (value == "auto") {
        threads = 0;
        return true;
    }
    return parseInt(value, 0, threads.emplace());
}

// The compliance levels by the names the ffmpeg program takes, or a number.
bool setStrict(std::optional<int>& strict, const std::string& value)
{
    static constexpr std::array<std::pair<std::string_view, int>, 5> kLevels { {
        { "very", 2 },
        { "strict", 1 },
        { "normal", 0 },
        { "unofficial", -1 },
        { "experimental", -2 },
    } };
    for (const auto& [name, level] : kLevels) {
        if (value == name) {
            strict = level;
            return true;
        }
    }
    // parseInt checks just the lower bound, so the upper one is tested here: "-2" to "2" pass, "3"
    // fails.
    return parseInt(value, -2, strict.emplace()) && *strict <= 2;
}

bool setSize(OutputSettings& settings, const std::string& value)
{
    // Parsed into locals so that width and height change together or not at all. Names such as
    // "hd720" work as well as "1280x720".
    int width = 0;
    int height = 0;
    if (av_parse_video_size(&width, &height, value.c_str()) < 0)
        return false;
    settings.width = width;
    settings.height = height;
    return true;
}

bool setQuality(std::optional<double>& quality, const std::string& value)
{
    char* end = nullptr;
    // Plain strtod rather than av_strtod, so "2.5" passes but a suffix as in "2k" is refused.
    // strtod also reads "inf" and "nan", which the finite test turns away.
    const double parsed = std::strtod(value.c_str(), &end);
    if (value.empty() || *end != '\0' || !std::isfinite(parsed) || parsed < 0)
        return false;
    quality = parsed;
    return true;
}

// "0:a", "0:a:1", "1:s:0", "0:s?": an input, a kind and an ordinal.
bool addStreamMap(std::vector<StreamMap>& maps, std::string value)
{
    StreamMap map;
    // The mark is taken off first so that the rest parses the same with or without it: "0:s?"
    // continues as "0:s".
    if (!value.empty() && value.back() == '?') {
        map.optional = true;
        value.pop_back();
    }
    const std::size_t colon = value.find(':');
    // This also fails when the colon comes first, since the number before it is then empty. The
    // erase below relies on that: colon - 1 cannot wrap around.
    if (colon == std::string::npos || !parseInt(value.substr(0, colon), 0, map.input) || map.input > 9)
        return false;
    // Brings the text to the form "0:<kind>..." whatever the input number was, so that fixed
    // positions can be read below. "1:s:0" becomes "0:s:0", and "01:s" first loses its extra digit
    // and then becomes "0:s".
    value.erase(0, colon - 1);
    value[0] = '0';
    if (value.size() < 3 || value.compare(0, 2, "0:") != 0)
        return false;
    // Position 2 holds the kind, after the rewritten "0:".
    switch (value[2]) {
    case 'v':
        map.kind = MappedKind::Video;
        break;
    case 'a':
        map.kind = MappedKind::Audio;
        break;
    case 's':
        map.kind = MappedKind::Subtitle;
        break;
    default:
        return false;
    }
    // An ordinal needs its own colon: "0:a:1" gives 1, while "0:audio" fails at position 3 and
    // "0:a:" fails on the empty number. Without an ordinal the field keeps its default.
    if (value.size() > 3) {
        if (value[3] != ':' || !parseInt(value.substr(4), 0, map.ordinal))
            return false;
    }
    // Repeated -map options add up in the order they were written, unlike most options, where the
    // last one wins.
    maps.push_back(map);
    return true;
}

// -map_chapters and -map_metadata: from the input (0) or none (-1).
bool setFromInput(bool& none, const std::string& value)
{
    // Just these two exact texts are accepted, so another input's index is an error. A later "0"
    // also takes back an earlier "-1".
    if (value != "0" && value != "-1")
        return false;
    none = value == "-1";
    return true;
}

// Aliases write the same field, so with "-c:v" and "-vcodec" in one text the later one counts. The
// array size has to match the number of rows: one too small does not compile, and one too large
// leaves a row with an empty name and a null function. Names must stay unique, since the lookup
// expects one row per name.
const std::array<OptionRow<OutputSettings>, 53> kOutputOptions { {
    { "-c:v", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return setCodec(s.videoCodec, v); } },
    { "-vcodec", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return setCodec(s.videoCodec, v); } },
    { "-c:a", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return setCodec(s.audioCodec, v); } },
    { "-acodec", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return setCodec(s.audioCodec, v); } },
    // "-b:v 0": no bit-rate ceiling, for a constant quality.
    { "-b:v", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) {
            // Tested before parseBitRate, which refuses zero. The optional then holds 0, which
            // differs from an empty one, where no rate was given.
            return v == "0" ? (s.videoBitRate = 0, true) : parseBitRate(v, s.videoBitRate.emplace());
        } },
    { "-b", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) { return parseBitRate(v, s.videoBitRate.emplace()); } },
    { "-b:a", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) { return parseBitRate(v, s.audioBitRate.emplace()); } },
    { "-ab", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) { return parseBitRate(v, s.audioBitRate.emplace()); } },
    { "-r", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return setRate(s.frameRate, v); } },
    { "-fps_mode", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return setFpsMode(s.fpsMode, v); } },
    { "-ac", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return parseInt(v, 1, s.channels); } },
    { "-ar", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return parseInt(v, 1, s.sampleRate); } },
    { "-vf", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return !(s.videoFilter = v).empty(); } },
    { "-aspect", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return setAspect(s.aspect, v); } },
    { "-an", false, [](OutputSettings& s, const std::string&, DiscNorm) { return s.noAudio = true; } },
    { "-vn", false, [](OutputSettings& s, const std::string&, DiscNorm) { return s.noVideo = true; } },
    { "-t", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) { return parseTime(v, false, s.durationUs.emplace()); } },
    { "-ss", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) { return parseTime(v, false, s.startUs.emplace()); } },
    { "-threads", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return setThreads(s.threads, v); } },
    { "-f", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return !(s.format = v).empty(); } },
    { "-astrict", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return setStrict(s.audioStrict, v); } },
    { "-vstrict", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return setStrict(s.videoStrict, v); } },
    { "-strict", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) {
            // One value for both sides; the separate -astrict and -vstrict can still change either
            // when they come later.
            return setStrict(s.audioStrict, v) && setStrict(s.videoStrict, v);
        } },
    { "-s", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return setSize(s, v); } },
    { "-pix_fmt", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) {
            // The name is stored as written and looked up only to refuse one FFmpeg does not know.
            s.pixelFormat = v;
            return av_get_pix_fmt(v.c_str()) != AV_PIX_FMT_NONE;
        } },
    { "-vol", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return parseInt(v, 0, s.volume); } },
    { "-qscale", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return setQuality(s.qscale, v); } },
    { "-q", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return setQuality(s.qscale, v); } },
    { "-q:v", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return setQuality(s.qscale, v); } },
    // Constant quality of the encoders that take one (x264, x265, VP8/VP9,
    // SVT-AV1), on the encoder's own scale.
    { "-crf", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) {
            // The number is parsed just for the range check, and the encoder gets the original
            // text. "23" passes; "23.5" and "64" do not. An encoder whose scale ends below 63 has
            // to refuse the rest itself.
            int quality = 0;
            s.videoOptions["crf"] = v;
            return parseInt(v, 0, quality) && quality <= 63;
        } },
    { "-tag:v", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) {
            // A codec tag is a four-character code such as "hvc1", so a longer text cannot be one.
            s.videoTag = v;
            return !v.empty() && v.size() <= 4;
        } },
    { "-vtag", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) {
            s.videoTag = v;
            return !v.empty() && v.size() <= 4;
        } },
    { "-sn", false, [](OutputSettings& s, const std::string&, DiscNorm) { return s.noSubtitles = true; } },
    { "-c:s", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return setCodec(s.subtitleCodec, v); } },
    { "-scodec", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return setCodec(s.subtitleCodec, v); } },
    { "-map", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return addStreamMap(s.streamMaps, v); } },
    { "-af", true, [](OutputSettings& s, const std::string& v, DiscNorm) { return !(s.audioFilter = v).empty(); } },
    { "-map_chapters", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) { return setFromInput(s.noChapters, v); } },
    { "-map_metadata", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) { return setFromInput(s.noTags, v); } },
    { "-target", true,
        [](OutputSettings& s, const std::string& v, DiscNorm norm) { return applyDiscTarget(v, norm, s); } },
    // The H.264 profile and level a device plays, as names the encoder
    // checks when it opens ("main", "3.1").
    { "-profile:v", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) { return !(s.videoOptions["profile"] = v).empty(); } },
    { "-level:v", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) { return !(s.videoOptions["level"] = v).empty(); } },
    { "-level", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) { return !(s.videoOptions["level"] = v).empty(); } },
    // The speed an encoder trades for size: x265's named presets, SVT-AV1's
    // numbered ones, VP9's deadline, cpu-used, row threading and tile
    // columns (a power of two, as a logarithm).
    { "-preset", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) { return !(s.videoOptions["preset"] = v).empty(); } },
    { "-cpu-used", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) {
            // The parsed number is dropped after the check, which refuses negative speeds and
            // anything but a whole number.
            int speed = 0;
            s.videoOptions["cpu-used"] = v;
            return parseInt(v, 0, speed);
        } },
    { "-row-mt", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) {
            s.videoOptions["row-mt"] = v;
            return v == "0" || v == "1";
        } },
    // Two passes: the first keeps the encoder's statistics, the second
    // spends the bit rate where they say it is needed.
    { "-pass", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) { return parseInt(v, 1, s.pass) && s.pass <= 2; } },
    { "-passlogfile", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) { return !(s.passLogPrefix = v).empty(); } },
    // x265's own settings ("pass=1:stats=..."), handed to it as they are.
    { "-x265-params", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) {
            return !(s.videoOptions["x265-params"] = v).empty();
        } },
    // SVT-AV1's own settings ("lp=4", the processors it may use).
    { "-svtav1-params", true,
        [](OutputSettings& s, const std::string& v,
            DiscNorm) { return !(s.videoOptions["svtav1-params"] = v).empty(); } },
    { "-deadline", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) {
            // Just the three names pass; a deadline given as a number is refused.
            s.videoOptions["deadline"] = v;
            return v == "good" || v == "best" || v == "realtime";
        } },
    { "-tile-columns", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) {
            // The value is the logarithm: 2 asks for 4 columns, and the limit of 6 for 64.
            int log2Columns = 0;
            s.videoOptions["tile-columns"] = v;
            return parseInt(v, 0, log2Columns) && log2Columns <= 6;
        } },
    { "-g", true,
        [](OutputSettings& s, const std::string& v, DiscNorm) {
            // Travels as an encoder option in text form, like -crf; zero is allowed, a negative
            // length is not.
            int gop = 0;
            s.videoOptions["g"] = v;
            return parseInt(v, 0, gop);
        } },
} };

// The one loop behind both public parsers, instantiated per table. Parsing stops at the first bad
// word with an error text naming the option; a failure of splitOptionText is passed on with the
// text it set.
template <typename Settings, std::size_t Count>
bool parseWith(const std::array<OptionRow<Settings>, Count>& table, const std::string& text, Settings& settings,
    std::string& errorText, DiscNorm sourceNorm)
{
    std::vector<std::string> words;
    if (!splitOptionText(text, words, errorText))
        return false;
    // Starts from the defaults, not from what the caller passed in, so nothing of an earlier parse
    // survives a successful one.
    Settings parsed;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& name = words[i];
        // Decided at compile time because the members used inside belong to the output settings;
        // the input instantiation must not contain this code.
        if constexpr (std::is_same_v<Settings, OutputSettings>) {
            // -c:s:N names one subtitle stream by its place in the output.
            static constexpr std::string_view kPerStream = "-c:s:";
            // The name has to be longer than the prefix, so plain "-c:s" goes on to the table and
            // a bare "-c:s:" ends as unrecognized.
            if (name.size() > kPerStream.size() && name.compare(0, kPerStream.size(), kPerStream) == 0) {
                int ordinal = 0;
                if (!parseInt(name.substr(kPerStream.size()), 0, ordinal) || i + 1 >= words.size()
                    || words[i + 1].empty()) {
                    errorText = "Invalid value for option '" + name + "'";
                    return false;
                }
                // "-c:s:1 mov_text" stores "mov_text" under 1, and the increment steps over the
                // value.
                parsed.subtitleCodecOf[ordinal] = words[++i];
                continue;
            }
            static constexpr std::string_view kStreamTag = "-metadata:s:s:";
            if (name.size() > kStreamTag.size() && name.compare(0, kStreamTag.size(), kStreamTag) == 0) {
                int ordinal = 0;
                // A missing word becomes an empty tag, which has no equals sign and so fails in
                // the same test as a malformed one.
                const std::string tag = i + 1 < words.size() ? words[i + 1] : std::string();
                const std::size_t equals = tag.find('=');
                if (!parseInt(name.substr(kStreamTag.size()), 0, ordinal) || equals == std::string::npos
                    || equals == 0) {
                    errorText = "Invalid value for option '" + name + "'";
                    return false;
                }
                // Split at the first equals sign: "language=eng" gives the key "language" and the
                // value "eng". The value may contain further equals signs or be empty, but the key
                // may not be empty. Several tags for one stream collect under its ordinal.
                parsed.subtitleTagsOf[ordinal][tag.substr(0, equals)] = tag.substr(equals + 1);
                ++i;
                continue;
            }
        }
        const OptionRow<Settings>* row = nullptr;
        for (const auto& candidate : table) {
            if (candidate.name == name)
                row = &candidate;
        }
        if (!row) {
            errorText = "Unrecognized option '" + name + "'";
            return false;
        }
        std::string value;
        if (row->takesValue) {
            if (i + 1 >= words.size()) {
                errorText = "Missing argument for option '" + name + "'";
                return false;
            }
            // The next word is the value whatever it looks like: in "-ss -vn" the time is "-vn",
            // which then fails as a time instead of switching video off.
            value = words[++i];
        }
        if (!row->apply(parsed, value, sourceNorm)) {
            errorText = "Invalid value '" + value + "' for option '" + name + "'";
            return false;
        }
    }
    // Reached only when every word was accepted, so a failed parse leaves the caller's settings
    // untouched.
    settings = std::move(parsed);
    return true;
}

} // namespace

// A stream's own codec goes before the general one: with "-c:s copy -c:s:1 mov_text", ordinal 0
// gets "copy" and 1 gets "mov_text". The result refers into settings, which must outlive its use.
const std::string& subtitleCodecFor(const OutputSettings& settings, int ordinal)
{
    const auto own = settings.subtitleCodecOf.find(ordinal);
    return own != settings.subtitleCodecOf.end() ? own->second : settings.subtitleCodec;
}

bool parseInputOptions(const std::string& text, InputSettings& settings, std::string& errorText)
{
    // The norm merely fills the parameter; no input option reads it.
    return parseWith(kInputOptions, text, settings, errorText, DiscNorm::Pal);
}

// The norm reaches applyDiscTarget when "-target" is met. That call works on the settings gathered
// so far, so options written after "-target" can override what it sets.
bool parseOutputOptions(const std::string& text, OutputSettings& settings, std::string& errorText, DiscNorm sourceNorm)
{
    return parseWith(kOutputOptions, text, settings, errorText, sourceNorm);
}

} // namespace tessaly::engine::convert
