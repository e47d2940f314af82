#include "PictureFit.h"

#include "av/DisplayRotation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tessaly::engine::player {

PictureSize fitPicture(
    int frameWidth, int frameHeight, AVRational sampleAspect, int boxWidth, int boxHeight, int turnDegrees)
{
    if (frameWidth <= 0 || frameHeight <= 0)
        return {};
    // A pixel shape beyond 4:1 either way is a broken header, not a picture.
    double aspect = sampleAspect.num > 0 && sampleAspect.den > 0 ? av_q2d(sampleAspect) : 1.0;
    if (aspect > 4.0 || aspect < 0.25)
        aspect = 1.0;
    double displayWidth = frameWidth * aspect;
    double displayHeight = frameHeight;
    if (av::swapsSides(turnDegrees))
        std::swap(displayWidth, displayHeight);
    if (boxWidth <= 0 || boxHeight <= 0)
        return { std::max(1, static_cast<int>(std::lround(displayWidth))),
            std::max(1, static_cast<int>(std::lround(displayHeight))) };
    const double scale = std::min(boxWidth / displayWidth, boxHeight / displayHeight);
    return {
        std::clamp(static_cast<int>(std::lround(displayWidth * scale)), 1, boxWidth),
        std::clamp(static_cast<int>(std::lround(displayHeight * scale)), 1, boxHeight),
    };
}

bool PictureScaler::scale(const AVFrame& frame, PictureSize upright, Bitmap24& picture, int turnDegrees)
{
    picture.resize(0, 0);
    if (upright.width <= 0 || upright.height <= 0)
        return false;
    // Scaled as stored, then turned: the turn is a plain copy of pixels.
    const PictureSize size = av::swapsSides(turnDegrees) ? PictureSize { upright.height, upright.width } : upright;
    SwsContext* context
        = sws_getCachedContext(sws_.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
            size.width, size.height, AV_PIX_FMT_BGR24, SWS_BILINEAR, nullptr, nullptr, nullptr);
    sws_.reset(context);
    if (!context)
        return false;
    // Scaled top-down into staging rows, then copied: the bitmap keeps its
    // rows bottom-up.
    const int rowBytes = size.width * 3;
    const int stride = (rowBytes + 63) & ~63;
    staging_.resize(static_cast<std::size_t>(stride) * static_cast<std::size_t>(size.height) + 64);
    std::uint8_t* target[4] = { staging_.data(), nullptr, nullptr, nullptr };
    const int targetStride[4] = { stride, 0, 0, 0 };
    if (sws_scale(context, frame.data, frame.linesize, 0, frame.height, target, targetStride) != size.height)
        return false;
    // A turned picture goes through a kept bitmap, so no picture is
    // allocated per frame shown.
    Bitmap24& scaled = turnDegrees != 0 ? unturned_ : picture;
    scaled.resize(size.width, size.height);
    for (int y = 0; y < size.height; ++y)
        std::memcpy(scaled.pictureRow(y), staging_.data() + static_cast<std::size_t>(y) * stride, rowBytes);
    if (turnDegrees != 0)
        av::turnInto(unturned_, turnDegrees, picture);
    return true;
}

} // namespace tessaly::engine::player
