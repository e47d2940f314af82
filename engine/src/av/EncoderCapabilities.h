#pragma once
// What an encoder declares it takes: pixel formats, sample formats, sample
// rates, channel layouts and frame rates. Each list ends as FFmpeg ends it
// (AV_PIX_FMT_NONE, AV_SAMPLE_FMT_NONE, 0, a layout of no channels, 0/0);
// nullptr means the encoder takes any. The lists belong to the encoder.

#include "av/AvPointers.h"

namespace tessaly::engine::av {

const AVPixelFormat* supportedPixelFormats(const AVCodec& encoder);
const AVSampleFormat* supportedSampleFormats(const AVCodec& encoder);
const int* supportedSampleRates(const AVCodec& encoder);
const AVChannelLayout* supportedChannelLayouts(const AVCodec& encoder);
const AVRational* supportedFrameRates(const AVCodec& encoder);

} // namespace tessaly::engine::av
