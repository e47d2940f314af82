// Ctrl+C half way through a conversion: tessaly-convert stops through the
// engine's stop path, so the output is finished (index, duration) and kept,
// the task is reported stopped and the exit status is the shell's 130.

#include "MediaFixtures.h"
#include "TFFDecoder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path programDir()
{
    return fs::path(std::getenv("TESSALY_PROGRAM_DIR"));
}

// The percentage of a progress line "name 42 %", -1 for other lines.
int PercentOf(const std::string& line)
{
    const auto end = line.rfind(" %");
    const auto start = line.rfind(' ', end == std::string::npos ? 0 : end - 1);
    if (end == std::string::npos || start == std::string::npos)
        return -1;
    return std::atoi(line.c_str() + start + 1);
}

struct Interrupted {
    int exitStatus = -1;
    int percentBeforeSignal = -1;
    std::string report; // every line of standard output
};

// Runs tessaly-convert and sends the signals, one right after the other,
// once a progress line shows at least stopPercent.
Interrupted ConvertAndInterrupt(
    const std::vector<std::string>& arguments, int stopPercent, std::initializer_list<int> signals = { SIGINT })
{
    const std::string program = (programDir() / "tessaly-convert").string();
    std::vector<char*> argv { const_cast<char*>(program.c_str()) };
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    Interrupted result;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program;
        close(fds[0]);
        return result;
    }
    FILE* output = fdopen(fds[0], "r");
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, output)) {
        const std::string line = buffer;
        result.report += line;
        const int percent = PercentOf(line);
        if (result.percentBeforeSignal < 0 && percent >= stopPercent) {
            result.percentBeforeSignal = percent;
            for (int signal : signals)
                kill(child, signal);
        }
    }
    std::fclose(output);
    int status = 0;
    waitpid(child, &status, 0);
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

constexpr double kLongSourceSeconds = 30.0;

// A source long enough, converted at a size slow enough to encode, that a
// signal lands well before the end; empty when it cannot be written.
fs::path WriteLongSource(const fs::path& folder)
{
    auto spec = tessaly::testing::standardFixture("mp4");
    spec.durationSeconds = kLongSourceSeconds;
    const fs::path source = folder / "long.mp4";
    std::string error;
    if (!tessaly::testing::writeFixture(spec, source, error)) {
        ADD_FAILURE() << error;
        return {};
    }
    return source;
}

TEST(StopSignal, CtrlCHalfWayKeepsAPlayableOutputOfTheConvertedLength)
{
    tessaly::engine::TFFDecoder probe;
    ASSERT_TRUE(probe.LoadEngine(programDir() / "LibAV")) << probe.LastLoadError();
    const fs::path folder = tessaly::testing::freshTestFolder("cli-stop-signal");
    const fs::path source = WriteLongSource(folder);
    ASSERT_FALSE(source.empty());
    const double totalSeconds = kLongSourceSeconds;

    struct Case {
        const char* profile;
        const char* target;
    };
    for (const Case& c :
        { Case { "MP4 Video (H.264)", "long_(new).mp4" }, Case { "MKV Video (H.264)", "long_(new).mkv" } }) {
        const fs::path output = folder / c.profile;
        fs::create_directories(output);
        const Interrupted run = ConvertAndInterrupt({ "--profile", c.profile, "--batch", "1", "--resolution",
                                                        "1280*720", "--output", output.string(), source.string() },
            40);
        SCOPED_TRACE(std::string(c.profile) + "\n" + run.report);
        ASSERT_GE(run.percentBeforeSignal, 40) << "the conversion ended before the signal";
        EXPECT_EQ(run.exitStatus, 130);
        EXPECT_NE(run.report.find("stopped"), std::string::npos);

        ASSERT_TRUE(probe.ProbeOpen((output / c.target).string())) << probe.ProbeLastError();
        const double seconds = static_cast<double>(probe.ProbeFileInfo().durationUs) / 1e6;
        probe.ProbeClose();
        // The length converted when the signal came, within a second; one
        // more second above it for the conversion going on while the signal
        // reaches the worker.
        const double convertedSeconds = totalSeconds * run.percentBeforeSignal / 100.0;
        EXPECT_GE(seconds, convertedSeconds - 1.0);
        EXPECT_LE(seconds, convertedSeconds + 2.0);
        // The report says the output is partial and how much of it is kept.
        const std::size_t kept = run.report.find("stopped: kept ");
        ASSERT_NE(kept, std::string::npos);
        const double keptSeconds = std::strtod(run.report.c_str() + kept + 14, nullptr);
        EXPECT_NEAR(keptSeconds, seconds, 1.0);
        char total[32];
        std::snprintf(total, sizeof total, " s of %.1f s", totalSeconds);
        EXPECT_NE(run.report.find(total, kept), std::string::npos);
    }
}

// A second signal ends the converter at once, and takes the unfinished
// output with it: no temporary file, no empty placeholder under the name.
TEST(StopSignal, ASecondSignalEndsAtOnceLeavingNoFileBehind)
{
    const fs::path folder = tessaly::testing::freshTestFolder("cli-second-signal");
    const fs::path source = WriteLongSource(folder);
    ASSERT_FALSE(source.empty());
    const fs::path output = folder / "out";
    fs::create_directories(output);

    // Two different signals, which the kernel cannot merge into one.
    const Interrupted run = ConvertAndInterrupt(
        { "--profile", "MP4 Video (H.264)", "--resolution", "1280*720", "--output", output.string(), source.string() },
        10, { SIGINT, SIGTERM });
    SCOPED_TRACE(run.report);
    ASSERT_GE(run.percentBeforeSignal, 10) << "the conversion ended before the signals";
    // Which of the two the process takes first is the kernel's choice.
    EXPECT_TRUE(run.exitStatus == 130 || run.exitStatus == 143) << run.exitStatus;
    EXPECT_EQ(run.report.find("stopped"), std::string::npos) << "ended at once, not through the stop";
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(output))
        left.push_back(entry.path().filename().string());
    EXPECT_TRUE(left.empty()) << left.front();
}

} // namespace
