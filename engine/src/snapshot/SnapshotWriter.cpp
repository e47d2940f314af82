/*
 * Turns a bitmap into one encoded picture in memory and then puts those bytes on disk. The
 * extension selects a row of a constant table, which supplies the encoder, its pixel format and at
 * most one private option. The encoder is opened for this single picture, the bitmap is converted
 * into a frame of that pixel format, and the resulting packet is the content of the file. Disk is
 * touched last, so a failure in any earlier step leaves the target alone. Each step reports
 * through errorText and ends the chain.
 */
#include "snapshot/SnapshotWriter.h"

#include "av/AvPointers.h"
#include "av/FrameBitmapConverter.h"
#include "tessaly/common/SafeFileWrite.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace tessaly::engine::snapshot {
namespace {

// The views point at string literals in the constant table below, so they stay valid for the whole
// run.
struct ImageFormat {
    std::string_view extension;
    AVCodecID codec;
    AVPixelFormat pixelFormat;
    // An encoder private option as "name=value"; empty when none.
    std::string_view option;
};

// JPEG keeps full chroma at the lowest quantiser, the best the encoder
// gives. GIF takes the fixed 3-3-2 palette, which the scaler dithers into.
constexpr ImageFormat kFormats[] = {
    { ".jpg", AV_CODEC_ID_MJPEG, AV_PIX_FMT_YUVJ444P, {} },
    { ".jpeg", AV_CODEC_ID_MJPEG, AV_PIX_FMT_YUVJ444P, {} },
    { ".bmp", AV_CODEC_ID_BMP, AV_PIX_FMT_BGR24, {} },
    { ".tga", AV_CODEC_ID_TARGA, AV_PIX_FMT_BGR24, {} },
    { ".tif", AV_CODEC_ID_TIFF, AV_PIX_FMT_RGB24, "compression_algo=lzw" },
    { ".tiff", AV_CODEC_ID_TIFF, AV_PIX_FMT_RGB24, "compression_algo=lzw" },
    { ".gif", AV_CODEC_ID_GIF, AV_PIX_FMT_BGR8, {} },
    { ".png", AV_CODEC_ID_PNG, AV_PIX_FMT_RGB24, "pred=paeth" },
};
constexpr int kPngCompressionLevel = 9;
constexpr int kBestJpegQuantiser = 1;

// Compares in lower case, so ".JPG" finds the ".jpg" row. The lambda takes unsigned char because
// tolower is undefined for negative values. The result points into the constant table and needs no
// freeing; it is null for an unknown or missing extension.
const ImageFormat* formatFor(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const ImageFormat& format : kFormats) {
        if (format.extension == extension)
            return &format;
    }
    return nullptr;
}

// Sets the option on the encoder's private data, which exists once the context has been allocated
// for a codec. It has to happen before avcodec_open2, when the encoder reads its options. An empty
// pair is a success with nothing to do.
bool setOption(AVCodecContext& context, std::string_view pair, std::string& errorText)
{
    if (pair.empty())
        return true;
    const auto equals = pair.find('=');
    const std::string name(pair.substr(0, equals));
    const std::string value(pair.substr(equals + 1));
    if (const int result = av_opt_set(context.priv_data, name.c_str(), value.c_str(), 0); result < 0) {
        errorText = "Encoder option " + name + ": " + av::errorText(result);
        return false;
    }
    return true;
}

// Returns an opened encoder, or null with errorText set. The smart pointer frees the half-prepared
// context on the early returns.
av::CodecContextPtr openEncoder(const ImageFormat& format, int width, int height, std::string& errorText)
{
    const AVCodec* codec = avcodec_find_encoder(format.codec);
    if (!codec) {
        errorText = std::string("No encoder for ") + std::string(format.extension) + " pictures";
        return nullptr;
    }
    av::CodecContextPtr context(avcodec_alloc_context3(codec));
    if (!context) {
        errorText = av::errorText(AVERROR(ENOMEM));
        return nullptr;
    }
    context->width = width;
    context->height = height;
    context->pix_fmt = format.pixelFormat;
    // Encoders need a valid time base to open. Its value does not matter for a single picture.
    context->time_base = AVRational { 1, 25 };
    if (format.codec == AV_CODEC_ID_MJPEG) {
        // The flag asks for a fixed quantiser, which global_quality gives in lambda units, hence
        // the factor. The bounds are set as well because the default qmin of 2 would keep the
        // quantiser above 1.
        context->flags |= AV_CODEC_FLAG_QSCALE;
        context->global_quality = FF_QP2LAMBDA * kBestJpegQuantiser;
        context->qmin = context->qmax = kBestJpegQuantiser;
    }
    if (format.codec == AV_CODEC_ID_PNG)
        context->compression_level = kPngCompressionLevel;
    if (!setOption(*context, format.option, errorText))
        return nullptr;
    if (const int result = avcodec_open2(context.get(), codec, nullptr); result < 0) {
        errorText = std::string("Cannot open the ") + codec->name + " encoder: " + av::errorText(result);
        return nullptr;
    }
    return context;
}

// On success packet holds the encoded picture. On failure it may be null or blank, so callers must
// look at the result first.
bool encode(const Bitmap24& picture, const ImageFormat& format, av::PacketPtr& packet, std::string& errorText)
{
    av::CodecContextPtr encoder = openEncoder(format, picture.width(), picture.height(), errorText);
    if (!encoder)
        return false;
    av::FramePtr frame = av::makeFrame();
    packet = av::makePacket();
    if (!frame || !packet) {
        errorText = av::errorText(AVERROR(ENOMEM));
        return false;
    }
    // av_frame_get_buffer works out the plane sizes from format, width and height, so these are
    // set before it. The converter then has memory to write into.
    frame->format = format.pixelFormat;
    frame->width = picture.width();
    frame->height = picture.height();
    frame->pts = 0;
    if (const int result = av_frame_get_buffer(frame.get(), 0); result < 0) {
        errorText = av::errorText(result);
        return false;
    }
    av::FrameBitmapConverter converter;
    if (!converter.fromBitmap(picture, *frame, errorText))
        return false;
    // The null frame tells the encoder that no more input follows, so one that holds pictures back
    // has to release this one. The first failing call skips the rest, and its code ends up in the
    // message.
    int result = avcodec_send_frame(encoder.get(), frame.get());
    if (result >= 0)
        result = avcodec_send_frame(encoder.get(), nullptr);
    if (result >= 0)
        result = avcodec_receive_packet(encoder.get(), packet.get());
    if (result < 0) {
        errorText = std::string("Cannot encode the picture: ") + av::errorText(result);
        return false;
    }
    return true;
}

// The picture goes to a new file beside the target first (created, never
// opened through a link planted under a name), renamed onto the target, so
// a write that fails part-way never leaves a cut file under the target's
// name and the rename replaces a link of that name rather than its target.
bool writeFile(const std::filesystem::path& target, const AVPacket& packet, std::string& errorText)
{
    std::string cause;
    // The length is passed explicitly because picture data contains zero bytes, at which a plain C
    // string would end.
    if (ReplaceFileContent(target,
            std::string(reinterpret_cast<const char*>(packet.data), static_cast<std::size_t>(packet.size)), cause,
            0666))
        return true;
    errorText = "Cannot write " + target.string() + ": the folder is missing, not writable or full";
    return false;
}

} // namespace

// The format is checked before the picture, so an empty picture with an unknown extension is
// reported as an unknown format.
bool saveSnapshot(const Bitmap24& picture, const std::string& path, std::string& errorText)
{
    const std::filesystem::path target(path);
    const ImageFormat* format = formatFor(target);
    if (!format) {
        errorText = "Unknown picture format \"" + target.extension().string()
            + "\" (use .jpg, .bmp, .tga, .tif, .gif or .png)";
        return false;
    }
    if (picture.empty()) {
        errorText = "No picture to save";
        return false;
    }
    av::PacketPtr packet;
    // The short circuit keeps writeFile from dereferencing a packet that encode did not fill.
    return encode(picture, *format, packet, errorText) && writeFile(target, *packet, errorText);
}

} // namespace tessaly::engine::snapshot
