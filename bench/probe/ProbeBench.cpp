// Probing speed: generates a folder of small media files (once) and probes
// each of them the way adding sources does (open, report, default stream
// records, close). Prints files per second, best of three rounds.
//
// usage: probe_bench <folder> [count]

#include "EngineLibrary.h"
#include "MediaFixtures.h"
#include "TFFDecoder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tessaly::testing::FixtureSpec;

// User plus system time used so far by the process, threads included, in seconds. Only the
// difference between two calls says anything about a piece of work.
double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A file already in the folder is kept, so only the first run with a given folder and count pays
// for the writing. A fixture that cannot be written ends the process with status 1.
std::vector<fs::path> generateFiles(const fs::path& folder, int count)
{
    fs::create_directories(folder);
    const std::vector<FixtureSpec>& kinds = tessaly::testing::standardFixtures();
    std::vector<fs::path> files;
    for (int i = 0; i < count; ++i) {
        FixtureSpec spec = kinds[static_cast<std::size_t>(i) % kinds.size()];
        // The length cycles through 1.0, 1.5, 2.0, 2.5 and 3.0 seconds: file 7 gets 1.0 + 2 * 0.5
        // = 2.0. spec is a copy, so the shared fixture list keeps its own durations.
        spec.durationSeconds = 1.0 + (i % 5) * 0.5;
        char name[32];
        // The index keeps names apart when the kinds repeat; file 7 starts with "007-".
        std::snprintf(name, sizeof name, "%03d-", i);
        const fs::path file = folder / (name + spec.name + spec.extension);
        std::string error;
        if (!fs::exists(file) && !tessaly::testing::writeFixture(spec, file, error)) {
            std::fprintf(stderr, "probe_bench: %s: %s\n", file.c_str(), error.c_str());
            std::exit(1);
        }
        files.push_back(file);
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: probe_bench <folder> [count]\n");
        return 2;
    }
    // atoi yields 0 for text that is no number, and the lower bound of 1 keeps the file list from
    // being empty.
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;
    // Generation ends before the first clock is read, so writing files is never part of the
    // measured time.
    const std::vector<fs::path> files = generateFiles(argv[1], count);

    using tessaly::engine::EngineLibrary;
    EngineLibrary::instance().bindLinked(TessalyEngineApi());
    tessaly::engine::TFFDecoder probe;
    double bestSeconds = 1e9;
    double bestCpuSeconds = 1e9;
    // Runs on through all three rounds, so the printed total covers every file three times. Each
    // file also adds one for a video width and one for a sample rate above zero.
    std::size_t reportBytes = 0;
    for (int round = 0; round < 3; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = cpuSeconds();
        for (const fs::path& file : files) {
            // One decoder serves all files, so each is closed before the next is opened. A file
            // that fails to open ends the run, since a rate over fewer files would not compare.
            if (!probe.ProbeOpen(file.string())) {
                std::fprintf(stderr, "probe_bench: %s\n", probe.ProbeLastError().c_str());
                return 1;
            }
            reportBytes += probe.ProbeReport().size();
            reportBytes += static_cast<std::size_t>(probe.ProbeVideoInfo(-1).width > 0);
            reportBytes += static_cast<std::size_t>(probe.ProbeAudioInfo(-1).sampleRate > 0);
            probe.ProbeClose();
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The two minima are kept apart, so the best wall time and the best CPU time may come from
        // different rounds.
        bestSeconds = std::min(bestSeconds, seconds);
        bestCpuSeconds = std::min(bestCpuSeconds, cpuSeconds() - cpuStart);
    }
    std::printf("engine: %zu files in %.1f ms wall, %.1f ms CPU: %.0f files/s wall, %.0f files/s CPU (in process, best "
                "of 3; %zu report bytes)\n",
        files.size(), bestSeconds * 1000.0, bestCpuSeconds * 1000.0, static_cast<double>(files.size()) / bestSeconds,
        static_cast<double>(files.size()) / bestCpuSeconds, reportBytes);
    return 0;
}
