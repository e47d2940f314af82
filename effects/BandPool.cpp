/*
 * Splits rows into bands and runs a function for each band on helper threads and the caller. Run
 * publishes the work under mutex_ with a new generation_; the helpers in Serve and the caller then
 * draw band numbers in TakeBands. Run returns only when unfinished_ is zero, so the borrowed
 * function outlives its use.
 */
#include "BandPool.h"

#include <algorithm>

namespace tessaly::tools {

// With height 10, align 4 and 2 bands there are 3 units, so the bands are [0, 4) and [4, 10).
RowSpan BandRows(int height, int band, int bands, int align)
{
    align = std::max(align, 1);
    const int units = (height + align - 1) / align;
    const auto edge
        = [&](int k) { return std::min(static_cast<int>(static_cast<long long>(units) * k / bands) * align, height); };
    return { edge(band), band + 1 == bands ? height : edge(band + 1) };
}

BandPool::BandPool(int threads)
{
    for (int i = 1; i < threads; ++i)
        helpers_.emplace_back([this] { Serve(); });
}

BandPool::~BandPool()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_)
        helper.join();
}

void BandPool::TakeBands(unsigned generation)
{
    for (;;) {
        int band = 0;
        const std::function<void(int)>* work = nullptr;
        {
            // A helper that woke late must not take bands of a later run.
            std::lock_guard lock(mutex_);
            if (generation_ != generation || nextBand_ >= bands_)
                return;
            band = nextBand_++;
            work = work_;
        }
        (*work)(band);
        std::lock_guard lock(mutex_);
        // Counted after the work has returned, not when the band is taken, so zero means finished.
        if (--unfinished_ == 0)
            done_.notify_all();
    }
}

void BandPool::Run(int bands, const std::function<void(int)>& work)
{
    if (bands <= 0)
        return;
    if (helpers_.empty() || bands == 1) {
        for (int band = 0; band < bands; ++band)
            work(band);
        return;
    }
    unsigned generation = 0;
    {
        std::lock_guard lock(mutex_);
        work_ = &work;
        bands_ = bands;
        nextBand_ = 0;
        unfinished_ = bands;
        generation = ++generation_;
    }
    wake_.notify_all();
    TakeBands(generation);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return unfinished_ == 0; });
    // Keeps a helper that wakes after the run asleep until the next one.
    work_ = nullptr;
}

void BandPool::Serve()
{
    unsigned seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || (generation_ != seen && work_ != nullptr); });
            if (stopping_)
                return;
            seen = generation_;
        }
        TakeBands(seen);
    }
}

} // namespace tessaly::tools
