#include "PictureFit.h"

#include <algorithm>
#include <cstdint>

namespace tessaly::tools {

namespace {

// a * b / c rounded to the nearest whole number, in 64 bits so that large
// pictures cannot overflow.
int ScaledRound(int a, int b, int c)
{
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    return static_cast<int>((2 * product + c) / (2 * static_cast<std::int64_t>(c)));
}

} // namespace

ViewRect FitPicture(int pictureWidth, int pictureHeight, int viewWidth, int viewHeight)
{
    if (pictureWidth <= 0 || pictureHeight <= 0 || viewWidth <= 0 || viewHeight <= 0)
        return {};
    int width = viewWidth;
    int height = viewHeight;
    // Compare the proportions without dividing: the wider one fills the width.
    if (static_cast<std::int64_t>(pictureWidth) * viewHeight > static_cast<std::int64_t>(viewWidth) * pictureHeight)
        height = std::max(1, ScaledRound(pictureHeight, viewWidth, pictureWidth));
    else
        width = std::max(1, ScaledRound(pictureWidth, viewHeight, pictureHeight));
    const int left = (viewWidth - width) / 2;
    const int top = (viewHeight - height) / 2;
    return { left, top, left + width, top + height };
}

PictureScale ScaleOf(int pictureWidth, int pictureHeight, const ViewRect& display)
{
    PictureScale scale;
    if (display.Width() > 0)
        scale.X = static_cast<double>(pictureWidth) / display.Width();
    if (display.Height() > 0)
        scale.Y = static_cast<double>(pictureHeight) / display.Height();
    return scale;
}

} // namespace tessaly::tools
