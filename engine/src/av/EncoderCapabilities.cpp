/*
 * Tells callers which pixel formats, sample formats, sample rates, channel layouts and frame rates
 * an encoder declares. One of two sets of accessors with the same signatures is compiled, so
 * callers do not depend on the libavcodec version. The newer set goes through supportedConfig, the
 * older one reads the fields of AVCodec. Neither copies a list.
 */
#include "EncoderCapabilities.h"

namespace tessaly::engine::av {

// libavcodec 61.13 replaced the lists on AVCodec by
// avcodec_get_supported_config, which hands out the same lists.
#if LIBAVCODEC_VERSION_INT >= AV_VERSION_INT(61, 13, 100)
namespace {

// Item must be the element type that belongs to config: the library hands the list back as an
// untyped pointer, so a mismatched pair would compile and misread the list.
template <typename Item> const Item* supportedConfig(const AVCodec& encoder, AVCodecConfig config)
{
    const void* list = nullptr;
    // An error gives the same nullptr as an encoder without restrictions, so callers cannot tell
    // the two apart.
    if (avcodec_get_supported_config(nullptr, &encoder, config, 0, &list, nullptr) < 0)
        return nullptr;
    return static_cast<const Item*>(list);
}

} // namespace

const AVPixelFormat* supportedPixelFormats(const AVCodec& encoder)
{
    return supportedConfig<AVPixelFormat>(encoder, AV_CODEC_CONFIG_PIX_FORMAT);
}

const AVSampleFormat* supportedSampleFormats(const AVCodec& encoder)
{
    return supportedConfig<AVSampleFormat>(encoder, AV_CODEC_CONFIG_SAMPLE_FORMAT);
}

const int* supportedSampleRates(const AVCodec& encoder)
{
    return supportedConfig<int>(encoder, AV_CODEC_CONFIG_SAMPLE_RATE);
}

const AVChannelLayout* supportedChannelLayouts(const AVCodec& encoder)
{
    return supportedConfig<AVChannelLayout>(encoder, AV_CODEC_CONFIG_CHANNEL_LAYOUT);
}

const AVRational* supportedFrameRates(const AVCodec& encoder)
{
    return supportedConfig<AVRational>(encoder, AV_CODEC_CONFIG_FRAME_RATE);
}
#else
const AVPixelFormat* supportedPixelFormats(const AVCodec& encoder)
{
    return encoder.pix_fmts;
}

const AVSampleFormat* supportedSampleFormats(const AVCodec& encoder)
{
    return encoder.sample_fmts;
}

const int* supportedSampleRates(const AVCodec& encoder)
{
    return encoder.supported_samplerates;
}

const AVChannelLayout* supportedChannelLayouts(const AVCodec& encoder)
{
    return encoder.ch_layouts;
}

const AVRational* supportedFrameRates(const AVCodec& encoder)
{
    return encoder.supported_framerates;
}
#endif

} // namespace tessaly::engine::av
