/*
 * Builds the chain of crop, scale and pad filters that turns the source picture into the output
 * size without distorting it. The steps share one PictureGeometry: cropping and squaring the
 * pixels append a filter and update the picture size, padding measures that size to add black
 * bars, and the last scale brings the result to the output size. Cropping and squaring must
 * therefore come before padding, and padding, which sets ScaleText, before AddScaleFilter.
 */
#include "PictureGeometry.h"

#include "tessaly/common/FormatDecimal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace tessaly {
namespace {

// Bars are an even number of pixels on each side, so the padded size
// grows by a multiple of 4.
std::int64_t BarSize(std::int64_t difference)
{
    // A difference of 10 gives bars of 4 on each side, so 8 of the 10 pixels are added. A negative
    // difference gives zero or less, which callers take as no bars.
    return 2 * ((difference / 2) / 2);
}

std::string SizeText(std::int64_t width, std::int64_t height)
{
    return std::to_string(width) + "x" + std::to_string(height);
}

struct SizeStep {
    std::string_view encoder;
    std::int32_t step;
};

// Encoders whose pictures must be more than even; every other one is
// refused an odd size through its 4:2:0 chroma at the latest.
constexpr std::array<SizeStep, 2> kBlockSizeSteps { {
    { "rv10", 16 },
    { "rv20", 4 },
} };

std::string PadEntry(std::int64_t width, std::int64_t height, std::int64_t x, std::int64_t y)
{
    return "pad=" + std::to_string(width) + ":" + std::to_string(height) + ":" + std::to_string(x) + ":"
        + std::to_string(y) + ":black";
}

// The disc pad entries are sized and placed for a picture filling the
// standard frame. Any other picture is first brought to the frame: a larger
// one would not fit the pad (the filter chain refuses it), a smaller one
// would sit off centre in the top-left corner of the bars.
void FitIntoStandardFrame(PictureGeometry& g)
{
    if (g.PictureWidth != g.StdWidth || g.PictureHeight != g.StdHeight)
        g.Filters.push_back("scale=" + std::to_string(g.StdWidth) + ":" + std::to_string(g.StdHeight));
}

void PadWithinStandardFrame(PictureGeometry& g, double pictureAspect, double outAspect)
{
    const double K = g.StdWidth;
    const double S = g.StdHeight;
    // Rounding aside, A2 is S * pictureAspect / outAspect, the padded height that gives the
    // picture its shape back once squeezed to the output. A 1920x1080 picture with a 720x576 frame
    // and output gives A2 = 819, D = 121 and bars of 120: the picture is scaled to 720x576, then
    // padded to 720x816.
    const std::int64_t A1 = RoundHalfEven(S / (K / pictureAspect) * S);
    const std::int64_t A2 = RoundHalfEven(static_cast<double>(A1) / (S / (K / outAspect)));
    const std::int64_t D = (A2 - g.StdHeight) / 2;
    if (D >= 0) {
        const std::int64_t e = 2 * (D / 2);
        if (e > 0) {
            FitIntoStandardFrame(g);
            g.Filters.push_back(PadEntry(g.StdWidth, g.StdHeight + 2 * e, 0, e));
        }
        return;
    }
    // The picture is narrower than the output, so the bars go left and right. B2 is, rounding
    // aside, K * outAspect / pictureAspect: a square picture in the same 720x576 case gives 900,
    // hence bars of 90 on each side.
    const std::int64_t B1 = RoundHalfEven(K / (pictureAspect * S) * K);
    const std::int64_t B2 = RoundHalfEven(static_cast<double>(B1) / (K / (outAspect * S)));
    const std::int64_t e = BarSize(B2 - g.StdWidth);
    if (e > 0) {
        FitIntoStandardFrame(g);
        g.Filters.push_back(PadEntry(g.StdWidth + 2 * e, g.StdHeight, e, 0));
    }
}

void PadToOutputAspect(PictureGeometry& g, double pictureAspect)
{
    const std::int64_t w = g.PictureWidth;
    const std::int64_t h = g.PictureHeight;
    const double W = g.OutWidth;
    const double H = g.OutHeight;
    // Both tests ask whether the picture, scaled to the output width, leaves room above and below.
    // A landscape picture is measured by its height at full width, any other by its width at full
    // height.
    const bool barsAboveAndBelow
        = w > h ? RoundHalfEven(W / pictureAspect) <= g.OutHeight : RoundHalfEven(H * pictureAspect) > g.OutWidth;
    if (barsAboveAndBelow) {
        // Bars are added at the picture's own resolution and scaled down with it later. For
        // 1920x1080 into 640x480, Y is 1440 and each bar 180, giving pad=1920:1440:0:180.
        const std::int64_t Y = RoundHalfEven(static_cast<double>(w) / (W / H));
        const std::int64_t e = BarSize(Y - h);
        if (e > 0)
            g.Filters.push_back(PadEntry(w, h + 2 * e, 0, e));
    } else {
        const std::int64_t X = RoundHalfEven(W / H * static_cast<double>(h));
        const std::int64_t e = BarSize(X - w);
        if (e > 0)
            g.Filters.push_back(PadEntry(w + 2 * e, h, e, 0));
    }
}

} // namespace

std::string PictureGeometry::FilterChain() const
{
    std::string chain;
    for (const auto& entry : Filters) {
        if (!chain.empty())
            chain += ',';
        chain += entry;
    }
    return chain;
}

std::int64_t RoundHalfEven(double value)
{
    constexpr double limit = 4.0e15; // far beyond any picture, still exact in a double
    // NaN must be caught before the clamp, which would pass it on; the clamp then keeps infinities
    // and huge values within what the integer cast can hold.
    if (std::isnan(value))
        return 0;
    value = std::clamp(value, -limit, limit);
    const double below = std::floor(value);
    const double fraction = value - below;
    auto result = static_cast<std::int64_t>(below);
    // Exact halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -0.5 becomes 0.
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0))
        ++result;
    return result;
}

void AddCropFilter(const TTree& task, PictureGeometry& geometry)
{
    if (task.SourceWidth <= 0 || task.SourceHeight <= 0)
        return;
    // Right and Bottom are edge positions, not margins: on a 1920x1080 source, Top 140 and Bottom
    // 940 with full width give crop=1920:800:0:140. An empty rectangle, such as all zeros, leaves
    // the geometry untouched.
    const std::int32_t L = std::clamp(task.CropEdge.Left, 0, task.SourceWidth);
    const std::int32_t R = std::clamp(task.CropEdge.Right, 0, task.SourceWidth);
    const std::int32_t T = std::clamp(task.CropEdge.Top, 0, task.SourceHeight);
    const std::int32_t B = std::clamp(task.CropEdge.Bottom, 0, task.SourceHeight);
    if (R <= L || B <= T)
        return;
    if (T > 0 || task.SourceHeight - B > 0 || L > 0 || task.SourceWidth - R > 0) {
        geometry.Filters.push_back("crop=" + std::to_string(R - L) + ":" + std::to_string(B - T) + ":"
            + std::to_string(L) + ":" + std::to_string(T));
    }
    geometry.PictureWidth = R - L;
    geometry.PictureHeight = B - T;
    // Set even when the rectangle is the whole frame and no filter was added; it stops the later
    // steps from returning early because the picture already has the output size.
    geometry.ForceGeometry = true;
}

void AddSquarePixels(const TTree& task, PictureGeometry& geometry)
{
    auto& g = geometry;
    if (task.SourceSarNum <= 0 || task.SourceSarDen <= 0 || task.SourceSarNum == task.SourceSarDen)
        return;
    if (static_cast<std::int64_t>(task.TargetWidth) + task.TargetHeight == 0 || g.PictureWidth <= 0
        || g.PictureHeight <= 0 || g.OutWidth <= 0 || g.OutHeight <= 0)
        return;
    if (g.PictureWidth == g.OutWidth && g.PictureHeight == g.OutHeight && !g.ForceGeometry)
        return;
    // Only the width changes, to the nearest even value of at least 2: 720x576 with 16:15 pixels
    // becomes 768x576. PictureWidth has to follow, since the padding takes its aspect from it as
    // if pixels were square.
    const double shownWidth = static_cast<double>(g.PictureWidth) * task.SourceSarNum / task.SourceSarDen;
    const auto width = static_cast<std::int32_t>(std::max<std::int64_t>(2, 2 * RoundHalfEven(shownWidth / 2)));
    if (width == g.PictureWidth)
        return;
    g.Filters.push_back("scale=" + std::to_string(width) + ":" + std::to_string(g.PictureHeight));
    g.PictureWidth = width;
}

std::int32_t EncoderSizeStep(const std::string& encoder)
{
    for (const auto& row : kBlockSizeSteps) {
        if (row.encoder == encoder)
            return row.step;
    }
    return 2;
}

void RoundOutputSizeDown(PictureGeometry& geometry, std::int32_t step)
{
    auto& g = geometry;
    if (g.OutWidth <= 0 || g.OutHeight <= 0 || step <= 1)
        return;
    // With step 16, 1920x1080 becomes 1920x1072. A size below one step is raised to the step, so
    // it can't fall to zero.
    g.OutWidth = std::max(step, g.OutWidth / step * step);
    g.OutHeight = std::max(step, g.OutHeight / step * step);
    if (!g.ScaleText.empty())
        g.ScaleText = SizeText(g.OutWidth, g.OutHeight);
}

void AddPadding(const TTree& task, PictureGeometry& geometry)
{
    auto& g = geometry;
    if (static_cast<std::int64_t>(task.TargetWidth) + task.TargetHeight == 0)
        return;
    if (g.PictureWidth == g.OutWidth && g.PictureHeight == g.OutHeight && !g.ForceGeometry)
        return;
    if (g.PictureWidth <= 0 || g.PictureHeight <= 0 || g.OutWidth <= 0 || g.OutHeight <= 0)
        return;
    // The frame's sides are divisors in PadWithinStandardFrame, so both must be positive.
    if (g.FitStandardFrame && (g.StdWidth <= 0 || g.StdHeight <= 0))
        return;

    const double pictureAspect = static_cast<double>(g.PictureWidth) / g.PictureHeight;
    const double outAspect = static_cast<double>(g.OutWidth) / g.OutHeight;
    g.AspectOut = FormatDecimal(outAspect);
    if (g.FitStandardFrame)
        PadWithinStandardFrame(g, pictureAspect, outAspect);
    else
        PadToOutputAspect(g, pictureAspect);
    // Set even when no bars were needed, because the picture may still have to be scaled to the
    // output size.
    g.ScaleText = SizeText(g.OutWidth, g.OutHeight);
}

void AddScaleFilter(PictureGeometry& geometry)
{
    auto& g = geometry;
    if (g.ScaleText.empty() || g.PictureWidth <= 0 || g.PictureHeight <= 0)
        return;
    if (g.PictureWidth == g.OutWidth && g.PictureHeight == g.OutHeight)
        return;
    std::string size = g.ScaleText;
    // ScaleText is written as "640x480", while the scale filter here takes its sizes as "640:480".
    if (const auto x = size.find('x'); x != std::string::npos)
        size[x] = ':';
    g.Filters.push_back("scale=" + size);
}

} // namespace tessaly
