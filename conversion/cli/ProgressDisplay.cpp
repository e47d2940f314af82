/*
 * Follows a batch task by task and shows it as redrawn bars, plain lines or JSON events. Per-task
 * state sits in vectors of equal length, indexed by task number, and an empty ending marks a task
 * that has not ended. Progress starts a task's clock, while Ended and Stopped set its ending; all
 * three then report in the chosen mode. Bars go to standard error, lines and events to standard
 * output. Summary counts the endings, so it belongs after the last of them has been set.
 */
#include "ProgressDisplay.h"

#include "InfoJson.h"
#include "ProgressLine.h"
#include "SourceCutShort.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <ostream>

namespace tessaly::cli {
namespace {

// A terminal narrower than this still gets its lines cut to its width.
constexpr std::size_t kNarrowestColumns = 20;

// A negative number would turn into a huge index, so Progress and Ended check the range before
// they use it.
std::size_t Index(int task)
{
    return static_cast<std::size_t>(task);
}

} // namespace

ProgressStyle ResolveProgressStyle(ProgressMode requested, bool errIsTerminal, std::size_t terminalColumns)
{
    ProgressStyle style;
    style.mode
        = requested == ProgressMode::Auto ? (errIsTerminal ? ProgressMode::Bar : ProgressMode::Lines) : requested;
    // A width of 0 counts as unknown and becomes 80; 12 is raised to 20, and 132 stays. The lower
    // limit also keeps the later "columns - 1" from wrapping below zero.
    style.columns = terminalColumns > 0 ? std::max(terminalColumns, kNarrowestColumns) : 80;
    return style;
}

ProgressDisplay::ProgressDisplay(std::ostream& out, std::ostream& err, const std::vector<TOutputOptions>& outputs,
    ProgressStyle style, std::vector<double> frameRates)
    : out_(out)
    , err_(err)
    , style_(style)
    , frameRates_(std::move(frameRates))
    , endings_(outputs.size())
    , started_(outputs.size())
    , printed_(outputs.size(), false)
    , notices_(outputs.size())
{
    for (const auto& output : outputs)
        names_.push_back(std::filesystem::path(output.TargetFile).filename().string());
    // A list of rates that is too short is filled with 0, meaning unknown, so each task has an
    // element to look up.
    frameRates_.resize(outputs.size(), 0.0);
}

// Gives 0 for a task without a start time, and RatesOf then leaves out speed, frames per second
// and time left instead of dividing by zero.
std::int64_t ProgressDisplay::WallUs(int task) const
{
    const auto& started = started_.at(Index(task));
    if (!started)
        return 0;
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - *started).count();
}

std::string ProgressDisplay::BarLine(int task, const run::BatchProgress& progress) const
{
    const auto& row = progress.Table().at(Index(task));
    const TaskRates rates = RatesOf(row.positionUs, row.totalUs, WallUs(task), frameRates_.at(Index(task)));
    return TaskLine(names_.at(Index(task)), endings_.at(Index(task)), rates, style_.columns);
}

// "name 42 %" while running, "name done" (failed, stopped) at its end: one
// line per event for a log reader.
std::string ProgressDisplay::PlainLine(int task, const run::BatchProgress& progress) const
{
    const auto& row = progress.Table().at(Index(task));
    const auto& ending = endings_.at(Index(task));
    return names_.at(Index(task)) + " " + (ending.empty() ? run::PercentText(row) : ending);
}

// The ending doubles as the event's name, and a task without one reports "progress". The rates are
// written only while it runs; an error or a shortened source adds its key only when there is one.
void ProgressDisplay::JsonEvent(int task, const run::BatchProgress& progress, const std::string& failure) const
{
    const auto& row = progress.Table().at(Index(task));
    const auto& ending = endings_.at(Index(task));
    const TaskRates rates = RatesOf(row.positionUs, row.totalUs, WallUs(task), frameRates_.at(Index(task)));
    // A finished task says 100 even if its last reported position fell short of the total. A
    // failed or stopped one keeps the percentage it reached.
    nlohmann::ordered_json event = { { "event", ending.empty() ? std::string("progress") : ending }, { "task", task },
        { "file", names_.at(Index(task)) }, { "percent", ending == "done" ? 100 : rates.percent },
        { "position_seconds", static_cast<double>(row.positionUs) / 1e6 },
        { "duration_seconds",
            row.totalUs > 0 ? nlohmann::ordered_json(static_cast<double>(row.totalUs) / 1e6)
                            : nlohmann::ordered_json() } };
    if (ending.empty()) {
        event["fps"]
            = rates.framesPerSecond ? nlohmann::ordered_json(*rates.framesPerSecond) : nlohmann::ordered_json();
        event["speed"] = rates.speed ? nlohmann::ordered_json(*rates.speed) : nlohmann::ordered_json();
        event["eta_seconds"]
            = rates.secondsLeft ? nlohmann::ordered_json(*rates.secondsLeft) : nlohmann::ordered_json();
    }
    if (!failure.empty())
        event["error"] = failure;
    if (const auto& cut = progress.Table().at(Index(task)).cutShort; cut && ending == "done")
        event["source_cut_short"]
            = { { "source", cut->FileName }, { "ended_seconds", static_cast<double>(cut->EndTime) / 1e6 },
                  { "stated_seconds", static_cast<double>(cut->StatedTime) / 1e6 } };
    out_ << JsonText(event) << std::endl; // a reader sees each event as it happens
}

// The running tasks form a block at the bottom, redrawn in place; a task
// that has ended leaves the block as a line of its own above it, so the
// block never outgrows the batch size however many tasks there are.
void ProgressDisplay::Redraw(const run::BatchProgress& progress)
{
    // Moves the cursor up to the first row of the block drawn last, so that the new rows overwrite
    // the old. This counts on each task line filling just one terminal row, which TaskLine ensures
    // by cutting it.
    if (liveLines_ > 0)
        err_ << "\x1b[" << liveLines_ << 'F';
    // Ended tasks come first and so take the block's upper rows; printed_ lets each do so once. If
    // one of three running tasks ends without a notice, the cursor goes up 3 rows, one final line
    // and two live ones are written, and liveLines_ becomes 2.
    for (int i = 0; i < static_cast<int>(names_.size()); ++i)
        if (!endings_[Index(i)].empty() && !printed_[Index(i)]) {
            // The row is erased first because the new text may be shorter than what stood there.
            err_ << "\x1b[2K" << BarLine(i, progress) << '\n';
            if (!notices_[Index(i)].empty())
                err_ << "\x1b[2K" << notices_[Index(i)] << '\n';
            printed_[Index(i)] = true;
        }
    liveLines_ = 0;
    // Tasks still waiting are left out, so the block holds only those that have started and not
    // ended.
    for (int i = 0; i < static_cast<int>(names_.size()); ++i)
        if (endings_[Index(i)].empty() && started_[Index(i)]) {
            err_ << "\x1b[2K" << BarLine(i, progress) << '\n';
            ++liveLines_;
        }
    // Rows the block no longer takes are cleared.
    err_ << "\x1b[J";
    err_.flush();
}

void ProgressDisplay::Report(int task, const run::BatchProgress& progress, const std::string& failure)
{
    switch (style_.mode) {
    case ProgressMode::Bar:
        // The bars are redrawn as a whole, so the task number and the failure text play no part
        // here.
        Redraw(progress);
        break;
    case ProgressMode::Json:
        JsonEvent(task, progress, failure);
        break;
    default:
        out_ << PlainLine(task, progress) << std::endl; // a log reader sees each line as it happens
        break;
    }
}

void ProgressDisplay::Progress(int task, const run::BatchProgress& progress)
{
    if (task < 0 || task >= static_cast<int>(names_.size()))
        return;
    // The clock starts with the first progress report, so the time a task spent waiting in the
    // batch does not lower its speed.
    if (!started_[Index(task)])
        started_[Index(task)] = Clock::now();
    Report(task, progress);
}

void ProgressDisplay::Ended(int task, const run::BatchProgress& progress, const run::TerminateOutcome& outcome)
{
    if (task < 0 || task >= static_cast<int>(names_.size()))
        return;
    // A failure outranks every other outcome, and a finished task outranks a stopped one. The
    // result must not be empty, since empty text means that the task is still running.
    endings_[Index(task)] = outcome.failed ? "failed"
        : outcome.taskFinished             ? "done"
        : outcome.stoppedText.empty()      ? "stopped"
                                           : outcome.stoppedText;
    // The name is taken again from the batch's own record of the target, and replaces the one
    // derived from the options at the start.
    names_[Index(task)] = std::filesystem::path(progress.TargetFile(task)).filename().string();
    // Has to be set before Report, because Redraw prints the notice together with the ended task's
    // line and does not return to that task.
    if (outcome.sourceCutShort)
        notices_[Index(task)] = run::SourceCutShortText(*outcome.sourceCutShort);
    Report(task, progress, outcome.failed ? outcome.failureText : std::string());
    if (outcome.failed)
        err_ << names_[Index(task)] << ": " << outcome.failureText << '\n';
    // Bars print the notice under the task's last line, above the block.
    if (style_.mode != ProgressMode::Bar && !notices_[Index(task)].empty())
        err_ << notices_[Index(task)] << '\n';
}

void ProgressDisplay::Stopped(const run::BatchProgress& progress)
{
    for (std::size_t task = 0; task < endings_.size(); ++task) {
        if (!endings_[task].empty())
            continue;
        endings_[task] = "stopped";
        // Lines and events go out one per task. Bars wait until all endings are set, and then a
        // single redraw prints them all.
        if (style_.mode != ProgressMode::Bar)
            Report(static_cast<int>(task), progress);
    }
    if (style_.mode == ProgressMode::Bar)
        Redraw(progress);
}

void ProgressDisplay::Summary()
{
    const auto count = [this](const char* ending) { return std::count(endings_.begin(), endings_.end(), ending); };
    // Counts from the construction of the display, on a steady clock that changes of the system
    // time do not move, and drops the fraction of a second.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - batchStart_).count();
    const auto done = count("done");
    const auto failed = count("failed");
    const auto stopped = count("stopped");
    switch (style_.mode) {
    case ProgressMode::Json:
        out_ << JsonText({ { "event", "summary" }, { "done", done }, { "failed", failed }, { "stopped", stopped },
            { "seconds", seconds } })
             << std::endl;
        break;
    case ProgressMode::Bar: {
        std::string line = std::to_string(done) + " done, " + std::to_string(failed) + " failed";
        if (stopped > 0)
            line += ", " + std::to_string(stopped) + " stopped";
        err_ << ShortenMiddle(line + " in " + ClockText(seconds), style_.columns - 1) << '\n';
        break;
    }
    default:
        out_ << "summary: " << done << " done, " << failed << " failed, "
             << (stopped > 0 ? std::to_string(stopped) + " stopped, " : std::string()) << seconds << " s" << std::endl;
        break;
    }
}

} // namespace tessaly::cli
