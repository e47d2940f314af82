#pragma once
// What an input or output option text asks for, in the meaning the ffmpeg
// program gives those options. Parsing checks names and values; whether an
// encoder or format exists is found out when the task runs.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::engine::convert {

struct Rational {
    int num = 0;
    int den = 1;
    bool operator==(const Rational&) const = default;
};

// One -map: the streams of one kind of an input, all of them or the n-th;
// a trailing "?" lets it match nothing.
enum class MappedKind { Video, Audio, Subtitle };

struct StreamMap {
    // 0 the source; further inputs of a task that is not joined are side
    // inputs (a subtitle file) whose streams only a map takes.
    int input = 0;
    MappedKind kind = MappedKind::Audio;
    int ordinal = -1; // -1: every stream of the kind
    bool optional = false;
    bool operator==(const StreamMap&) const = default;
};

struct InputSettings {
    std::optional<std::int64_t> startUs;
    bool noVideo = false;
    bool noAudio = false;
    std::string format;
    // -noautorotate: pictures as stored, whatever the display matrix says.
    bool noAutorotate = false;
    // -sub_charenc: the text encoding of the input's subtitles.
    std::string subtitleEncoding;
};

// How pictures are timed onto the output (-fps_mode): Auto lets the
// container decide, as the ffmpeg program does.
enum class FpsMode { Auto, Passthrough, Cfr, Vfr };

struct OutputSettings {
    // Empty: the container's default encoder; "copy": stream copy.
    std::string videoCodec;
    std::string audioCodec;
    std::optional<std::int64_t> videoBitRate;
    std::optional<std::int64_t> audioBitRate;
    std::optional<Rational> frameRate;
    FpsMode fpsMode = FpsMode::Auto;
    int channels = 0;
    int sampleRate = 0;
    std::string videoFilter;
    std::optional<Rational> aspect;
    bool noVideo = false;
    bool noAudio = false;
    std::optional<std::int64_t> durationUs;
    std::optional<std::int64_t> startUs;
    // 0: automatic; unset: the encoder's default.
    std::optional<int> threads;
    std::string format;
    // Standard compliance the encoders may bend (-astrict, -vstrict):
    // -2 experimental … 2 very strict.
    std::optional<int> audioStrict;
    std::optional<int> videoStrict;
    // -s: the picture is scaled to this size after the user's filters.
    int width = 0;
    int height = 0;
    std::string pixelFormat;
    // -vol: 256 leaves the sound as it is.
    int volume = 256;
    // -qscale: fixed quality instead of a bit rate.
    std::optional<double> qscale;
    // -tag:v: the video stream's FourCC.
    std::string videoTag;
    bool noSubtitles = false;
    // "copy", or a text subtitle encoder (mov_text, srt, ass, webvtt).
    std::string subtitleCodec;
    // -c:s:N: the codec of the n-th output subtitle stream, before -c:s.
    std::map<int, std::string> subtitleCodecOf;
    // -metadata:s:s:N key=value: tags of the n-th output subtitle stream
    // (the language of a subtitle file).
    std::map<int, std::map<std::string, std::string>> subtitleTagsOf;
    // -map in order; empty: one stream of each kind, as the ffmpeg program
    // picks them.
    std::vector<StreamMap> streamMaps;
    // -af: the user's audio filters, after the cut and the volume.
    std::string audioFilter;
    // -map_chapters -1; -map_metadata -1 (no container, stream or chapter
    // tags; the streams' flags stay).
    bool noChapters = false;
    bool noTags = false;
    // -pass 1 or 2: the pass of a two-pass video encode; 0 one pass.
    int pass = 0;
    // -passlogfile: the passes keep their statistics in
    // "<prefix>-<stream>.log" (see PassLog).
    std::string passLogPrefix;
    // Encoder and container options the disc targets set.
    std::map<std::string, std::string> videoOptions;
    std::map<std::string, std::string> formatOptions;
};

// The television norm of a disc target: from its prefix, or else from the
// source's frame rate.
enum class DiscNorm { Pal, Ntsc, Film };

// False with errorText naming the offending option.
bool parseInputOptions(const std::string& text, InputSettings& settings, std::string& errorText);
// sourceNorm stands for the norm of a -target without one of its own.
// The codec of the n-th mapped subtitle stream.
const std::string& subtitleCodecFor(const OutputSettings& settings, int ordinal);
bool parseOutputOptions(
    const std::string& text, OutputSettings& settings, std::string& errorText, DiscNorm sourceNorm = DiscNorm::Pal);

} // namespace tessaly::engine::convert
