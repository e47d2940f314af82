#pragma once
// The effect window's decisions on plain values: the picture its right view
// shows, whether the region covers the whole picture, and the width the Old
// Film lines are made for.

#include "EffectPipeline.h"
#include "PictureFit.h"

#include <tessaly/engine/Bitmap24.h>

namespace tessaly::effect {

// picture with region (picture pixels) run through the pipeline, as a
// conversion processes a frame of the source's size: the part of the region
// inside the picture is copied out, processed and copied back; a region
// with no area there leaves the picture as it is.
engine::Bitmap24 RenderEffectPreview(const engine::Bitmap24& picture, const tools::PictureRect& region,
    const tools::EffectAmounts& amounts, tools::EffectEnvironment& environment);

// Only a region reaching every edge of the picture counts as the whole
// frame; one anchored at the top-left corner but smaller does not.
bool CoversWholePicture(const tools::PictureRect& region, int pictureWidth, int pictureHeight);

// The width, in view pixels, that new Old Film lines are made for: the
// selection's, rounded, at least 1.
int OldFilmLineWidth(const tools::ViewArea& selection);

} // namespace tessaly::effect
