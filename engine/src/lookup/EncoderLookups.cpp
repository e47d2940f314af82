#include "EncoderLookups.h"

#include "tessaly/common/UsableProcessors.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace tessaly::engine {

namespace {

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

bool hasEncoder(const std::string& encoderName)
{
    return avcodec_find_encoder_by_name(encoderName.c_str()) != nullptr;
}

std::string chooseAacEncoder()
{
    return hasEncoder("libfaac") ? "libfaac" : "aac";
}

int processorCount()
{
    return UsableProcessorCount();
}

} // namespace tessaly::engine
