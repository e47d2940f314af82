#include "OldFilmComposite.h"

#include "BilinearResize.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <span>

namespace tessaly::tools {

namespace {

__extension__ typedef unsigned __int128 UnsignedWide;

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

void LineColumnsSnapshot::Speckle(Bitmap24& bitmap, RandomSource& random) const
{
    const std::int64_t pixelCount = std::int64_t { bitmap.width() } * bitmap.height();
    const auto byteRange = static_cast<int>(std::min<std::int64_t>(pixelCount * 3, INT_MAX));
    std::uint8_t* bytes = bitmap.data();
    std::vector<int> picks(4096);
    for (std::int64_t done = 0; done < pixelCount; done += static_cast<std::int64_t>(picks.size())) {
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(pixelCount - done, 4096));
        const std::span<int> batch(picks.data(), count);
        random.RandomRun(byteRange, batch);
        for (const int p : batch) {
            const auto row
                = static_cast<std::size_t>((UnsignedWide { strideReciprocal_ } * static_cast<std::uint32_t>(p)) >> 64);
            const int place = keptPlace_[static_cast<std::size_t>(p) - row * static_cast<std::size_t>(stride_)];
            if (place >= 0)
                bytes[p] = kept_[row * keptRowBytes_ + static_cast<std::size_t>(place)];
        }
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
    snapshot.Speckle(region, random);
    MultiplyByOverlay(region, overlay, pool);
}

} // namespace tessaly::tools
