#include "EffectPipeline.h"

#include "NeighbourhoodOperations.h"
#include "OldFilmComposite.h"
#include "PointOperations.h"

#include "tessaly/common/UsableProcessors.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tessaly::tools {

namespace {

constexpr int kMostEffectThreads = 8;
// Bands thinner than this cost more in hand-over than they save.
constexpr int kMinBandRows = 16;

// Calls apply(rows) for bands of the picture's storage rows on the pool's
// threads, each band starting on a multiple of align.
template <typename Apply> void InBands(Bitmap24& region, BandPool* pool, int align, Apply apply)
{
    const int height = region.height();
    const int bands = pool == nullptr ? 1 : std::clamp(height / std::max(kMinBandRows, align), 1, pool->Threads());
    if (bands <= 1) {
        apply(RowSpan { 0, height });
        return;
    }
    pool->Run(bands, [&](int band) { apply(BandRows(height, band, bands, align)); });
}

void ChannelTables(
    Bitmap24& region, BandPool* pool, const ChannelTable& blue, const ChannelTable& green, const ChannelTable& red)
{
    InBands(region, pool, 1, [&](RowSpan rows) { ApplyChannelTables(region, blue, green, red, rows); });
}

void SaturationInBands(Bitmap24& region, BandPool* pool, int factor)
{
    const SaturationTable table(factor);
    InBands(region, pool, 1, [&](RowSpan rows) { table.Apply(region, rows); });
}

} // namespace

int EffectThreadCount()
{
    return std::clamp(UsableProcessorCount(), 1, kMostEffectThreads);
}

void RunEffectPipeline(Bitmap24& region, const EffectAmounts& requested, EffectEnvironment& environment)
{
    const EffectAmounts a = ClampedToRanges(requested);
    BandPool* pool = environment.bands;
    if (a.OldFilm != 0 && environment.overlayDecoder != nullptr) {
        OldFilmComposite(region, environment.OldFilmLines, *environment.overlayDecoder, environment.random,
            environment.pumpMessages, pool, &environment.overlayBuffer);
    }
    // Brightness and Contrast map each byte through a table, and Mosaic
    // between them only copies pixels: one pass with the two tables
    // composed, before Mosaic, gives the bytes of the three steps.
    if (a.Brightness != 0 || a.Contrast != 0) {
        const ChannelTable brightness = LightnessTable(a.Brightness);
        const ChannelTable contrast = ContrastTable(a.Contrast);
        ChannelTable table {};
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = contrast[brightness[i]];
        ChannelTables(region, pool, table, table, table);
    }
    if (a.Mosaic != 0) {
        // With block size 1 each block reads the row above it, which the
        // band above would already have changed.
        if (a.Mosaic == 1)
            Mosaic(region, a.Mosaic);
        else
            InBands(region, pool, a.Mosaic, [&](RowSpan rows) { Mosaic(region, a.Mosaic, rows); });
    }
    if (a.Saturation != 0 && a.OldFilm == 0)
        SaturationInBands(region, pool, a.Saturation + 256);
    // Blur, Sharpen and Emboss work in place, each row reading rows the pass
    // has just written: they go down the picture one behind the other.
    RunCornerStages(region, CornerStagesOf(a.Blur, a.Sharpen, a.Emboss), pool);
    if (a.Noise != 0)
        Noise(region, a.Noise, environment.random, pool, &environment.noiseDraws);
    // Red, Green and Blue each touch only their own channel, so one pass
    // with a table per channel gives the same bytes as three passes; it
    // follows Old Film's desaturation row by row, while the row is at hand.
    const bool tinted = a.Red != 0 || a.Green != 0 || a.Blue != 0;
    if (a.OldFilm != 0) {
        const SaturationTable desaturation(std::max(0, 128 - 4 * a.OldFilm));
        const ChannelTable blue = LightnessTable(a.Blue);
        const ChannelTable green = LightnessTable(a.Green);
        const ChannelTable red = LightnessTable(a.Red);
        InBands(region, pool, 1, [&](RowSpan rows) {
            for (int row = rows.first; row < rows.end; ++row) {
                desaturation.Apply(region, RowSpan { row, row + 1 });
                if (tinted)
                    ApplyChannelTables(region, blue, green, red, RowSpan { row, row + 1 });
            }
        });
    } else if (tinted) {
        ChannelTables(region, pool, LightnessTable(a.Blue), LightnessTable(a.Green), LightnessTable(a.Red));
    }
}

namespace {

// Whole numbers a * b / c rounded down and up; a and b are not negative and c
// is positive, in 64 bits so that large pictures cannot overflow.
int ScaledDown(int a, int b, int c)
{
    return static_cast<int>(static_cast<std::int64_t>(a) * b / c);
}

int ScaledUp(int a, int b, int c)
{
    return static_cast<int>((static_cast<std::int64_t>(a) * b + c - 1) / c);
}

} // namespace

PixelRect RegionInFrame(const PixelRect& region, const PixelRect& sourceArea, int frameWidth, int frameHeight)
{
    PixelRect inFrame = region;
    const int areaWidth = sourceArea.Right - sourceArea.Left;
    const int areaHeight = sourceArea.Bottom - sourceArea.Top;
    if (areaWidth > 0 && areaHeight > 0) {
        const int left = std::max(region.Left, sourceArea.Left) - sourceArea.Left;
        const int top = std::max(region.Top, sourceArea.Top) - sourceArea.Top;
        const int right = std::min(region.Right, sourceArea.Right) - sourceArea.Left;
        const int bottom = std::min(region.Bottom, sourceArea.Bottom) - sourceArea.Top;
        if (right <= left || bottom <= top)
            return {};
        inFrame = { ScaledDown(left, frameWidth, areaWidth), ScaledDown(top, frameHeight, areaHeight),
            ScaledUp(right, frameWidth, areaWidth), ScaledUp(bottom, frameHeight, areaHeight) };
    }
    inFrame.Left = std::max(inFrame.Left, 0);
    inFrame.Top = std::max(inFrame.Top, 0);
    inFrame.Right = std::min(inFrame.Right, frameWidth);
    inFrame.Bottom = std::min(inFrame.Bottom, frameHeight);
    if (inFrame.Right <= inFrame.Left || inFrame.Bottom <= inFrame.Top)
        return {};
    return inFrame;
}

void ApplyFrameEffects(Bitmap24& frame, EffectSettings& task, EffectEnvironment& environment)
{
    if (task.EffectWholeFrame)
        task.EffectRect = PixelRect { 0, 0, frame.width(), frame.height() };
    // The whole frame is already in frame pixels, whatever the source's size.
    const PixelRect from = task.EffectWholeFrame ? PixelRect {} : task.SourceArea;
    const PixelRect rect = RegionInFrame(task.EffectRect, from, frame.width(), frame.height());
    const int left = rect.Left;
    const int top = rect.Top;
    const int right = rect.Right;
    const int bottom = rect.Bottom;
    if (right <= left || bottom <= top)
        return;
    if (left == 0 && top == 0 && right == frame.width() && bottom == frame.height()) {
        // A copy of the whole frame would hold the same bytes in the same
        // layout; working on the frame itself saves two copies per frame.
        RunEffectPipeline(frame, task, environment);
        return;
    }

    Bitmap24& region = environment.regionBuffer;
    if (region.width() != right - left || region.height() != bottom - top)
        region.resize(right - left, bottom - top);
    const auto rowBytes = static_cast<std::size_t>(region.width()) * 3;
    for (int y = 0; y < region.height(); ++y)
        std::memcpy(region.pictureRow(y), frame.pictureRow(top + y) + left * 3, rowBytes);
    RunEffectPipeline(region, task, environment);
    for (int y = 0; y < region.height(); ++y)
        std::memcpy(frame.pictureRow(top + y) + left * 3, region.pictureRow(y), rowBytes);
}

} // namespace tessaly::tools
