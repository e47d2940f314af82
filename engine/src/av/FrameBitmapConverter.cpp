/*
 * Converts pictures between FFmpeg frames and 24-bit bitmaps with libswscale. Both directions use
 * the same staging buffer: toBitmap scales into it and then copies the rows to the bitmap, while
 * fromBitmap copies the rows in and then scales into the frame. They also share the one cached
 * scaling context, so two threads must not use the same object at once.
 */
#include "FrameBitmapConverter.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

#include <algorithm>
#include <cstring>

namespace tessaly::engine::av {

namespace {

// The vectorised colour converters work in blocks of pixels and skip the
// last ones when the destination rows leave no room for a whole block, so
// the staging rows get generous padding.
int stagingStride(int width)
{
    // A width of 100 gives 132 * 3 = 396, rounded up to 448 bytes, of which 300 hold pixels.
    return FFALIGN((width + 32) * 3, 64);
}

} // namespace

SwsContext* FrameBitmapConverter::scaler(
    int srcWidth, int srcHeight, AVPixelFormat srcFormat, int dstWidth, int dstHeight, AVPixelFormat dstFormat)
{
    // sws_getCachedContext frees the old context itself when it cannot be
    // reused, so ownership passes through it.
    sws_.reset(sws_getCachedContext(sws_.release(), srcWidth, srcHeight, srcFormat, dstWidth, dstHeight, dstFormat,
        SWS_BICUBIC, nullptr, nullptr, nullptr));
    // The context stays owned by sws_ and is good until the next call. After a failure sws_ is
    // empty and the next call starts afresh.
    return sws_.get();
}

bool FrameBitmapConverter::toBitmap(const AVFrame& frame, Bitmap24& bitmap, std::string& errorText)
{
    // Every row is written below; a bitmap of the right size is kept
    // rather than blackened first, frame after frame.
    if (bitmap.width() != frame.width || bitmap.height() != frame.height || frame.width <= 0 || frame.height <= 0)
        bitmap.resize(frame.width, frame.height);
    if (bitmap.empty() || frame.format < 0) {
        errorText = "picture has no size or pixel format";
        return false;
    }
    SwsContext* context = scaler(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), frame.width,
        frame.height, AV_PIX_FMT_BGR24);
    if (!context) {
        const char* name = av_get_pix_fmt_name(static_cast<AVPixelFormat>(frame.format));
        errorText = std::string("cannot convert pixel format ") + (name ? name : "unknown");
        // A bitmap of the right size was not cleared above and may still hold the previous
        // picture, which must not pass for this one.
        std::fill_n(bitmap.data(), bitmap.byteSize(), std::uint8_t { 0 });
        return false;
    }
    const int stride = stagingStride(frame.width);
    staging_.resize(static_cast<std::size_t>(stride) * static_cast<std::size_t>(frame.height));
    std::uint8_t* destination[4] = { staging_.data(), nullptr, nullptr, nullptr };
    const int destinationStride[4] = { stride, 0, 0, 0 };
    const int rows = sws_scale(context, frame.data, frame.linesize, 0, frame.height, destination, destinationStride);
    // Source and target have the same height here, so any other count, a negative error code
    // included, means an incomplete picture.
    if (rows != frame.height) {
        errorText = "picture conversion failed";
        std::fill_n(bitmap.data(), bitmap.byteSize(), std::uint8_t { 0 });
        return false;
    }
    // Just the pixel bytes are copied; the padding at the end of each staging row stays behind.
    const std::size_t rowBytes = static_cast<std::size_t>(frame.width) * 3;
    for (int y = 0; y < frame.height; ++y)
        std::memcpy(bitmap.pictureRow(y), staging_.data() + static_cast<std::size_t>(y) * stride, rowBytes);
    return true;
}

bool FrameBitmapConverter::fromBitmap(const Bitmap24& bitmap, AVFrame& frame, std::string& errorText)
{
    if (bitmap.empty() || frame.width <= 0 || frame.height <= 0 || frame.format < 0 || !frame.data[0]) {
        errorText = "bitmap or frame has no picture";
        return false;
    }
    SwsContext* context = scaler(bitmap.width(), bitmap.height(), AV_PIX_FMT_BGR24, frame.width, frame.height,
        static_cast<AVPixelFormat>(frame.format));
    if (!context) {
        errorText = "cannot convert the bitmap to the frame's pixel format";
        return false;
    }
    const int stride = stagingStride(bitmap.width());
    staging_.resize(static_cast<std::size_t>(stride) * static_cast<std::size_t>(bitmap.height()));
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.width()) * 3;
    for (int y = 0; y < bitmap.height(); ++y)
        std::memcpy(staging_.data() + static_cast<std::size_t>(y) * stride, bitmap.pictureRow(y), rowBytes);
    const std::uint8_t* source[4] = { staging_.data(), nullptr, nullptr, nullptr };
    // BGR24 keeps all three colours in one plane, so the other plane entries stay empty.
    const int sourceStride[4] = { stride, 0, 0, 0 };
    const int rows = sws_scale(context, source, sourceStride, 0, bitmap.height(), frame.data, frame.linesize);
    // The slice passed in counts bitmap rows, the result counts frame rows: a 480-row bitmap
    // scaled into a 720-row frame has to give 720.
    if (rows != frame.height) {
        errorText = "bitmap conversion failed";
        return false;
    }
    return true;
}

} // namespace tessaly::engine::av
