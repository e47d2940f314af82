#include "EffectPipeline.h"

#include "NeighbourhoodOperations.h"
#include "OldFilmComposite.h"
#include "PointOperations.h"

#include <algorithm>
#include <cstring>

namespace tessaly::tools {

void RunEffectPipeline(Bitmap24& region, const EffectAmounts& requested, EffectEnvironment& environment)
{
    const EffectAmounts a = ClampedToRanges(requested);
    if (a.OldFilm != 0 && environment.overlayDecoder != nullptr) {
        OldFilmComposite(region, environment.OldFilmLines, *environment.overlayDecoder, environment.random,
            environment.pumpMessages);
    }
    if (a.Brightness != 0)
        Lightness(region, a.Brightness, a.Brightness, a.Brightness);
    if (a.Mosaic != 0)
        Mosaic(region, a.Mosaic);
    if (a.Contrast != 0)
        Contrast(region, a.Contrast);
    if (a.Saturation != 0 && a.OldFilm == 0)
        Saturation(region, a.Saturation + 256);
    if (a.Blur != 0)
        Blur(region, a.Blur);
    if (a.Sharpen != 0)
        Sharpen(region, a.Sharpen);
    if (a.Emboss != 0)
        Emboss(region, a.Emboss);
    if (a.Noise != 0)
        Noise(region, a.Noise, environment.random);
    if (a.OldFilm != 0)
        Saturation(region, std::max(0, 128 - 4 * a.OldFilm));
    // Red, Green and Blue each touch only their own channel, so one pass
    // with a table per channel gives the same bytes as three passes.
    if (a.Red != 0 || a.Green != 0 || a.Blue != 0)
        Lightness(region, a.Blue, a.Green, a.Red);
}

void ApplyFrameEffects(Bitmap24& frame, EffectSettings& task, EffectEnvironment& environment)
{
    if (task.EffectWholeFrame)
        task.EffectRect = PixelRect { 0, 0, frame.width(), frame.height() };
    const PixelRect& rect = task.EffectRect;
    const int left = std::max(rect.Left, 0);
    const int top = std::max(rect.Top, 0);
    const int right = std::min(rect.Right, frame.width());
    const int bottom = std::min(rect.Bottom, frame.height());
    if (right <= left || bottom <= top)
        return;
    if (left == 0 && top == 0 && right == frame.width() && bottom == frame.height()) {
        // A copy of the whole frame would hold the same bytes in the same
        // layout; working on the frame itself saves two copies per frame.
        RunEffectPipeline(frame, task, environment);
        return;
    }

    Bitmap24 region(right - left, bottom - top);
    const auto rowBytes = static_cast<std::size_t>(region.width()) * 3;
    for (int y = 0; y < region.height(); ++y)
        std::memcpy(region.pictureRow(y), frame.pictureRow(top + y) + left * 3, rowBytes);
    RunEffectPipeline(region, task, environment);
    for (int y = 0; y < region.height(); ++y)
        std::memcpy(frame.pictureRow(top + y) + left * 3, region.pictureRow(y), rowBytes);
}

} // namespace tessaly::tools
