/*
 * Answers questions about containers and encoders from the FFmpeg libraries' own tables, opening
 * no media file. The file name alone picks the container, which in turn gives the default codec
 * and then an encoder for it. checkEncoder() goes the other way, testing a named encoder against
 * the container. What is found therefore depends on how the libraries were built.
 */
#include "EncoderLookups.h"

#include "tessaly/common/UsableProcessors.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <array>
#include <cstring>
namespace tessaly::engine {

namespace {

// Text after the last dot, used only in failure texts: "clip.tar.gz" gives "gz", a name without a
// dot gives an empty string.
std::string extensionOf(const std::string& fileName)
{
    const auto dot = fileName.rfind('.');
    return dot == std::string::npos ? std::string() : fileName.substr(dot + 1);
}

} // namespace

DefaultEncoderLookup lookupDefaultEncoder(const std::string& fileName, EncoderKind kind)
{
    DefaultEncoderLookup result;
    const std::string extension = extensionOf(fileName);
    const AVOutputFormat* format = av_guess_format(nullptr, fileName.c_str(), nullptr);
    if (!format) {
        result.failureText = "Unable to find a suitable output format for " + extension;
        return result;
    }
    if (kind == EncoderKind::Container) {
        result.success = true;
        result.name = format->name;
        // long_name may be null, and a std::string must not be made from a null pointer.
        result.longName = format->long_name ? format->long_name : "";
        return result;
    }
    const bool video = kind == EncoderKind::Video;
    const char* mediaName = video ? "video" : "audio";
    const AVCodecID codec
        = av_guess_codec(format, nullptr, fileName.c_str(), nullptr, video ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO);
    if (codec == AV_CODEC_ID_NONE) {
        result.failureText = std::string("No ") + mediaName + " stream for " + extension;
        return result;
    }
    // A codec can be known to the container and still have no encoder in this build, so this
    // failure has a text of its own.
    const AVCodec* encoder = avcodec_find_encoder(codec);
    if (!encoder) {
        result.failureText = std::string("Unable to find ") + mediaName + " codec(encoder) for " + extension;
        return result;
    }
    result.success = true;
    result.name = encoder->name;
    result.longName = encoder->long_name ? encoder->long_name : "";
    return result;
}

// Matches the encoder's own name, not the codec's: "libx264" is an encoder, "h264" the codec it
// writes.
bool hasEncoder(const std::string& encoderName)
{
    return avcodec_find_encoder_by_name(encoderName.c_str()) != nullptr;
}

// Checks run from the encoder to the container, and the first that fails decides the result.
EncoderFit checkEncoder(const std::string& fileName, const std::string& encoderName, EncoderKind kind)
{
    const AVCodec* encoder = avcodec_find_encoder_by_name(encoderName.c_str());
    if (!encoder || !av_codec_is_encoder(encoder))
        return EncoderFit::Missing;
    const AVMediaType wanted = kind == EncoderKind::Video ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
    // For Container the media type does not matter, so the value in wanted is not looked at.
    if (kind != EncoderKind::Container && encoder->type != wanted)
        return EncoderFit::OtherKind;
    const AVOutputFormat* format = av_guess_format(nullptr, fileName.c_str(), nullptr);
    // With no container recognised from the name there is nothing to hold against the encoder, so
    // it passes.
    if (!format)
        return EncoderFit::Fits;
    // The Ogg muxer keeps no list to answer from, and refuses any codec but
    // these only once it writes.
    if (std::strcmp(format->name, "ogg") == 0) {
        constexpr std::array kOggCodecs { AV_CODEC_ID_THEORA, AV_CODEC_ID_VORBIS, AV_CODEC_ID_OPUS, AV_CODEC_ID_FLAC,
            AV_CODEC_ID_SPEEX, AV_CODEC_ID_VP8 };
        return std::find(kOggCodecs.begin(), kOggCodecs.end(), encoder->id) != kOggCodecs.end()
            ? EncoderFit::Fits
            : EncoderFit::ContainerCannotHold;
    }
    // Negative: another muxer without a list; the writing itself then has
    // the last word.
    return avformat_query_codec(format, encoder->id, FF_COMPLIANCE_NORMAL) == 0 ? EncoderFit::ContainerCannotHold
                                                                                : EncoderFit::Fits;
}

std::string chooseAacEncoder()
{
    return hasEncoder("libfaac") ? "libfaac" : "aac";
}

// The count is fixed at the first call for the life of the process; a later change of affinity or
// quota is not seen. Initialising a local static is thread-safe, so tasks may call this at the
// same time.
int processorCount()
{
    // Read from the system's files once: every task's options ask for it.
    static const int count = UsableProcessorCount();
    return count;
}

} // namespace tessaly::engine
