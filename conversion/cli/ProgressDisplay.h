#pragma once
// How tessaly-convert shows a running batch: on a terminal one bar per task,
// redrawn in place; otherwise one line per event, for logs.

#include "BatchProgress.h"
#include "EngineOptions.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace tessaly::cli {

class ProgressDisplay {
public:
    ProgressDisplay(std::ostream& out, std::ostream& err, const std::vector<TOutputOptions>& outputs, bool terminal);

    void Progress(int task, const run::BatchProgress& progress);
    void Ended(int task, const run::BatchProgress& progress, const run::TerminateOutcome& outcome);
    // The batch was stopped: tasks that never started are reported stopped
    // too, so every task has its ending.
    void Stopped(const run::BatchProgress& progress);

private:
    std::string Line(int task, const run::BatchProgress& progress) const;
    void Redraw(const run::BatchProgress& progress);

    std::ostream& out_;
    std::ostream& err_;
    std::vector<std::string> names_;
    std::vector<std::string> endings_; // "" while running, "done", "failed" or "stopped"
    bool terminal_;
    bool drawn_ = false;
};

} // namespace tessaly::cli
