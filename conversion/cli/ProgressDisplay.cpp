#include "ProgressDisplay.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

namespace tessaly::cli {
namespace {

constexpr int kBarWidth = 30;

std::string Bar(int percent)
{
    const int filled = std::clamp(percent, 0, 100) * kBarWidth / 100;
    return "[" + std::string(static_cast<std::size_t>(filled), '#')
        + std::string(static_cast<std::size_t>(kBarWidth - filled), '-') + "]";
}

} // namespace

ProgressDisplay::ProgressDisplay(
    std::ostream& out, std::ostream& err, const std::vector<TOutputOptions>& outputs, bool terminal)
    : out_(out)
    , err_(err)
    , endings_(outputs.size())
    , terminal_(terminal)
{
    for (const auto& output : outputs)
        names_.push_back(std::filesystem::path(output.TargetFile).filename().string());
}

std::string ProgressDisplay::Line(int task, const run::BatchProgress& progress) const
{
    const auto& row = progress.Table().at(static_cast<std::size_t>(task));
    const auto& ending = endings_.at(static_cast<std::size_t>(task));
    const int percent = row.totalUs > 0 ? run::PercentOf(row.positionUs, row.totalUs) : 0;
    std::string line = names_.at(static_cast<std::size_t>(task)) + " ";
    if (terminal_)
        line += Bar(ending == "done" ? 100 : percent) + " ";
    line += ending.empty() ? run::PercentText(row) : ending;
    return line;
}

void ProgressDisplay::Redraw(const run::BatchProgress& progress)
{
    if (drawn_)
        out_ << "\x1b[" << names_.size() << 'F';
    for (int i = 0; i < static_cast<int>(names_.size()); ++i)
        out_ << "\x1b[2K" << Line(i, progress) << '\n';
    out_.flush();
    drawn_ = true;
}

void ProgressDisplay::Progress(int task, const run::BatchProgress& progress)
{
    if (task < 0 || task >= static_cast<int>(names_.size()))
        return;
    if (terminal_)
        Redraw(progress);
    else
        out_ << Line(task, progress) << std::endl; // a log reader sees each line as it happens
}

void ProgressDisplay::Ended(int task, const run::BatchProgress& progress, const run::TerminateOutcome& outcome)
{
    if (task < 0 || task >= static_cast<int>(names_.size()))
        return;
    endings_[static_cast<std::size_t>(task)] = outcome.failed ? "failed"
        : outcome.taskFinished                                ? "done"
        : outcome.stoppedText.empty()                         ? "stopped"
                                                              : outcome.stoppedText;
    names_[static_cast<std::size_t>(task)] = std::filesystem::path(progress.TargetFile(task)).filename().string();
    if (terminal_)
        Redraw(progress);
    else
        out_ << Line(task, progress) << '\n';
    if (outcome.failed)
        err_ << names_[static_cast<std::size_t>(task)] << ": " << outcome.failureText << '\n';
}

void ProgressDisplay::Stopped(const run::BatchProgress& progress)
{
    for (std::size_t task = 0; task < endings_.size(); ++task) {
        if (!endings_[task].empty())
            continue;
        endings_[task] = "stopped";
        if (!terminal_)
            out_ << Line(static_cast<int>(task), progress) << '\n';
    }
    if (terminal_)
        Redraw(progress);
}

} // namespace tessaly::cli
