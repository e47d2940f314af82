#include "NeighbourhoodOperations.h"

#include "VectorClones.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace tessaly::tools {

namespace {

// Weights of the five-tap filter: corners at (x - d, r - d), (x + d, r - d),
// (x - d, r + d), (x + d, r + d), then the centre.
struct FiveTapWeights {
    int belowLeft;
    int belowRight;
    int aboveLeft;
    int aboveRight;
    int centre;

    constexpr int divisor() const
    {
        const int sum = belowLeft + belowRight + aboveLeft + aboveRight + centre;
        return sum == 0 ? 1 : sum;
    }
};

constexpr FiveTapWeights kSharpenWeights { 1, 1, 1, 1, -10 };
constexpr FiveTapWeights kEmbossWeights { 4, 4, -4, -4, 10 };

// One in-place pass in which every channel of pixel (x, r) becomes
// kernel(P(x-d, r-d), P(x+d, r-d), P(x-d, r+d), P(x+d, r+d), P(x, r)),
// coordinates held inside the picture, storage row 0 first and each row
// from left to right.
//
// A row reads only the rows r - d (finished earlier in this pass) and
// r + d (not yet touched), so its pixels do not depend on one another and
// the inner columns run as one flat loop. Only where clamping makes the
// row read itself (the bottom and top rows) does the order inside the
// row matter; those rows go pixel by pixel.
template <typename Kernel>
[[gnu::always_inline]] inline void CornerPass(Bitmap24& bitmap, int d, Kernel kernel, int rowBegin, int rowEnd)
{
    const int width = bitmap.width();
    const int height = bitmap.height();
    for (int row = rowBegin; row < rowEnd; ++row) {
        const int belowRow = std::max(row - d, 0);
        const int aboveRow = std::min(row + d, height - 1);
        std::uint8_t* out = bitmap.storageRow(row);
        const std::uint8_t* below = bitmap.storageRow(belowRow);
        const std::uint8_t* above = bitmap.storageRow(aboveRow);
        auto clampedPixel = [&](int x) {
            const int left = std::max(x - d, 0) * 3;
            const int right = std::min(x + d, width - 1) * 3;
            for (int k = 0; k < 3; ++k) {
                out[x * 3 + k]
                    = kernel(below[left + k], below[right + k], above[left + k], above[right + k], out[x * 3 + k]);
            }
        };
        if (belowRow == row || aboveRow == row) {
            for (int x = 0; x < width; ++x)
                clampedPixel(x);
            continue;
        }
        const int innerBegin = std::min(d, width);
        const int innerEnd = std::max(width - d, innerBegin);
        for (int x = 0; x < innerBegin; ++x)
            clampedPixel(x);
        const std::uint8_t* __restrict belowBytes = below;
        const std::uint8_t* __restrict aboveBytes = above;
        std::uint8_t* __restrict outBytes = out;
        const int shift = d * 3;
        for (int i = innerBegin * 3; i < innerEnd * 3; ++i) {
            outBytes[i] = kernel(belowBytes[i - shift], belowBytes[i + shift], aboveBytes[i - shift],
                aboveBytes[i + shift], outBytes[i]);
        }
        for (int x = innerEnd; x < width; ++x)
            clampedPixel(x);
    }
}

template <FiveTapWeights W>
[[gnu::always_inline]] inline void FiveTapFilter(Bitmap24& bitmap, int distance, int rowBegin, int rowEnd)
{
    CornerPass(
        bitmap, distance,
        [](int belowLeft, int belowRight, int aboveLeft, int aboveRight, int centre) {
            // The weighted sum of these filters stays within 16 bits, which
            // lets the division by the constant divisor run on short lanes.
            const auto sum = static_cast<std::int16_t>(W.belowLeft * belowLeft + W.belowRight * belowRight
                + W.aboveLeft * aboveLeft + W.aboveRight * aboveRight + W.centre * centre);
            const int value = sum / static_cast<std::int16_t>(W.divisor());
            return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
        },
        rowBegin, rowEnd);
}

// Rows [rowBegin, rowEnd) of one pass of each kind, vectorised.
TESSALY_VECTOR_CLONES void BlurRows(Bitmap24& bitmap, int d, int rowBegin, int rowEnd)
{
    CornerPass(
        bitmap, d,
        [](int belowLeft, int belowRight, int aboveLeft, int aboveRight, int) {
            return static_cast<std::uint8_t>((belowLeft + belowRight + aboveLeft + aboveRight) >> 2);
        },
        rowBegin, rowEnd);
}

TESSALY_VECTOR_CLONES void SharpenRows(Bitmap24& bitmap, int d, int rowBegin, int rowEnd)
{
    FiveTapFilter<kSharpenWeights>(bitmap, d, rowBegin, rowEnd);
}

TESSALY_VECTOR_CLONES void EmbossRows(Bitmap24& bitmap, int d, int rowBegin, int rowEnd)
{
    FiveTapFilter<kEmbossWeights>(bitmap, d, rowBegin, rowEnd);
}

void StageRows(Bitmap24& bitmap, const CornerStage& stage, int rowBegin, int rowEnd)
{
    switch (stage.filter) {
    case CornerFilter::Blur:
        BlurRows(bitmap, stage.distance, rowBegin, rowEnd);
        break;
    case CornerFilter::Sharpen:
        SharpenRows(bitmap, stage.distance, rowBegin, rowEnd);
        break;
    case CornerFilter::Emboss:
        EmbossRows(bitmap, stage.distance, rowBegin, rowEnd);
        break;
    }
}

// A blur pass costs about a quarter of a five-tap pass.
int StageCost(const CornerStage& stage)
{
    return stage.filter == CornerFilter::Blur ? 1 : 4;
}

// Rows a stage does between looks at the stage before it.
constexpr int kStageRows = 16;

class StageProgress {
public:
    explicit StageProgress(std::size_t stages)
        : rows_(stages)
    {
    }
    int Rows(std::size_t stage) const { return rows_[stage].value.load(std::memory_order_acquire); }
    void SetRows(std::size_t stage, int rows) { rows_[stage].value.store(rows, std::memory_order_release); }

private:
    // Each counter on a cache line of its own: they are written row by row.
    struct alignas(64) Counter {
        std::atomic<int> value { 0 };
    };
    std::vector<Counter> rows_;
};

void Pause(int round)
{
    if (round < 64) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    } else {
        std::this_thread::yield();
    }
}

constexpr bool weightedSumFitsShort(FiveTapWeights w)
{
    const int magnitude = 255
        * (std::max(w.belowLeft, -w.belowLeft) + std::max(w.belowRight, -w.belowRight)
            + std::max(w.aboveLeft, -w.aboveLeft) + std::max(w.aboveRight, -w.aboveRight)
            + std::max(w.centre, -w.centre));
    return magnitude <= 32767;
}
static_assert(weightedSumFitsShort(kSharpenWeights) && weightedSumFitsShort(kEmbossWeights));

} // namespace

void Mosaic(Bitmap24& bitmap, int blockSize)
{
    Mosaic(bitmap, blockSize, RowSpan { 0, bitmap.height() });
}

void Mosaic(Bitmap24& bitmap, int blockSize, RowSpan rows)
{
    if (blockSize < 1)
        return;
    const int width = bitmap.width();
    const int height = bitmap.height();
    const int offset = (blockSize + 1) / 2;
    std::vector<std::uint8_t> bandRow(static_cast<std::size_t>(width) * 3);
    // The band's pattern is taken before any of its rows is written. With
    // block size 1 the sample lies outside the block, one row up (untouched
    // yet) or, on the top row, to the right in the same row, so all samples
    // are original colours.
    for (int firstRow = rows.first; firstRow < std::min(rows.end, height); firstRow += blockSize) {
        const std::uint8_t* sampleRow = bitmap.storageRow(std::min(firstRow + offset, height - 1));
        for (int firstColumn = 0; firstColumn < width; firstColumn += blockSize) {
            const std::uint8_t* sample = sampleRow + std::min(firstColumn + offset, width - 1) * 3;
            const int lastColumn = std::min(firstColumn + blockSize, width);
            for (int x = firstColumn; x < lastColumn; ++x)
                std::memcpy(bandRow.data() + x * 3, sample, 3);
        }
        const int bandEnd = std::min(firstRow + blockSize, height);
        for (int row = firstRow; row < bandEnd; ++row)
            std::memcpy(bitmap.storageRow(row), bandRow.data(), bandRow.size());
    }
}

void Blur(Bitmap24& bitmap, int passes)
{
    for (int d = 1; d <= passes; ++d)
        BlurRows(bitmap, d, 0, bitmap.height());
}

void Sharpen(Bitmap24& bitmap, int distance)
{
    if (distance >= 1)
        SharpenRows(bitmap, distance, 0, bitmap.height());
}

void Emboss(Bitmap24& bitmap, int distance)
{
    if (distance >= 1)
        EmbossRows(bitmap, distance, 0, bitmap.height());
}

std::vector<CornerStage> CornerStagesOf(int blurPasses, int sharpenDistance, int embossDistance)
{
    std::vector<CornerStage> stages;
    for (int d = 1; d <= blurPasses; ++d)
        stages.push_back({ CornerFilter::Blur, d });
    if (sharpenDistance >= 1)
        stages.push_back({ CornerFilter::Sharpen, sharpenDistance });
    if (embossDistance >= 1)
        stages.push_back({ CornerFilter::Emboss, embossDistance });
    return stages;
}

void RunCornerStages(Bitmap24& bitmap, const std::vector<CornerStage>& stages, BandPool* pool)
{
    const int height = bitmap.height();
    const int threads = pool == nullptr ? 1 : std::min<int>(pool->Threads(), static_cast<int>(stages.size()));
    if (threads <= 1 || height < 2) {
        for (const CornerStage& stage : stages)
            StageRows(bitmap, stage, 0, height);
        return;
    }
    // Consecutive stages to each thread, about the same cost each.
    int totalCost = 0;
    for (const CornerStage& stage : stages)
        totalCost += StageCost(stage);
    std::vector<std::size_t> firstStage { 0 };
    for (std::size_t i = 0, cost = 0; i < stages.size() && firstStage.size() < static_cast<std::size_t>(threads); ++i) {
        cost += static_cast<std::size_t>(StageCost(stages[i]));
        if (cost * static_cast<std::size_t>(threads) >= static_cast<std::size_t>(totalCost) * firstStage.size()
            && i + 1 < stages.size())
            firstStage.push_back(i + 1);
    }
    firstStage.push_back(stages.size());
    const int chunks = static_cast<int>(firstStage.size()) - 1;

    // A stage may write row r once the stage before it has finished row
    // r + max(both distances): that stage then reads row r no more (its
    // rows read rows at most its distance below), and row r + this
    // distance, which this stage reads as it was before, is its final
    // value. Both stages then see what they see one after the other.
    StageProgress progress(stages.size());
    auto rowsAllowed = [&](std::size_t stage) {
        if (stage == 0)
            return height;
        const int before = progress.Rows(stage - 1);
        if (before >= height)
            return height;
        return std::max(before - std::max(stages[stage - 1].distance, stages[stage].distance), 0);
    };
    pool->Run(chunks, [&](int chunk) {
        const std::size_t first = firstStage[static_cast<std::size_t>(chunk)];
        const std::size_t end = firstStage[static_cast<std::size_t>(chunk) + 1];
        for (int round = 0; progress.Rows(end - 1) < height;) {
            bool moved = false;
            for (std::size_t stage = first; stage < end; ++stage) {
                const int done = progress.Rows(stage);
                const int until = std::min(rowsAllowed(stage), done + kStageRows);
                if (until <= done)
                    continue;
                StageRows(bitmap, stages[stage], done, until);
                progress.SetRows(stage, until);
                moved = true;
            }
            round = moved ? 0 : round + 1;
            if (!moved)
                Pause(round);
        }
    });
}

} // namespace tessaly::tools
