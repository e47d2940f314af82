#pragma once
// The picture size a raw stream's own header announces, read without a
// decoder. The decoders refuse a size beyond the engine's cap before they
// report it, so this is how the refusal can name the size.

#include "av/AvPointers.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tessaly::engine::av {

struct PictureSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// Reads the size from the start of a PNG, a BMP or an H.264 elementary
// stream (its first sequence parameter set); empty for other codecs and for
// headers it cannot read.
std::optional<PictureSize> headerPictureSize(AVCodecID codec, const std::uint8_t* data, std::size_t size);

// The size the stream's own parameter sets announce, from its codec
// parameters: for H.264 the first sequence parameter set of its extradata,
// in the MP4 form (avcC) or as a raw stream's start. A container's header
// may give a small size while the stream's own says far larger; the
// decoder goes by the stream's.
std::optional<PictureSize> extradataPictureSize(const AVCodecParameters& parameters);

// The size in a YUV4MPEG2 stream header ("YUV4MPEG2 W720 H576 ..."); its
// demuxer fails on a size it cannot hold before any stream exists.
std::optional<PictureSize> y4mPictureSize(const std::uint8_t* data, std::size_t size);

} // namespace tessaly::engine::av
