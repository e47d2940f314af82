#pragma once
// Conversion between decoded frames and the program's 24-bit bottom-up
// bitmap. One instance per stream: the scaling context is cached and only
// rebuilt when sizes or pixel formats change.

#include "av/AvPointers.h"
#include "tessaly/engine/Bitmap24.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly::engine::av {

class FrameBitmapConverter {
public:
    // Resizes the bitmap to the frame's picture size and fills it. When the
    // frame cannot be converted the bitmap is left black and false returned.
    bool toBitmap(const AVFrame& frame, Bitmap24& bitmap, std::string& errorText);

    // Writes the bitmap into a frame whose format, width and height are set
    // and whose buffers are allocated and writable; scales when the sizes
    // differ.
    bool fromBitmap(const Bitmap24& bitmap, AVFrame& frame, std::string& errorText);

private:
    SwsContext* scaler(
        int srcWidth, int srcHeight, AVPixelFormat srcFormat, int dstWidth, int dstHeight, AVPixelFormat dstFormat);

    SwsContextPtr sws_;
    // Top-down staging rows: the bitmap stores its rows bottom-up.
    std::vector<std::uint8_t> staging_;
};

} // namespace tessaly::engine::av
