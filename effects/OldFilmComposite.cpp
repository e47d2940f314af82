#include "OldFilmComposite.h"

#include "BilinearResize.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <span>

namespace tessaly::tools {

namespace {

__extension__ typedef unsigned __int128 UnsignedWide;

// Calls use(value) for `draws` successive Random(n) draws of random, found
// from its words in pieces on the pool: first each piece counts the words it
// takes, then each knows which draws its words are and uses them. The words
// looked at allow for more redraws than are likely; false, with nothing
// used, when they were not enough. Leaves random after the last draw.
template <typename Use> bool SpeckleInPieces(FastRandom& random, int n, std::uint64_t draws, BandPool& pool, Use use)
{
    const std::uint64_t words = draws + draws / 64 + 64;
    const std::uint32_t redrawBelow = FastRandom::RedrawBelow(n);
    const int pieces = pool.Threads();
    const auto pieceStart = [&](int piece) { return words * static_cast<std::uint64_t>(piece) / pieces; };
    std::vector<std::uint64_t> taken(static_cast<std::size_t>(pieces));
    pool.Run(pieces, [&](int piece) {
        std::uint64_t count = 0;
        random.VisitWords(pieceStart(piece), pieceStart(piece + 1),
            [&](std::uint64_t, std::uint32_t word) { count += FastRandom::Takes(word, n, redrawBelow) ? 1 : 0; });
        taken[static_cast<std::size_t>(piece)] = count;
    });
    std::vector<std::uint64_t> firstDraw(static_cast<std::size_t>(pieces) + 1, 0);
    for (int piece = 0; piece < pieces; ++piece)
        firstDraw[static_cast<std::size_t>(piece) + 1]
            = firstDraw[static_cast<std::size_t>(piece)] + taken[static_cast<std::size_t>(piece)];
    if (firstDraw.back() < draws)
        return false;
    std::atomic<std::uint64_t> lastWord { 0 };
    pool.Run(pieces, [&](int piece) {
        std::uint64_t draw = firstDraw[static_cast<std::size_t>(piece)];
        random.VisitWords(pieceStart(piece), pieceStart(piece + 1), [&](std::uint64_t w, std::uint32_t word) {
            if (draw >= draws || !FastRandom::Takes(word, n, redrawBelow))
                return;
            use(FastRandom::Value(word, n));
            if (++draw == draws)
                lastWord.store(w, std::memory_order_relaxed);
        });
    });
    random = random.Ahead(lastWord.load() + 1);
    return true;
}

} // namespace

bool NextOverlayFrame(OverlayDecoder& decoder, const std::function<void()>& pumpMessages, Bitmap24& picture)
{
    decoder.ProbeDecodeFrame();
    for (int test = 1; !decoder.ProbeDecodeFrame(); ++test) {
        if (test == kOverlayFrameAttempts)
            return false;
        if (pumpMessages)
            pumpMessages();
        if (decoder.AtEndOfStream())
            decoder.ProbeSeek(0);
        decoder.ProbeDecodeFrame();
    }
    return decoder.ProbeCopyFrame(picture) && !picture.empty();
}

LineColumnsSnapshot::LineColumnsSnapshot(const Bitmap24& bitmap, const OldFilmLineList& lines)
    : stride_(bitmap.stride())
    // Division of 32-bit values by multiplication (exact for any divisor).
    , strideReciprocal_(stride_ > 0 ? UINT64_MAX / static_cast<std::uint64_t>(stride_) + 1 : 0)
    , keptPlace_(static_cast<std::size_t>(stride_), -1)
{
    std::vector<int> columns;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const int column = lines[i].DrawColumn(bitmap.width()); column >= 0)
            columns.push_back(column);
    }
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());

    keptRowBytes_ = columns.size() * 3;
    for (std::size_t slot = 0; slot < columns.size(); ++slot) {
        for (int k = 0; k < 3; ++k)
            keptPlace_[static_cast<std::size_t>(columns[slot] * 3 + k)] = static_cast<int>(slot * 3) + k;
    }
    kept_.resize(keptRowBytes_ * static_cast<std::size_t>(bitmap.height()));
    for (int row = 0; row < bitmap.height(); ++row) {
        const std::uint8_t* bytes = bitmap.storageRow(row);
        std::uint8_t* keptRow = kept_.data() + keptRowBytes_ * static_cast<std::size_t>(row);
        for (std::size_t slot = 0; slot < columns.size(); ++slot)
            std::memcpy(keptRow + slot * 3, bytes + columns[slot] * 3, 3);
    }
}

void LineColumnsSnapshot::Speckle(Bitmap24& bitmap, RandomSource& random, BandPool* pool) const
{
    const std::int64_t pixelCount = std::int64_t { bitmap.width() } * bitmap.height();
    const auto byteRange = static_cast<int>(std::min<std::int64_t>(pixelCount * 3, INT_MAX));
    std::uint8_t* bytes = bitmap.data();
    auto restore = [&](int p) {
        const auto row
            = static_cast<std::size_t>((UnsignedWide { strideReciprocal_ } * static_cast<std::uint32_t>(p)) >> 64);
        const int place = keptPlace_[static_cast<std::size_t>(p) - row * static_cast<std::size_t>(stride_)];
        // Two draws may hit the same byte; both write its kept value.
        if (place >= 0)
            std::atomic_ref<std::uint8_t>(bytes[p]).store(
                kept_[row * keptRowBytes_ + static_cast<std::size_t>(place)], std::memory_order_relaxed);
    };
    auto* fast = dynamic_cast<FastRandom*>(&random);
    if (pool != nullptr && pool->Threads() > 1 && fast != nullptr && pixelCount > 0
        && SpeckleInPieces(*fast, byteRange, static_cast<std::uint64_t>(pixelCount), *pool, restore))
        return;
    std::vector<int> picks(4096);
    for (std::int64_t done = 0; done < pixelCount; done += static_cast<std::int64_t>(picks.size())) {
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(pixelCount - done, 4096));
        const std::span<int> batch(picks.data(), count);
        random.RandomRun(byteRange, batch);
        for (const int p : batch)
            restore(p);
    }
}

void OldFilmComposite(Bitmap24& region, OldFilmLineList& lines, OverlayDecoder& decoder, RandomSource& random,
    const std::function<void()>& pumpMessages, BandPool* pool, Bitmap24* overlayBuffer)
{
    if (region.empty())
        return;
    Bitmap24 ownOverlay;
    Bitmap24& overlay = overlayBuffer != nullptr ? *overlayBuffer : ownOverlay;
    if (!NextOverlayFrame(decoder, pumpMessages, overlay))
        return;
    const LineColumnsSnapshot snapshot(region, lines);
    DrawOldFilmLines(lines, region, random);
    snapshot.Speckle(region, random, pool);
    MultiplyByOverlay(region, overlay, pool);
}

} // namespace tessaly::tools
