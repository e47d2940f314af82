// Throughput of each effect operation and the time of the whole pipeline
// per frame, on one core, at 1280 x 720 and 1920 x 1080.

#include "BilinearResize.h"
#include "EffectPipeline.h"
#include "NeighbourhoodOperations.h"
#include "OldFilmComposite.h"
#include "PointOperations.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <random>

namespace {

using namespace tessaly::tools;

// Gives the same picture for the same size and seed on every run, because the mt19937 sequence is
// fixed by the standard. The cast keeps the low 8 bits of each value.
Bitmap24 NoisePicture(int width, int height, unsigned seed)
{
    Bitmap24 picture(width, height);
    std::mt19937 generator(seed);
    for (std::size_t i = 0; i < picture.byteSize(); ++i)
        picture.data()[i] = static_cast<std::uint8_t>(generator());
    return picture;
}

// An overlay that always has a frame, like the shipped overlay video.
class StillOverlay final : public OverlayDecoder {
public:
    // The frame is made once here, so generating its noise stays out of the timed loops that read
    // it.
    StillOverlay()
        : frame_(NoisePicture(320, 240, 9))
    {
    }
    bool ProbeDecodeFrame() override { return true; }
    bool ProbeCopyFrame(Bitmap24& picture) override
    {
        picture = frame_;
        return true;
    }
    // Any position is accepted and ignored, as the one frame stands for the whole stream.
    bool ProbeSeek(std::int64_t) override { return true; }
    // Stays false however many iterations the library chooses, so the overlay cannot run out
    // during a measurement.
    bool AtEndOfStream() const override { return false; }

private:
    Bitmap24 frame_;
};

// The picture is made once and changed in place, so each iteration starts from what the one before
// it left. A fresh copy inside the loop would be timed along with the operation.
void RunOnPicture(benchmark::State& state, const std::function<void(Bitmap24&)>& operation)
{
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    Bitmap24 picture = NoisePicture(width, height, 1);
    for (auto _ : state) {
        operation(picture);
        // These two calls make the compiler treat the pixels as read, so it cannot drop the
        // operation's writes as unused.
        benchmark::DoNotOptimize(picture.data());
        benchmark::ClobberMemory();
    }
    // Counts 3 bytes a pixel, 6,220,800 for one 1920 x 1080 pass. The cast comes first so that the
    // product is 64-bit; in a 32-bit int it would overflow after 345 such passes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * width * height * 3);
}

void BM_Lightness(benchmark::State& state)
{
    RunOnPicture(state, [](Bitmap24& p) { Lightness(p, 40, 40, 40); });
}
// Runs the same function as BM_Lightness, but with a different amount for each channel, one of
// them negative.
void BM_ColourChannels(benchmark::State& state)
{
    RunOnPicture(state, [](Bitmap24& p) { Lightness(p, 5, -10, 10); });
}
void BM_Contrast(benchmark::State& state)
{
    RunOnPicture(state, [](Bitmap24& p) { Contrast(p, 30); });
}
void BM_Saturation(benchmark::State& state)
{
    RunOnPicture(state, [](Bitmap24& p) { Saturation(p, 8); });
}
void BM_Mosaic(benchmark::State& state)
{
    RunOnPicture(state, [](Bitmap24& p) { Mosaic(p, 4); });
}
void BM_BlurOnePass(benchmark::State& state)
{
    RunOnPicture(state, [](Bitmap24& p) { Blur(p, 1); });
}
void BM_Sharpen(benchmark::State& state)
{
    RunOnPicture(state, [](Bitmap24& p) { Sharpen(p, 10); });
}
void BM_Emboss(benchmark::State& state)
{
    RunOnPicture(state, [](Bitmap24& p) { Emboss(p, 10); });
}
void BM_Noise(benchmark::State& state)
{
    // Lives outside the lambda, so its state moves on from pass to pass, while the fixed seed
    // repeats the same sequence in each run.
    FastRandom random(3);
    RunOnPicture(state, [&](Bitmap24& p) { Noise(p, 20, random); });
}
void BM_Speckle(benchmark::State& state)
{
    FastRandom random(6);
    OldFilmLineList lines;
    // The lines are laid out once for this picture's width, before the timing starts.
    RebuildOldFilmLines(lines, 30, static_cast<int>(state.range(0)), random);
    // The snapshot is built anew in every pass, so its cost is part of the result.
    RunOnPicture(state, [&](Bitmap24& p) { LineColumnsSnapshot(p, lines).Speckle(p, random); });
}
void BM_OverlayResizeAndMultiply(benchmark::State& state)
{
    // A 1280 x 720 picture is 4 times as wide and 3 times as high as this overlay, so matching the
    // sizes falls within the timed call.
    const Bitmap24 overlay = NoisePicture(320, 240, 3);
    RunOnPicture(state, [&](Bitmap24& p) { MultiplyByOverlay(p, overlay); });
}
void BM_OldFilmComposite(benchmark::State& state)
{
    FastRandom random(4);
    OldFilmLineList lines;
    RebuildOldFilmLines(lines, 30, static_cast<int>(state.range(0)), random);
    StillOverlay overlay;
    RunOnPicture(state, [&](Bitmap24& p) { OldFilmComposite(p, lines, overlay, random, {}); });
}

// Every effect on at once, at amounts a user would pick.
EffectAmounts AllTwelveEffects()
{
    // Designated initialisers must follow the order in which EffectAmounts declares its members.
    // Some amounts differ from the single benchmarks above (Saturation is 50 here, 8 there), so
    // their times do not simply add up to the pipeline's.
    return { .Brightness = 40,
        .Mosaic = 4,
        .Contrast = 30,
        .Saturation = 50,
        .Blur = 10,
        .Sharpen = 10,
        .Emboss = 10,
        .Noise = 20,
        .OldFilm = 30,
        .Red = 10,
        .Green = -10,
        .Blue = 5 };
}

void BM_WholePipeline(benchmark::State& state)
{
    const EffectAmounts amounts = AllTwelveEffects();
    FastRandom random(5);
    OldFilmLineList lines;
    RebuildOldFilmLines(lines, amounts.OldFilm, static_cast<int>(state.range(0)), random);
    StillOverlay overlay;
    // Holds the address of the local overlay, which therefore has to outlive every pass.
    EffectEnvironment environment { .OldFilmLines = lines, .random = random, .overlayDecoder = &overlay };
    RunOnPicture(state, [&](Bitmap24& p) { RunEffectPipeline(p, amounts, environment); });
}

// The whole pipeline with its bands on 1, 2 and 4 threads (the third
// argument); the conversion target is at most 4 ms per 720p frame on 4.
void BM_WholePipelineOnThreads(benchmark::State& state)
{
    const EffectAmounts amounts = AllTwelveEffects();
    FastRandom random(5);
    OldFilmLineList lines;
    RebuildOldFilmLines(lines, amounts.OldFilm, static_cast<int>(state.range(0)), random);
    StillOverlay overlay;
    // Created before the loop, so setting up the pool is not timed.
    BandPool pool(static_cast<int>(state.range(2)));
    EffectEnvironment environment { .OldFilmLines = lines, .random = random, .overlayDecoder = &overlay };
    environment.bands = &pool;
    RunOnPicture(state, [&](Bitmap24& p) { RunEffectPipeline(p, amounts, environment); });
}

void PictureSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({ 1280, 720 })->Args({ 1920, 1080 });
}

BENCHMARK(BM_Lightness)->Apply(PictureSizes);
BENCHMARK(BM_ColourChannels)->Apply(PictureSizes);
BENCHMARK(BM_Contrast)->Apply(PictureSizes);
BENCHMARK(BM_Saturation)->Apply(PictureSizes);
BENCHMARK(BM_Mosaic)->Apply(PictureSizes);
BENCHMARK(BM_BlurOnePass)->Apply(PictureSizes);
BENCHMARK(BM_Sharpen)->Apply(PictureSizes);
BENCHMARK(BM_Emboss)->Apply(PictureSizes);
BENCHMARK(BM_Noise)->Apply(PictureSizes);
BENCHMARK(BM_Speckle)->Apply(PictureSizes);
BENCHMARK(BM_OverlayResizeAndMultiply)->Apply(PictureSizes);
BENCHMARK(BM_OldFilmComposite)->Apply(PictureSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholePipeline)->Apply(PictureSizes)->Unit(benchmark::kMillisecond);
// Lists its own sizes because PictureSizes gives no third argument. Real time is used because the
// default, the main thread's CPU time, would leave out work done on other threads.
BENCHMARK(BM_WholePipelineOnThreads)
    ->Args({ 1280, 720, 1 })
    ->Args({ 1280, 720, 2 })
    ->Args({ 1280, 720, 4 })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
