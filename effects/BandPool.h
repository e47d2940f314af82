#pragma once
// A small set of threads that the effect pipeline splits a picture over, in
// horizontal bands, for the operations that keep to their own rows. The
// calling thread works too, so a pool of one thread runs everything on the
// caller, and every split gives the same bytes as that.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tessaly::tools {

// The rows [first, end) of one band.
struct RowSpan {
    int first = 0;
    int end = 0;
};

// Band `band` of `bands` over height rows, each band's first row a multiple
// of align (the last band takes the rest).
RowSpan BandRows(int height, int band, int bands, int align = 1);

class BandPool {
public:
    // threads counts the caller: threads - 1 helpers are started (none for
    // 1 or less).
    explicit BandPool(int threads);
    ~BandPool();
    BandPool(const BandPool&) = delete;
    BandPool& operator=(const BandPool&) = delete;

    int Threads() const { return static_cast<int>(helpers_.size()) + 1; }

    // Calls work(band) for every band in [0, bands) and returns when all
    // have returned. Each band runs on one thread from start to end; with
    // no more bands than Threads(), all bands run at the same time, so a
    // band may wait for another. Not reentrant; one caller at a time.
    void Run(int bands, const std::function<void(int)>& work);

private:
    void Serve();
    // Takes and runs bands of run `generation` until none is left.
    void TakeBands(unsigned generation);

    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* work_ = nullptr;
    int bands_ = 0;
    int nextBand_ = 0;
    int unfinished_ = 0;
    unsigned generation_ = 0;
    bool stopping_ = false;
};

} // namespace tessaly::tools
