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
// from its words on the pool, in no particular order: use must give the same
// picture in any order and when called again for a draw. A word before word
// `draws` can only give one of the first `draws` draws, so the pieces of
// those words use what they take as they find it, side by side; the few
// draws that redrawn words leave short come from the words after, one at a
// time. The words looked at allow for more redraws than are likely; false
// when they were not enough (some of the draws are used then, so the caller
// draws them all again one by one). Leaves random after the last draw.
template <typename Use> bool SpeckleInPieces(FastRandom& random, int n, std::uint64_t draws, BandPool& pool, Use use)
{
    const std::uint64_t words = draws + draws / 64 + 64;
    const std::uint32_t redrawBelow = FastRandom::RedrawBelow(n);
    const int pieces = pool.Threads();
    const auto pieceStart = [&](int piece) { return draws * static_cast<std::uint64_t>(piece) / pieces; };
    std::vector<std::uint64_t> taken(static_cast<std::size_t>(pieces));
    pool.Run(pieces, [&](int piece) {
        std::uint64_t count = 0;
        random.VisitWords(pieceStart(piece), pieceStart(piece + 1), [&](std::uint64_t, std::uint32_t word) {
            if (!FastRandom::Takes(word, n, redrawBelow))
                return;
            use(FastRandom::Value(word, n));
            ++count;
        });
        taken[static_cast<std::size_t>(piece)] = count;
    });
    std::uint64_t drawn = 0;
    for (const std::uint64_t count : taken)
        drawn += count;
    std::uint64_t lastWord = draws - 1;
    if (drawn < draws) {
        random.VisitWords(draws, words, [&](std::uint64_t w, std::uint32_t word) {
            if (drawn >= draws || !FastRandom::Takes(word, n, redrawBelow))
                return;
            use(FastRandom::Value(word, n));
            if (++drawn == draws)
                lastWord = w;
        });
        if (drawn < draws)
            return false;
    }
    random = random.Ahead(lastWord + 1);
    return true;
}

} // namespace

bool NextOverlayFrame(OverlayDecoder& decoder, const std::function<void()>& pumpMessages, Bitmap24& picture)
{
    decoder.ProbeDecodeFrame();
    for (int test = 1; !decoder.ProbeDecodeFrame(); ++test) {
        // Leaving here skips the seek and the extra decode after the last failure, so 8 attempts
        // make at most 1 + 8 + 7 = 16 decodes.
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
    // Draw moves a line after painting it, so the columns must be read before the lines are drawn.
    // Replacements for dead lines are first painted in the next frame and need no slot.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const int column = lines[i].DrawColumn(bitmap.width()); column >= 0)
            columns.push_back(column);
    }
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());

    keptRowBytes_ = columns.size() * 3;
    // Columns 4 and 9 get slots 0 and 1, so row bytes 27 to 29 map to kept bytes 3 to 5.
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
