// Measures the engine's player on a clip the script generated: A/V sync,
// a plain play to the end (the script takes its CPU time), seek latency
// and resident memory over a long play.
//
// usage: player_bench sync|play|seek|memory <clip>

#include "player/MediaPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace tessaly::engine;
using Clock = std::chrono::steady_clock;

// The main window's display panel.
constexpr int kPanelWidth = 280;
constexpr int kPanelHeight = 209;

// What the player reported, for the measuring thread to wait on.
class Reports {
public:
    // The callbacks keep a pointer to this object, so it must outlive the player. The measuring
    // functions declare their Reports before the player, which is therefore destroyed first.
    PlayerCallbacks callbacks()
    {
        PlayerCallbacks callbacks;
        callbacks.fileOpen = [this](const TFileOpenInfo& info, int&, int&) { durationUs = info.durationUs; };
        callbacks.picture = [this](PlayerPicture) {
            // Only the count and the arrival time are kept, both under the lock, so a waiting
            // thread sees them change together. The picture itself is dropped.
            std::lock_guard lock(mutex_);
            ++pictures_;
            lastPictureAt_ = Clock::now();
            changed_.notify_all();
        };
        callbacks.state = [this](TPlayState state) {
            std::lock_guard lock(mutex_);
            // The other states wake the waiters too, but their conditions are checked again and
            // they go back to waiting. Once set, ended_ stays set.
            if (state == psEnd)
                ended_ = true;
            changed_.notify_all();
        };
        return callbacks;
    }

    int pictures() const
    {
        std::lock_guard lock(mutex_);
        return pictures_;
    }

    // The moment the picture after the first `seen` ones came; false after
    // the limit.
    bool waitForPicture(int seen, Clock::time_point& at, std::chrono::seconds limit = std::chrono::seconds(10))
    {
        std::unique_lock lock(mutex_);
        // The condition compares counts, so a picture that came between reading `seen` and this
        // call is not missed: the wait then returns at once.
        if (!changed_.wait_for(lock, limit, [&] { return pictures_ > seen; }))
            return false;
        at = lastPictureAt_;
        return true;
    }

    bool waitForEnd(std::chrono::seconds limit)
    {
        std::unique_lock lock(mutex_);
        // Returns true at once when the end was already reported, and false when the limit passes
        // first; measureMemory uses that as its one-second tick.
        return changed_.wait_for(lock, limit, [&] { return ended_; });
    }

    // Zero until the player reports an opened file; the time limits and the range of seek
    // positions are worked out from it.
    std::int64_t durationUs = 0;

private:
    // Mutable so that pictures(), which is const, can still take the lock.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int pictures_ = 0;
    bool ended_ = false;
    Clock::time_point lastPictureAt_;
};

// Prints the reason for a failure itself, so callers just return their exit code.
bool openClip(player::MediaPlayer& player, const char* clip, bool paused)
{
    PlayerOpenRequest request;
    request.path = clip;
    request.startPaused = paused;
    request.screenWidth = kPanelWidth;
    request.screenHeight = kPanelHeight;
    std::string error;
    if (!player.open(request, error)) {
        std::fprintf(stderr, "cannot open %s: %s\n", clip, error.c_str());
        return false;
    }
    return true;
}

// Nearest-rank percentile: for 20 values and a fraction of 0.5, ceil(10) - 1 picks index 9, the
// tenth smallest, with no averaging of the middle two. The vector is taken by value, so sorting
// leaves the caller's order alone.
double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

// CPU time of the whole process, all threads: on a loaded machine the wall
// time of a seek mostly measures waiting for a processor.
double processCpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return time.tv_sec * 1000.0 + time.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

int measureSync(const char* clip)
{
    std::mutex mutex;
    std::vector<double> offsetsMs;
    Reports reports;
    player::MediaPlayer player(reports.callbacks(), [&](std::int64_t videoUs, std::int64_t clockUs) {
        std::lock_guard lock(mutex);
        // Microseconds to milliseconds with the sign kept: a video time of 1,040,000 against a
        // clock of 1,000,000 gives +40.0, which still counts as in sync.
        offsetsMs.push_back(static_cast<double>(videoUs - clockUs) / 1000.0);
    });
    if (!openClip(player, clip, false))
        return 1;
    // Whole seconds of the clip plus 30 for start-up and delays: a clip of 10.5 s may take 40 s
    // before the run counts as failed.
    if (!reports.waitForEnd(std::chrono::seconds(reports.durationUs / 1'000'000 + 30))) {
        std::fprintf(stderr, "the clip did not play to its end\n");
        return 1;
    }
    // Stopped before the offsets are read, since the code below goes through offsetsMs without
    // taking the lock.
    player.stop(true);
    std::vector<double> magnitudes;
    for (double offset : offsetsMs)
        magnitudes.push_back(std::abs(offset));
    const auto within = std::count_if(magnitudes.begin(), magnitudes.end(), [](double ms) { return ms <= 40.0; });
    // Without any presented picture the share is 0, so an empty run fails instead of dividing by
    // zero. With 1,000 pictures, 990 within the limit pass and 989 do not.
    const double share = magnitudes.empty() ? 0 : 100.0 * static_cast<double>(within) / magnitudes.size();
    std::printf("sync: %zu pictures presented (%d handed out), |video - audio clock| <= 40 ms for %.2f %%, "
                "p99 %.1f ms, max %.1f ms -> %s\n",
        magnitudes.size(), reports.pictures(), share, percentile(magnitudes, 0.99),
        magnitudes.empty() ? 0.0 : *std::max_element(magnitudes.begin(), magnitudes.end()),
        share >= 99.0 ? "PASS" : "FAIL");
    // Exit code 2 means the measurement ran but missed its target; 1 means it could not be made.
    // The seek and memory modes do the same.
    return share >= 99.0 ? 0 : 2;
}

// Has no target of its own: it succeeds when the end is reached, and prints the picture count
// either way.
int playToEnd(const char* clip)
{
    Reports reports;
    player::MediaPlayer player(reports.callbacks());
    if (!openClip(player, clip, false))
        return 1;
    const bool ended = reports.waitForEnd(std::chrono::seconds(reports.durationUs / 1'000'000 + 30));
    player.stop(true);
    std::printf("play: %d pictures presented%s\n", reports.pictures(), ended ? "" : " (did not reach the end)");
    return ended ? 0 : 1;
}

int measureSeeks(const char* clip)
{
    constexpr int kSeeks = 20;
    Reports reports;
    player::MediaPlayer player(reports.callbacks());
    Clock::time_point shownAt;
    // The first picture is waited for here, so that it cannot be taken for the answer to the first
    // seek.
    if (!openClip(player, clip, true) || !reports.waitForPicture(0, shownAt))
        return 1;
    // The same positions on every run, spread over the clip but not
    // landing on its key frames.
    std::mt19937_64 random(21);
    // The distribution needs its upper bound to be no less than its lower one, so an unknown
    // duration of 0 still gives the range 0 to 1. Otherwise the last position is one microsecond
    // before the end.
    std::uniform_int_distribution<std::int64_t> position(0, std::max<std::int64_t>(reports.durationUs - 1, 1));
    std::vector<double> latenciesMs;
    std::vector<double> cpuMs;
    for (int i = 0; i < kSeeks; ++i) {
        // Must be read before the seek: a picture that arrives quickly would otherwise already be
        // in the count, and the wait would look for another one.
        const int seen = reports.pictures();
        const std::int64_t targetUs = position(random);
        const Clock::time_point start = Clock::now();
        const double cpuStart = processCpuMs();
        player.seek(targetUs);
        if (!reports.waitForPicture(seen, shownAt)) {
            std::fprintf(stderr, "no picture after the seek to %lld us\n", static_cast<long long>(targetUs));
            return 1;
        }
        // Uses the time noted in the picture callback, so the delay until this thread wakes up is
        // not part of the latency.
        latenciesMs.push_back(std::chrono::duration<double, std::milli>(shownAt - start).count());
        cpuMs.push_back(processCpuMs() - cpuStart);
    }
    player.stop(true);
    const double median = percentile(latenciesMs, 0.5);
    // Each failed seek has returned by now, so the list holds all kSeeks values and its largest
    // element exists.
    std::printf("seek: %d seeks while paused, seek -> picture median %.1f ms, max %.1f ms (CPU time per seek: "
                "median %.1f ms) -> %s\n",
        kSeeks, median, *std::max_element(latenciesMs.begin(), latenciesMs.end()), percentile(cpuMs, 0.5),
        median <= 150.0 ? "PASS" : "FAIL");
    return median <= 150.0 ? 0 : 2;
}

double residentMb()
{
    long pages = 0;
    long resident = 0;
    // The second field of statm is the resident size in pages; the first, the total size, is read
    // only to get past it. With pages of 4,096 bytes, 25,600 of them make 100 MB.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int measureMemory(const char* clip)
{
    // The resident size may move by a little with the allocator's caches.
    constexpr double kToleranceMb = 2.0;
    Reports reports;
    player::MediaPlayer player(reports.callbacks());
    if (!openClip(player, clip, false))
        return 1;
    const int seconds = static_cast<int>(reports.durationUs / 1'000'000);
    double afterFiveMb = 0;
    double highestMb = 0;
    for (int second = 1; second <= seconds; ++second) {
        // Serves as the one-second pause between samples and leaves the loop early once the clip
        // has ended.
        if (reports.waitForEnd(std::chrono::seconds(1)))
            break;
        const double rss = residentMb();
        // The sample at five seconds is the baseline, which keeps the growth while the player
        // starts up out of the comparison; later samples only raise the maximum.
        if (second == 5)
            afterFiveMb = rss;
        if (second > 5)
            highestMb = std::max(highestMb, rss);
    }
    player.stop(true);
    // Only growth counts against the player: from a baseline of 180.0 MB, a peak of 181.9 MB
    // passes, 182.1 MB fails, and any drop passes.
    const bool flat = highestMb <= afterFiveMb + kToleranceMb;
    std::printf("memory: resident %.1f MB after 5 s, at most %.1f MB until the end (%d s) -> %s\n", afterFiveMb,
        highestMb, seconds, flat ? "PASS" : "FAIL");
    return flat ? 0 : 2;
}

} // namespace

// Runs one mode per process, so the CPU time and memory of one measurement do not mix with those
// of another. The mode's result becomes the exit code for the script.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: player_bench sync|play|seek|memory <clip>\n");
        return 1;
    }
    const std::string mode = argv[1];
    if (mode == "sync")
        return measureSync(argv[2]);
    if (mode == "play")
        return playToEnd(argv[2]);
    if (mode == "seek")
        return measureSeeks(argv[2]);
    if (mode == "memory")
        return measureMemory(argv[2]);
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 1;
}
