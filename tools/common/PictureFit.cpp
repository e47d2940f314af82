/*
 * Fits a picture into a view and turns view coordinates back into picture pixels, with plain
 * functions that share no state. FitPicture's rectangle goes into ScaleOf, and both results go
 * into RegionOfSelection, so all three must be given the same picture and view sizes or a
 * selection lands on the wrong pixels.
 */
#include "PictureFit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tessaly::tools {

namespace {

// a * b / c rounded to the nearest whole number, in 64 bits so that large
// pictures cannot overflow.
int ScaledRound(int a, int b, int c)
{
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    // Adding c to the doubled product adds one half before the truncating division: 1080 * 500 /
    // 1920 gives (1080000 + 1920) / 3840 = 281. This rounds correctly only for a, b not negative
    // and c positive.
    return static_cast<int>((2 * product + c) / (2 * static_cast<std::int64_t>(c)));
}

// Halves to even, the rounding of the default floating-point mode.
int RoundedInt(double value)
{
    return static_cast<int>(std::nearbyint(value));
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
    // A 1920 x 1080 picture in a 500 x 500 view becomes 500 x 281, so top is 219 / 2 = 109 and
    // bottom 390.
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

PictureRect RegionOfSelection(const ViewArea& selection, const ViewRect& display, const PictureScale& scale)
{
    const ViewRect rounded = RoundedSelection(selection);
    const int left = std::max(0, rounded.Left - display.Left);
    const int top = std::max(0, rounded.Top - display.Top);
    const int right = std::min(rounded.Right, display.Right) - display.Left;
    const int bottom = std::min(rounded.Bottom, display.Bottom) - display.Top;
    // With a scale of 3.84, a left side 50 view pixels into the display becomes picture column
    // 192.
    return { RoundedInt(left * scale.X), RoundedInt(top * scale.Y), RoundedInt(right * scale.X),
        RoundedInt(bottom * scale.Y) };
}

ViewRect RoundedSelection(const ViewArea& selection)
{
    return { RoundedInt(selection.Left), RoundedInt(selection.Top), RoundedInt(selection.Right),
        RoundedInt(selection.Bottom) };
}

} // namespace tessaly::tools
