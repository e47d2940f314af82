#pragma once
// How tessaly-convert shows a running batch: on a terminal one line per task
// on standard error, redrawn in place and fitted to the terminal's width;
// otherwise one line per event on standard output for logs, or one JSON
// object per event. A summary line ends the batch.

#include "BatchProgress.h"
#include "CliArguments.h"
#include "EngineOptions.h"

#include <chrono>
#include <iosfwd>
#include <string>
#include <vector>

namespace tessaly::cli {

// What the display draws on: the resolved mode (never Auto) and, for bars,
// the terminal's width.
struct ProgressStyle {
    ProgressMode mode = ProgressMode::Lines;
    std::size_t columns = 80;
};

// Auto becomes bars when standard error is a terminal, else lines.
ProgressStyle ResolveProgressStyle(ProgressMode requested, bool errIsTerminal, std::size_t terminalColumns);

class ProgressDisplay {
public:
    // frameRates: each task's output frames per second, 0 when unknown.
    ProgressDisplay(std::ostream& out, std::ostream& err, const std::vector<TOutputOptions>& outputs,
        ProgressStyle style, std::vector<double> frameRates);

    void Progress(int task, const run::BatchProgress& progress);
    void Ended(int task, const run::BatchProgress& progress, const run::TerminateOutcome& outcome);
    // The batch was stopped: tasks that never started are reported stopped
    // too, so every task has its ending.
    void Stopped(const run::BatchProgress& progress);
    // The closing line: how many tasks were done, failed and stopped, and the
    // time the batch took.
    void Summary();

private:
    using Clock = std::chrono::steady_clock;

    std::string BarLine(int task, const run::BatchProgress& progress) const;
    std::string PlainLine(int task, const run::BatchProgress& progress) const;
    void JsonEvent(int task, const run::BatchProgress& progress, const std::string& failure) const;
    void Report(int task, const run::BatchProgress& progress, const std::string& failure = {});
    void Redraw(const run::BatchProgress& progress);
    std::int64_t WallUs(int task) const;

    std::ostream& out_;
    std::ostream& err_;
    ProgressStyle style_;
    std::vector<std::string> names_;
    std::vector<double> frameRates_;
    std::vector<std::string> endings_; // "" while running, "done", "failed" or "stopped"
    std::vector<std::optional<Clock::time_point>> started_;
    std::vector<bool> printed_; // the ended task's line is above the block
    // What a task's end tells beside its ending: its source was cut short.
    std::vector<std::string> notices_;
    Clock::time_point batchStart_ = Clock::now();
    int liveLines_ = 0; // the rows of the block drawn last
};

} // namespace tessaly::cli
