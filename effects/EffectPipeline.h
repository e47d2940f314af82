#pragma once
// The effect pipeline shared by the effect window's preview and by every
// video frame of a conversion, so that both give the same picture.

#include "BandPool.h"
#include "EffectSettings.h"
#include "OldFilmLines.h"
#include "OverlayDecoder.h"
#include "RandomSource.h"

#include <tessaly/engine/Bitmap24.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace tessaly::tools {

using Bitmap24 = engine::Bitmap24;

// What the pipeline uses besides the picture and the amounts. The main
// window owns the line list and the overlay decoder; the preview (main
// thread) and a conversion (worker thread) never run at the same time, so
// neither is locked.
struct EffectEnvironment {
    OldFilmLineList& OldFilmLines;
    RandomSource& random;
    // The decoder with the overlay video open, used only for Old Film; when
    // null the Old Film composite is left out.
    OverlayDecoder* overlayDecoder = nullptr;
    // Set only for the preview on the main thread: keeps the window
    // responsive while the overlay is waited for.
    std::function<void()> pumpMessages;
    // The threads the picture is split over; when null everything runs on
    // the calling thread. The bytes are the same either way.
    BandPool* bands = nullptr;
    // Pictures kept from one frame to the next, so that a frame allocates
    // (and the kernel zeroes) no fresh memory.
    Bitmap24 regionBuffer;
    Bitmap24 overlayBuffer;
    std::vector<std::uint8_t> noiseDraws;
};

// A pool for the effect pipeline: the usable processors, at most a few (the
// operations are memory-bound beyond that).
int EffectThreadCount();

// Applies the amounts to region in place, in the fixed order: Old Film
// composite, Brightness, Mosaic, Contrast, Saturation (left out with Old
// Film), Blur, Sharpen, Emboss, Noise, Old Film's desaturation, then Red,
// Green and Blue. Amounts outside their ranges are held to the range.
void RunEffectPipeline(Bitmap24& region, const EffectAmounts& amounts, EffectEnvironment& environment);

// The frame pixels a region given in source pixels covers on an output
// frame of frameWidth x frameHeight that shows sourceArea of the source:
// the region is cut to sourceArea, moved to its corner and scaled to the
// frame, rounding outward so that no covered frame pixel is left out, then
// cut to the frame. With an empty sourceArea the region is taken as frame
// pixels already and only cut to the frame.
PixelRect RegionInFrame(const PixelRect& region, const PixelRect& sourceArea, int frameWidth, int frameHeight);

// The per-frame hook of a conversion: the task's region (or, with
// EffectWholeFrame, the whole frame, which is then stored in EffectRect) is
// copied out, run through the pipeline and copied back. The region is taken
// to the frame's size with RegionInFrame; a region without area there
// leaves the frame unchanged.
void ApplyFrameEffects(Bitmap24& frame, EffectSettings& task, EffectEnvironment& environment);

} // namespace tessaly::tools
