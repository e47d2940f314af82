// The pipeline split over threads gives the bytes of the pipeline on one
// thread: every effect alone over its range, and all twelve together.

#include "BandPool.h"
#include "EffectPipeline.h"
#include "EffectTestSupport.h"
#include "FakeOverlayDecoder.h"
#include "PointOperations.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace tessaly::tools {
namespace {

using testing::FakeOverlayDecoder;
using testing::RandomPicture;

struct NamedAmounts {
    std::string name;
    EffectAmounts amounts;
};

std::vector<NamedAmounts> EveryEffectAlone()
{
    std::vector<NamedAmounts> cases;
    for (const int v : { -255, -129, -40, 1, 77, 200, 255 }) {
        const std::string n = std::to_string(v);
        cases.push_back({ "Brightness " + n, { .Brightness = v } });
        cases.push_back({ "Contrast " + n, { .Contrast = v } });
        cases.push_back({ "Saturation " + n, { .Saturation = v } });
        cases.push_back({ "Red " + n, { .Red = v } });
        cases.push_back({ "Green " + n, { .Green = v } });
        cases.push_back({ "Blue " + n, { .Blue = v } });
    }
    for (const int v : { 1, 2, 3, 7, 30 })
        cases.push_back({ "Mosaic " + std::to_string(v), { .Mosaic = v } });
    for (const int v : { 1, 2, 5, 10 }) {
        const std::string n = std::to_string(v);
        cases.push_back({ "Blur " + n, { .Blur = v } });
        cases.push_back({ "Sharpen " + n, { .Sharpen = v } });
        cases.push_back({ "Emboss " + n, { .Emboss = v } });
    }
    for (const int v : { 2, 40, 255 })
        cases.push_back({ "Noise " + std::to_string(v), { .Noise = v } });
    for (const int v : { 1, 12, 30 })
        cases.push_back({ "Old Film " + std::to_string(v), { .OldFilm = v } });
    cases.push_back({ "all twelve",
        { .Brightness = 30,
            .Mosaic = 2,
            .Contrast = 40,
            .Saturation = 60,
            .Blur = 3,
            .Sharpen = 2,
            .Emboss = 1,
            .Noise = 20,
            .OldFilm = 5,
            .Red = 10,
            .Green = -10,
            .Blue = 5 } });
    cases.push_back({ "all but Old Film",
        { .Brightness = -20,
            .Mosaic = 5,
            .Contrast = -60,
            .Saturation = -90,
            .Blur = 10,
            .Sharpen = 10,
            .Emboss = 10,
            .Noise = 255,
            .Red = 255,
            .Green = 100,
            .Blue = -255 } });
    return cases;
}

// Two frames through the pipeline, so the old-film lines and the random
// draws carry from one frame to the next as in a conversion.
std::vector<Bitmap24> TwoFrames(const Bitmap24& original, const EffectAmounts& amounts, BandPool* pool)
{
    OldFilmLineList lines;
    FastRandom lineRandom(5);
    RebuildOldFilmLines(lines, amounts.OldFilm, original.width(), lineRandom);
    FastRandom random(31);
    FakeOverlayDecoder decoder(
        { RandomPicture(64, 48, 1), RandomPicture(64, 48, 2), RandomPicture(64, 48, 3), RandomPicture(64, 48, 4) });
    EffectEnvironment environment { .OldFilmLines = lines, .random = random, .overlayDecoder = &decoder };
    environment.bands = pool;
    std::vector<Bitmap24> frames;
    for (int frame = 0; frame < 2; ++frame) {
        Bitmap24 picture = original;
        RunEffectPipeline(picture, amounts, environment);
        frames.push_back(std::move(picture));
    }
    return frames;
}

TEST(BandedEffects, SameBytesWithOneThreadAndWithMany)
{
    // Wide enough for several strips of the neighbourhood passes; a height
    // and width that no band count divides evenly.
    const Bitmap24 original = RandomPicture(517, 203, 9);
    std::vector<std::unique_ptr<BandPool>> pools;
    for (const int threads : { 2, 3, 4, 7 })
        pools.push_back(std::make_unique<BandPool>(threads));
    for (const NamedAmounts& c : EveryEffectAlone()) {
        const std::vector<Bitmap24> single = TwoFrames(original, c.amounts, nullptr);
        ASSERT_NE(single.front(), original) << c.name << " changes nothing, so it shows nothing";
        for (const auto& pool : pools)
            EXPECT_EQ(TwoFrames(original, c.amounts, pool.get()), single)
                << c.name << ", " << pool->Threads() << " threads";
    }
}

TEST(BandedEffects, SmallAndOddPicturesToo)
{
    BandPool pool(4);
    const EffectAmounts all { .Brightness = 30,
        .Mosaic = 1,
        .Contrast = 40,
        .Saturation = 60,
        .Blur = 4,
        .Sharpen = 3,
        .Emboss = 2,
        .Noise = 20,
        .OldFilm = 5,
        .Red = 10,
        .Green = -10,
        .Blue = 5 };
    for (const auto& [width, height] : { std::pair { 1, 1 }, { 1, 40 }, { 300, 1 }, { 129, 2 }, { 700, 33 } }) {
        const Bitmap24 original = RandomPicture(width, height, 4);
        EXPECT_EQ(TwoFrames(original, all, &pool), TwoFrames(original, all, nullptr)) << width << "x" << height;
    }
}

// A redrawn value shifts every later draw: the bands after it must be drawn
// again. Amount 244 redraws most often of the amounts noise takes (when a
// word's product falls below 2^32 mod 244); a seed that redraws within the
// first of four bands is looked for.
TEST(BandedEffects, NoiseAfterARedrawIsTheSame)
{
    constexpr int kAmount = 244;
    const Bitmap24 original = RandomPicture(640, 360, 12);
    const auto firstBandDraws = static_cast<std::size_t>(BandRows(360, 0, 4).end) * 640 * 3;
    std::uint64_t seed = 1;
    for (;; ++seed) {
        FastRandom probe(seed);
        std::vector<std::uint8_t> run(firstBandDraws);
        if (probe.RandomByteRun(kAmount, run) > firstBandDraws)
            break;
        ASSERT_LT(seed, 20000u) << "no run with a redraw found";
    }
    BandPool pool(4);
    Bitmap24 single = original;
    FastRandom singleRandom(seed);
    Noise(single, kAmount, singleRandom);
    Bitmap24 banded = original;
    FastRandom bandedRandom(seed);
    std::vector<std::uint8_t> buffer;
    Noise(banded, kAmount, bandedRandom, &pool, &buffer);
    EXPECT_EQ(banded, single) << "seed " << seed;
    EXPECT_EQ(bandedRandom.Random(1000000), singleRandom.Random(1000000));
}

TEST(BandPool, RunsEveryBandOnceAndAllAtOnce)
{
    BandPool pool(4);
    for (int round = 0; round < 50; ++round) {
        std::vector<std::atomic<int>> runs(4);
        std::atomic<int> arrived { 0 };
        // Each band waits for all the others: this ends only if the four
        // bands run at the same time.
        pool.Run(4, [&](int band) {
            ++runs[static_cast<std::size_t>(band)];
            ++arrived;
            while (arrived.load() < 4) { }
        });
        for (const auto& count : runs)
            EXPECT_EQ(count.load(), 1);
    }
    std::vector<int> order;
    BandPool(1).Run(3, [&](int band) { order.push_back(band); });
    EXPECT_EQ(order, (std::vector<int> { 0, 1, 2 }));
}

TEST(BandPool, BandRowsCoverThePictureOnTheGrid)
{
    for (const int bands : { 1, 2, 3, 5 }) {
        int next = 0;
        for (int band = 0; band < bands; ++band) {
            const RowSpan rows = BandRows(101, band, bands, 7);
            EXPECT_EQ(rows.first, next);
            EXPECT_TRUE(rows.first % 7 == 0 || rows.first == 101);
            EXPECT_GE(rows.end, rows.first);
            next = rows.end;
        }
        EXPECT_EQ(next, 101);
    }
}

} // namespace
} // namespace tessaly::tools
