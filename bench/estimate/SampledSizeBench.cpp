// The sampled size estimate against the real output: for each source, the
// time from asking to the estimate and the estimate's error against the
// size the batch then writes with the same profile and quality.
//
// usage: sampled_size_bench [--idle] [--estimate-only] [--fixtures <folder> <seconds>]
//            <program folder> <output folder> <profile> <quality entry> [source...]
// --fixtures writes the test fixtures with a picture, lengthened to the
// given seconds, into the folder and takes them as the sources. --idle runs
// the sample at the idle priority the program uses (else normal, to time
// the work alone).

#include "BatchQueue.h"
#include "EngineLibrary.h"
#include "EngineMediaLookup.h"
#include "MediaFixtures.h"
#include "PostedEventLoop.h"
#include "ProfileCatalog.h"
#include "SizeSampler.h"
#include "SourceTask.h"
#include "TFFDecoder.h"
#include "TFFEncoder.h"
#include "TaskSetup.h"
#include "tessaly/common/AssetPaths.h"
#include "tessaly/engine/EngineApi.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace tessaly;
using Clock = std::chrono::steady_clock;

namespace {

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Converts the task in full and returns the size of the file written, or 0 if it could not be
// queued or no output was reported. The task is taken by value because the queue gets a pointer to
// it, which leaves the caller's record alone.
std::uintmax_t ConvertedBytes(TTree task, const BuilderSettings& settings, const MediaLookup& media)
{
    engine::PostedEventLoop loop;
    engine::TFFEncoder encoder;
    // The encoder's events go to the loop, so the dispatcher has to be in place before StartTask,
    // and RunUntil has to run for OnTerminate to be reached.
    encoder.SetEventDispatcher(loop.Dispatcher());
    bool ended = false;
    std::string output;
    encoder.OnTerminate = [&](const engine::TTerminateInfo& info) {
        // A negative task number marks the end of the whole run; other calls report a single task.
        // A failed task leaves output empty, which becomes the 0 returned below.
        if (info.EngineTask < 0)
            ended = true;
        else if (!info.Failed)
            output = info.OutputFile;
    };
    run::EncoderTaskQueue queue(encoder);
    BuilderState state;
    // Returns before the wait, since nothing has been started that would set ended.
    if (!run::QueueTasks(queue, { { &task, settings, {} } }, media, state).ok)
        return 0;
    encoder.StartTask(1);
    loop.RunUntil(ended);
    if (output.empty())
        return 0;
    const std::uintmax_t bytes = fs::file_size(output);
    // Removed once measured, so converted files do not pile up over a long list of sources.
    fs::remove(output);
    return bytes;
}

// Returns the paths of the fixtures that are ready to use. A file already in the folder is taken
// as it is, whatever its length, so a different number of seconds needs an empty folder.
std::vector<std::string> WriteFixtures(const fs::path& folder, double seconds)
{
    fs::create_directories(folder);
    std::vector<std::string> files;
    std::vector<testing::FixtureSpec> specs = testing::standardFixtures();
    for (const testing::FixtureSpec& spec : testing::realWorldFixtures())
        specs.push_back(spec);
    // Taken by value because the duration is overwritten below.
    for (testing::FixtureSpec spec : specs) {
        if (spec.videoEncoder.empty())
            continue;
        spec.durationSeconds = seconds;
        const fs::path file = folder / (spec.name + spec.extension);
        std::string error;
        // Writing is tried only if the file does not exist. A failure is reported and costs that
        // fixture alone.
        if (!fs::exists(file) && !testing::writeFixture(spec, file, error)) {
            std::fprintf(stderr, "%s: %s\n", spec.name.c_str(), error.c_str());
            continue;
        }
        files.push_back(file.string());
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    bool idle = false;
    bool estimateOnly = false;
    std::vector<std::string> sources;
    std::vector<std::string> positional;
    // Options may stand anywhere among the arguments. Whatever is not recognised is positional,
    // including a --fixtures without two arguments after it.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--idle") == 0)
            idle = true;
        else if (std::strcmp(argv[i], "--estimate-only") == 0)
            estimateOnly = true;
        else if (std::strcmp(argv[i], "--fixtures") == 0 && i + 2 < argc) {
            // Replaces the list, so the last --fixtures counts. The fixtures are written during
            // parsing, before the positional arguments are checked.
            sources = WriteFixtures(argv[i + 1], std::stod(argv[i + 2]));
            i += 2;
        } else
            positional.emplace_back(argv[i]);
    }
    if (positional.size() < 4) {
        std::fprintf(stderr,
            "usage: %s [--idle] [--estimate-only] [--fixtures <folder> <seconds>] <program folder> <output folder> "
            "<profile> <quality entry> [source...]\n",
            argv[0]);
        return 2;
    }
    const fs::path programFolder = positional[0];
    const fs::path outputFolder = positional[1];
    // Everything after the four required arguments is a source and follows the fixtures in the
    // table.
    sources.insert(sources.end(), positional.begin() + 4, positional.end());
    // Must come before the decoder, the sampler and the encoder below use the engine.
    engine::EngineLibrary::instance().bindLinked(TessalyEngineApi());
    auto catalog = profiles::LoadCatalog(programFolder / std::string(assets::kCatalogFile));
    if (!catalog.ok()) {
        std::fprintf(stderr, "%s\n", catalog.error.describe().c_str());
        return 1;
    }
    // The search does not stop at a match, so the last profile of that name is taken; -1 means
    // none was found.
    int profileIndex = -1;
    for (std::size_t i = 0; i < catalog.profiles.size(); ++i)
        if (catalog.profiles[i].Name == positional[2])
            profileIndex = static_cast<int>(i);
    if (profileIndex < 0) {
        std::fprintf(stderr, "no profile \"%s\"\n", positional[2].c_str());
        return 1;
    }
    fs::create_directories(outputFolder);
    const EngineMediaLookup media;
    engine::TFFDecoder probe;
    // The table goes to stdout and all messages to stderr, so redirecting stdout gives a plain
    // Markdown table.
    std::printf("| source | profile | estimate | output | error | estimate after |\n|---|---|---|---|---|---|\n");
    int id = 1;
    for (const std::string& source : sources) {
        std::string error;
        const auto probed = run::ProbeSourceTask(probe, source, id++, error);
        if (!probed) {
            std::fprintf(stderr, "%s: %s\n", source.c_str(), error.c_str());
            continue;
        }
        // A fresh copy for each source, because PrepareTask gets a pointer it can write through
        // and one source's changes must not reach the next.
        TFormat profile = catalog.profiles[static_cast<std::size_t>(profileIndex)];
        // Appending an empty path gives each folder its trailing separator: "out" becomes "out/"
        // and "out/Merge/".
        const auto prepared = run::PrepareTask({ .origin = run::TaskOrigin::ProbedFile,
            .source = &*probed,
            .profile = &profile,
            .profileIndex = profileIndex,
            .choices = { .videoBitRate = positional[3] },
            .folders = { (outputFolder / "").string(), (outputFolder / "Merge" / "").string() } });
        if (prepared.profileRefused || !prepared.problems.empty()) {
            std::fprintf(stderr, "%s: the profile does not take it\n", source.c_str());
            continue;
        }
        // Taken before the sampler is constructed, so its setup counts towards the time to the
        // estimate.
        const Clock::time_point asked = Clock::now();
        // The sampler's callback refers to this promise, so it is declared first and destroyed
        // last. get() below blocks until the callback has run, and a second set_value would throw.
        std::promise<estimate::SampleOutcome> told;
        estimate::SizeSampler sampler({ prepared.task, prepared.settings, outputFolder / "sample",
                                          idle ? engine::TThreadPriority::Idle : engine::TThreadPriority::Normal },
            media, [&](const estimate::SampleOutcome& outcome) { told.set_value(outcome); });
        const estimate::SampleOutcome outcome = told.get_future().get();
        // Read before the real conversion, which must not count towards the estimate's time.
        const double estimateSeconds = SecondsSince(asked);
        if (!outcome.bytes) {
            std::fprintf(stderr, "%s: %s\n", source.c_str(), outcome.failureText.c_str());
            continue;
        }
        const double estimated = static_cast<double>(*outcome.bytes);
        if (estimateOnly) {
            std::printf("| %s | %s | %.2f MB | - | - | %.1f s |\n", fs::path(source).filename().c_str(),
                positional[2].c_str(), estimated / 1048576.0, estimateSeconds);
            std::fflush(stdout);
            continue;
        }
        const double real = static_cast<double>(ConvertedBytes(prepared.task, prepared.settings, media));
        // The error is relative to the real size: 5.5 MB estimated against 5 MB written gives
        // +10.0 %. A size of 0, which ConvertedBytes returns on failure, prints 0.0 instead of
        // dividing by zero.
        std::printf("| %s | %s | %.2f MB | %.2f MB | %+.1f %% | %.1f s |\n", fs::path(source).filename().c_str(),
            positional[2].c_str(), estimated / 1048576.0, real / 1048576.0,
            real > 0 ? (estimated / real - 1.0) * 100.0 : 0.0, estimateSeconds);
        // Shows each row as soon as it is done, even when stdout is a buffered pipe or file.
        std::fflush(stdout);
    }
    return 0;
}
