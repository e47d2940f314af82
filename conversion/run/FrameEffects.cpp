/*
 * Copies the effect settings of a batch's rows and applies them to output frames. The constructor
 * walks the queued outputs in order and stores one entry for each, so it needs the finished
 * QueueResult, and the engine task number then serves as the index in Apply. Any and AnyOldFilm
 * scan the same entries.
 */
#include "FrameEffects.h"

#include <algorithm>

namespace tessaly::run {

namespace {

// The part of the source the output frames show: what the crop keeps (its
// edges held to the picture, as the option builder's crop filter holds
// them), else the whole picture.
tools::PixelRect ShownSourceArea(const TTree& task)
{
    // Without a known picture size the area is empty. The test also guarantees the clamps below a
    // lower bound no greater than the upper, which std::clamp requires.
    if (task.SourceWidth <= 0 || task.SourceHeight <= 0)
        return {};
    const tools::PixelRect whole { 0, 0, task.SourceWidth, task.SourceHeight };
    if (!task.CropOn)
        return whole;
    // The edges are coordinates, not margins: in a picture 1920 wide, Left 100 and Right 2000
    // become 100 and 1920. Left 2000 and Right 2100 both become 1920, which leaves no width, so
    // the whole picture is used.
    const tools::PixelRect kept { std::clamp(task.CropEdge.Left, 0, task.SourceWidth),
        std::clamp(task.CropEdge.Top, 0, task.SourceHeight), std::clamp(task.CropEdge.Right, 0, task.SourceWidth),
        std::clamp(task.CropEdge.Bottom, 0, task.SourceHeight) };
    return kept.Right > kept.Left && kept.Bottom > kept.Top ? kept : whole;
}

} // namespace

tools::EffectSettings EffectSettingsOf(const TTree& task)
{
    tools::EffectSettings settings;
    settings.Brightness = task.Brightness;
    settings.Mosaic = task.Mosaic;
    settings.Contrast = task.Contrast;
    settings.Saturation = task.Saturation;
    settings.Blur = task.Blur;
    settings.Sharpen = task.Sharpen;
    settings.Emboss = task.Emboss;
    settings.Noise = task.Noise;
    settings.OldFilm = task.OldFilm;
    settings.Red = task.Red;
    settings.Green = task.Green;
    settings.Blue = task.Blue;
    settings.EffectOn = task.EffectOn;
    settings.EffectWholeFrame = task.EffectWholeFrame;
    settings.EffectRect = { task.EffectRect.Left, task.EffectRect.Top, task.EffectRect.Right, task.EffectRect.Bottom };
    settings.SourceArea = ShownSourceArea(task);
    return settings;
}

BatchFrameEffects::BatchFrameEffects(const QueueResult& queued, const BatchProgress::RowFinder& findRow)
{
    byTask_.reserve(queued.outputs.size());
    for (const TOutputOptions& output : queued.outputs) {
        const TTree* owner = findRow(output.OwnerTag);
        // A row that is not found or has its effects off still gets an empty entry; skipping it
        // would shift the settings of every later task.
        if (owner != nullptr && owner->EffectOn)
            byTask_.emplace_back(EffectSettingsOf(*owner));
        else
            byTask_.emplace_back(std::nullopt);
    }
}

bool BatchFrameEffects::Any() const
{
    return std::any_of(byTask_.begin(), byTask_.end(), [](const auto& settings) { return settings.has_value(); });
}

bool BatchFrameEffects::AnyOldFilm() const
{
    // Old Film set on a row whose effects are off does not count, because such a row has an empty
    // entry.
    return std::any_of(byTask_.begin(), byTask_.end(),
        [](const auto& settings) { return settings.has_value() && settings->OldFilm > 0; });
}

void BatchFrameEffects::Apply(engine::THookInfo& info, tools::EffectEnvironment& environment)
{
    // A frame without a bitmap, or with a task number outside the list, is left unchanged.
    if (info.FrameBitmap == nullptr || info.EngineTask < 0 || info.EngineTask >= static_cast<int>(byTask_.size()))
        return;
    auto& settings = byTask_[static_cast<std::size_t>(info.EngineTask)];
    if (settings)
        tools::ApplyFrameEffects(*info.FrameBitmap, *settings, environment);
}

} // namespace tessaly::run
