#pragma once
// The texts of tessaly-convert's progress: a task's line on a terminal,
// fitted to its width, and the rates behind it.

#include <cstdint>
#include <optional>
#include <string>

namespace tessaly::cli {

// A running task at one moment.
struct TaskRates {
    int percent = 0;
    std::optional<double> framesPerSecond; // output frames written per second
    std::optional<double> speed; // media time per wall time: 2.0 is twice real time
    std::optional<std::int64_t> secondsLeft;
};

// The rates after wallUs of work on positionUs of a task of totalUs, whose
// output has frameRate frames a second (0 when unknown or no video).
TaskRates RatesOf(std::int64_t positionUs, std::int64_t totalUs, std::int64_t wallUs, double frameRate);

// "1:02:03" or "2:03".
std::string ClockText(std::int64_t seconds);

// The count of terminal columns the UTF-8 text takes, one per character.
std::size_t ColumnsOf(const std::string& text);

// The text cut to at most columns, the middle giving way to "...", never
// inside a UTF-8 character.
std::string ShortenMiddle(const std::string& text, std::size_t columns);

// One task's line of at most columns: the name shortened in the middle,
// then a bar, the percentage (or the ending: "done", "failed", "stopped"),
// and what fits of the rates. Lines are kept one column short of the width
// so a terminal never wraps them.
std::string TaskLine(const std::string& name, const std::string& ending, const TaskRates& rates, std::size_t columns);

} // namespace tessaly::cli
