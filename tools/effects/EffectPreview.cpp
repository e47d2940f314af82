/*
 * Renders the effect window's right-hand picture on a copy of the frame, and turns the selection
 * into the whole-frame flag and the Old Film line width.
 */
#include "EffectPreview.h"

#include <algorithm>

namespace tessaly::effect {

engine::Bitmap24 RenderEffectPreview(const engine::Bitmap24& picture, const tools::PictureRect& region,
    const tools::EffectAmounts& amounts, tools::EffectEnvironment& environment)
{
    // The preview goes the conversion's way, so that what the window shows
    // is what the output gets.
    engine::Bitmap24 shown = picture;
    tools::EffectSettings settings;
    // Assigning through the base reference copies just the amounts; the switch and the rectangle
    // are filled in separately.
    static_cast<tools::EffectAmounts&>(settings) = amounts;
    settings.EffectOn = true;
    settings.EffectRect = { region.Left, region.Top, region.Right, region.Bottom };
    tools::ApplyFrameEffects(shown, settings, environment);
    return shown;
}

bool CoversWholePicture(const tools::PictureRect& region, int pictureWidth, int pictureHeight)
{
    return region.Left < 1 && region.Top < 1 && region.Right >= pictureWidth && region.Bottom >= pictureHeight;
}

int OldFilmLineWidth(const tools::ViewArea& selection)
{
    const tools::ViewRect rounded = tools::RoundedSelection(selection);
    // A selection with no width still gives 1, so line building gets a positive width.
    return std::max(1, rounded.Right - rounded.Left);
}

} // namespace tessaly::effect
