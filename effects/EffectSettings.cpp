/*
 * Limits a whole set of effect amounts in one call: each field is paired with its own range and
 * the results come back as a new value, so the caller's amounts stay as they were.
 */
#include "EffectSettings.h"

#include <algorithm>

namespace tessaly::tools {

namespace {

std::int32_t clampTo(std::int32_t value, EffectAmountRange range)
{
    return std::clamp(value, range.minimum, range.maximum);
}

} // namespace

EffectAmounts ClampedToRanges(const EffectAmounts& amounts)
{
    using R = EffectAmountRanges;
    // A field missing from this list would come back as its default 0, which switches that effect
    // off.
    return EffectAmounts {
        .Brightness = clampTo(amounts.Brightness, R::Brightness),
        .Mosaic = clampTo(amounts.Mosaic, R::Mosaic),
        .Contrast = clampTo(amounts.Contrast, R::Contrast),
        .Saturation = clampTo(amounts.Saturation, R::Saturation),
        .Blur = clampTo(amounts.Blur, R::Blur),
        .Sharpen = clampTo(amounts.Sharpen, R::Sharpen),
        .Emboss = clampTo(amounts.Emboss, R::Emboss),
        .Noise = clampTo(amounts.Noise, R::Noise),
        .OldFilm = clampTo(amounts.OldFilm, R::OldFilm),
        .Red = clampTo(amounts.Red, R::Red),
        .Green = clampTo(amounts.Green, R::Green),
        .Blue = clampTo(amounts.Blue, R::Blue),
    };
}

} // namespace tessaly::tools
