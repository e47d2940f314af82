/*
 * Answers the builder's lookups from fixed tables, so tests can run without the engine. A file
 * name is reduced to its extension in lower case, which selects a container row; the row then
 * gives the container, a default encoder or the engine's failure text. The encoder check uses a
 * second table of encoders with their kinds and a short list of containers that take only some of
 * them. The tables are constant, so an answer depends on the arguments alone.
 */
#include "FakeMediaLookup.h"

#include "tessaly/common/TextCase.h"

#include <array>
#include <string_view>

namespace tessaly {
namespace {

// A stream can be lacking in two ways, and each has its own failure text: the container takes no
// such stream, or it names a codec that nothing here encodes.
struct StreamDefault {
    std::string_view codec; // "none": the container has no such stream
    std::string_view encoder; // empty: no encoder for the codec
};

// The views point at string literals, which live as long as the program.
struct ContainerRow {
    std::string_view extension;
    std::string_view name;
    std::string_view longName;
    StreamDefault video;
    StreamDefault audio;
};

constexpr StreamDefault kNone { "none", "" };

// Extensions must be in lower case with their dot, because only the file's side is lowered before
// comparing. Keep the size equal to the number of rows: too small does not compile, while too
// large adds blank rows whose empty extension would match a file name without one.
constexpr std::array<ContainerRow, 29> kContainers { {
    { ".mp4", "mp4", "MP4 (MPEG-4 Part 14)", { "h264", "libx264" }, { "aac", "aac" } },
    { ".m4v", "ipod", "iPod H.264 MP4 (MPEG-4 Part 14)", { "h264", "libx264" }, { "aac", "aac" } },
    { ".mov", "mov", "QuickTime / MOV", { "h264", "libx264" }, { "aac", "aac" } },
    { ".mkv", "matroska", "Matroska", { "h264", "libx264" }, { "vorbis", "libvorbis" } },
    { ".avi", "avi", "AVI (Audio Video Interleaved)", { "mpeg4", "mpeg4" }, { "mp3", "libmp3lame" } },
    { ".flv", "flv", "FLV (Flash Video)", { "flv1", "flv" }, { "mp3", "libmp3lame" } },
    { ".swf", "swf", "SWF (ShockWave Flash)", { "flv1", "flv" }, { "mp3", "libmp3lame" } },
    { ".mpg", "mpeg", "MPEG-1 Systems / MPEG program stream", { "mpeg1video", "mpeg1video" }, { "mp2", "mp2" } },
    { ".vob", "svcd", "MPEG-2 PS (SVCD)", { "mpeg2video", "mpeg2video" }, { "mp2", "mp2" } },
    { ".dvd", "dvd", "MPEG-2 PS (DVD VOB)", { "mpeg2video", "mpeg2video" }, { "mp2", "mp2" } },
    { ".wmv", "asf", "ASF (Advanced / Active Streaming Format)", { "msmpeg4v3", "msmpeg4" }, { "wmav2", "wmav2" } },
    { ".wma", "asf", "ASF (Advanced / Active Streaming Format)", { "msmpeg4v3", "msmpeg4" }, { "wmav2", "wmav2" } },
    { ".asf", "asf", "ASF (Advanced / Active Streaming Format)", { "msmpeg4v3", "msmpeg4" }, { "wmav2", "wmav2" } },
    { ".webm", "webm", "WebM", { "vp9", "libvpx-vp9" }, { "opus", "libopus" } },
    { ".ogg", "ogg", "Ogg", { "theora", "libtheora" }, { "vorbis", "libvorbis" } },
    { ".3gp", "3gp", "3GP (3GPP file format)", { "h263", "h263" }, { "amr_nb", "" } },
    { ".3g2", "3g2", "3GP2 (3GPP2 file format)", { "h263", "h263" }, { "amr_nb", "" } },
    { ".dv", "dv", "DV (Digital Video)", { "dvvideo", "dvvideo" }, { "pcm_s16le", "pcm_s16le" } },
    { ".rm", "rm", "RealMedia", { "rv10", "rv10" }, { "ac3", "ac3" } },
    { ".psp", "psp", "PSP MP4 (MPEG-4 Part 14)", { "h264", "libx264" }, { "aac", "aac" } },
    { ".mp3", "mp3", "MP3 (MPEG audio layer 3)", { "png", "png" }, { "mp3", "libmp3lame" } },
    { ".wav", "wav", "WAV / WAVE (Waveform Audio)", kNone, { "pcm_s16le", "pcm_s16le" } },
    { ".aac", "adts", "ADTS AAC (Advanced Audio Coding)", kNone, { "aac", "aac" } },
    { ".ac3", "ac3", "raw AC-3", kNone, { "ac3", "ac3" } },
    { ".mp2", "mp2", "MP2 (MPEG audio layer 2)", kNone, { "mp2", "mp2" } },
    { ".flac", "flac", "raw FLAC", { "png", "png" }, { "flac", "flac" } },
    { ".h264", "h264", "raw H.264 video", { "h264", "libx264" }, kNone },
    { ".m4a", "ipod", "iPod H.264 MP4 (MPEG-4 Part 14)", { "h264", "libx264" }, { "aac", "aac" } },
    { ".amr", "amr", "3GPP AMR", kNone, { "amr_nb", "" } },
} };

} // namespace

// For ".mkv" this gives matroska as the container, libx264 for video and libvorbis for audio.
EncoderLookup FakeMediaLookup::LookupDefaultEncoder(const std::string& fileName, MediaKind kind) const
{
    // The lowered key is only for the search; the failure texts keep the case of the file name, so
    // ".XYZ" is reported as "XYZ". An empty extension has no dot to cut off, and substr(1) on an
    // empty string would throw.
    const std::string key = AsciiLower(FileExtension(fileName));
    // The texts name the extension without its dot, as the engine does.
    const std::string ext = FileExtension(fileName).substr(key.empty() ? 0 : 1);
    EncoderLookup result;
    const ContainerRow* row = nullptr;
    // The scan runs to the end, so with two equal extensions the later row would win.
    for (const auto& candidate : kContainers) {
        if (candidate.extension == key)
            row = &candidate;
    }
    if (!row) {
        result.FailureText = "Unable to find a suitable output format for " + ext;
        return result;
    }
    // Answered before the streams are looked at, so a container is found even if it lacks an
    // encoder, as ".amr" does.
    if (kind == MediaKind::Container) {
        result.Found = true;
        result.Name = row->name;
        result.LongName = row->longName;
        return result;
    }
    // Container has returned above, which leaves only video and audio to tell apart.
    const char* kindName = kind == MediaKind::Video ? "video" : "audio";
    const StreamDefault& stream = kind == MediaKind::Video ? row->video : row->audio;
    // Tested before the encoder, which is empty for such a stream as well: ".wav" must say "No
    // video stream for wav", while audio for ".3gp" has a codec and gets the text below.
    if (stream.codec == "none") {
        result.FailureText = std::string("No ") + kindName + " stream for " + ext;
    } else if (stream.encoder.empty()) {
        result.FailureText = std::string("Unable to find ") + kindName + " codec(encoder) for " + ext;
    } else {
        result.Found = true;
        result.Name = stream.encoder;
        // The table keeps no long names for encoders, so the short one is repeated.
        result.LongName = stream.encoder;
    }
    return result;
}

namespace {

struct EncoderRow {
    std::string_view name;
    MediaKind kind;
};

// Encoder names, not codec names: "libx264" is listed and "h264" is not, so the latter counts as
// missing. png is a video encoder because .mp3 and .flac have it as their default picture. The
// size must match the rows here too.
constexpr std::array<EncoderRow, 33> kEncoders { {
    { "libx264", MediaKind::Video },
    { "libx265", MediaKind::Video },
    { "libvpx", MediaKind::Video },
    { "libvpx-vp9", MediaKind::Video },
    { "libsvtav1", MediaKind::Video },
    { "libaom-av1", MediaKind::Video },
    { "libtheora", MediaKind::Video },
    { "libxvid", MediaKind::Video },
    { "mpeg4", MediaKind::Video },
    { "mpeg1video", MediaKind::Video },
    { "mpeg2video", MediaKind::Video },
    { "msmpeg4", MediaKind::Video },
    { "wmv1", MediaKind::Video },
    { "wmv2", MediaKind::Video },
    { "flv", MediaKind::Video },
    { "h263", MediaKind::Video },
    { "mjpeg", MediaKind::Video },
    { "dvvideo", MediaKind::Video },
    { "rv10", MediaKind::Video },
    { "rv20", MediaKind::Video },
    { "aac", MediaKind::Audio },
    { "ac3", MediaKind::Audio },
    { "mp2", MediaKind::Audio },
    { "libmp3lame", MediaKind::Audio },
    { "libvorbis", MediaKind::Audio },
    { "libopus", MediaKind::Audio },
    { "flac", MediaKind::Audio },
    { "alac", MediaKind::Audio },
    { "wmav2", MediaKind::Audio },
    { "pcm_s16le", MediaKind::Audio },
    { "pcm_s24le", MediaKind::Audio },
    { "pcm_s16be", MediaKind::Audio },
    { "png", MediaKind::Video },
} };

// The containers that hold only a few codecs, and those codecs' encoders.
struct NarrowContainer {
    std::string_view extension;
    // Starts and ends with a blank as well, so that the first and the last name can be found like
    // the others.
    std::string_view encoders; // blank-separated
};

constexpr std::array<NarrowContainer, 2> kNarrowContainers { {
    { ".webm", " libvpx libvpx-vp9 libsvtav1 libaom-av1 libvorbis libopus " },
    { ".ogg", " libtheora libvorbis libopus flac " },
} };

} // namespace

// The refusals have an order: an unknown encoder first, then the wrong kind, then the container.
// So libx264 asked for as audio gives OtherKind whatever the file is.
EncoderFit FakeMediaLookup::CheckEncoder(
    const std::string& fileName, const std::string& encoderName, MediaKind kind) const
{
    const EncoderRow* encoder = nullptr;
    for (const auto& row : kEncoders) {
        if (row.name == encoderName)
            encoder = &row;
    }
    if (!encoder)
        return EncoderFit::Missing;
    if (encoder->kind != kind)
        return EncoderFit::OtherKind;
    const std::string ext = AsciiLower(FileExtension(fileName));
    // A container not listed as narrow takes every known encoder of the right kind, even if its
    // extension has no row in kContainers; "a.svcd" with mpeg2video fits this way.
    for (const auto& narrow : kNarrowContainers) {
        // The blanks around the name make it match whole entries only; without them "libvpx" would
        // also be found inside "libvpx-vp9".
        if (narrow.extension == ext && narrow.encoders.find(" " + encoderName + " ") == std::string_view::npos)
            return EncoderFit::ContainerCannotHold;
    }
    return EncoderFit::Fits;
}

} // namespace tessaly
