/*
 * Works out a task's rates and lays out its line for a terminal of a given width. RatesOf turns
 * positions and elapsed time into numbers, and TaskLine puts them beside the name and a bar,
 * dropping parts until the line fits. Widths are counted in UTF-8 characters, not bytes, and cuts
 * fall between characters. Nothing here keeps state, so the same input gives the same text.
 */
#include "ProgressLine.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace tessaly::cli {
namespace {

constexpr std::size_t kMaxBarWidth = 30;
constexpr std::size_t kMinBarWidth = 10;
constexpr std::size_t kMinNameColumns = 12;
constexpr const char* kEllipsis = "...";

// UTF-8 bytes of the form 10xxxxxx continue a character. Counting only the others gives one column
// per character: "é" is two bytes but one column.
bool IsContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string Bar(int percent, std::size_t width)
{
    // Rounds down, so 45 percent of 10 fills 4 cells and the bar is full only at 100. The brackets
    // add two columns to the width.
    const std::size_t filled = static_cast<std::size_t>(std::clamp(percent, 0, 100)) * width / 100;
    return "[" + std::string(filled, '#') + std::string(width - filled, '-') + "]";
}

std::string Decimal(double value, int digits)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

} // namespace

TaskRates RatesOf(std::int64_t positionUs, std::int64_t totalUs, std::int64_t wallUs, double frameRate)
{
    TaskRates rates;
    rates.percent = totalUs > 0 ? static_cast<int>(std::clamp<std::int64_t>(positionUs * 100 / totalUs, 0, 100)) : 0;
    // Without elapsed time or progress there is no speed to divide by, so the optional rates stay
    // unset and only the percentage is given.
    if (wallUs <= 0 || positionUs <= 0)
        return rates;
    // 30 s of media in 10 s of wall time is a speed of 3; at 25 frames per second that makes 75,
    // and with 90 s in total the remaining 60 s take 20.
    const double speed = static_cast<double>(positionUs) / static_cast<double>(wallUs);
    rates.speed = speed;
    if (frameRate > 0)
        rates.framesPerSecond = speed * frameRate;
    if (totalUs > positionUs)
        rates.secondsLeft = static_cast<std::int64_t>(static_cast<double>(totalUs - positionUs) / speed / 1e6 + 0.5);
    else
        rates.secondsLeft = 0;
    return rates;
}

std::string ClockText(std::int64_t seconds)
{
    // A negative time shows as 0:00. Hours appear only when needed: 65 gives "1:05" and 3725 gives
    // "1:02:05".
    seconds = std::max<std::int64_t>(seconds, 0);
    char text[32];
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
            static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
            static_cast<long long>(seconds % 60));
    return text;
}

std::size_t ColumnsOf(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(c); }));
}

std::string ShortenMiddle(const std::string& text, std::size_t columns)
{
    if (ColumnsOf(text) <= columns)
        return text;
    const std::size_t ellipsis = std::string(kEllipsis).size();
    if (columns <= ellipsis)
        return std::string(kEllipsis).substr(0, columns);
    // The head gets the odd column. With 10 columns, 7 remain beside the dots, 4 for the head and
    // 3 for the tail: "holiday-video.mp4" becomes "holi...mp4".
    const std::size_t keep = columns - ellipsis;
    const std::size_t headColumns = (keep + 1) / 2;
    const std::size_t tailColumns = keep - headColumns;
    // The byte where the head ends and where the tail starts, by characters.
    std::size_t head = 0;
    // Stops at the first byte of the character after the head, so the last one kept has all its
    // bytes.
    for (std::size_t seen = 0; head < text.size(); ++head) {
        if (!IsContinuation(text[head]) && seen++ == headColumns)
            break;
    }
    std::size_t tail = text.size();
    // Walks backwards and counts a character only at its first byte, so the tail never starts
    // inside one.
    for (std::size_t seen = 0; tail > 0 && seen < tailColumns;) {
        --tail;
        if (!IsContinuation(text[tail]))
            ++seen;
    }
    return text.substr(0, head) + kEllipsis + text.substr(tail);
}

std::string TaskLine(const std::string& name, const std::string& ending, const TaskRates& rates, std::size_t columns)
{
    // The last column stays free, as a full row could make the terminal wrap and upset the row
    // count Redraw relies on.
    const std::size_t width = columns > 1 ? columns - 1 : 1;
    const std::string state = ending.empty() ? std::to_string(rates.percent) + " %" : ending;
    // The rates, the ones that matter most first, as far as they fit.
    std::vector<std::string> extras;
    if (ending.empty()) {
        if (rates.secondsLeft)
            extras.push_back("ETA " + ClockText(*rates.secondsLeft));
        if (rates.speed)
            extras.push_back(Decimal(*rates.speed, *rates.speed < 10 ? 2 : 1) + "x");
        if (rates.framesPerSecond)
            extras.push_back(Decimal(*rates.framesPerSecond, 0) + " fps");
    }
    const int percent = ending == "done" ? 100 : rates.percent;
    std::size_t bar = std::clamp<std::size_t>(width / 4, kMinBarWidth, kMaxBarWidth);
    // The columns taken by all but the name: the bar with two brackets and a blank, the state, and
    // two blanks before each rate.
    const auto fixed = [&](std::size_t barWidth, std::size_t extraCount) {
        std::size_t length = (barWidth ? barWidth + 3 : 0) + ColumnsOf(state);
        for (std::size_t i = 0; i < extraCount; ++i)
            length += 2 + extras[i].size();
        return length + 1; // the blank after the name
    };
    // The name keeps at least two fifths of the line. The bar gives way
    // first (the percentage tells the same), then the frames per second and
    // the speed; the time left goes last.
    const std::size_t nameColumns = std::min(ColumnsOf(name), std::max(kMinNameColumns, width * 2 / 5));
    std::size_t shown = extras.size();
    // At 80 columns, take a name of 40, "42 %", and rates of 8, 5 and 6 characters. The bar starts
    // at 19 and the rest needs 52; with 31 for the name that is 83, 4 over 79, so the bar shrinks
    // to 15 and all fits. Each round removes something or leaves the loop, so it ends.
    while (fixed(bar, shown) + nameColumns > width) {
        const std::size_t over = fixed(bar, shown) + nameColumns - width;
        if (bar > kMinBarWidth)
            bar = bar > kMinBarWidth + over ? bar - over : kMinBarWidth;
        else if (bar > 0)
            bar = 0;
        else if (shown > 0)
            --shown;
        else
            break;
    }
    // The name gets whatever the other parts leave; the comparison keeps the unsigned subtraction
    // from wrapping when they leave nothing.
    std::string line = ShortenMiddle(name, width > fixed(bar, shown) ? width - fixed(bar, shown) : 0) + " ";
    if (bar)
        line += Bar(percent, bar) + " ";
    line += state;
    // The rates after the percentage, in the order a reader looks for them.
    for (std::size_t i = shown; i > 0; --i)
        line += "  " + extras[i - 1];
    // Catches the case where the loop ran out of parts to drop, such as a long ending on a narrow
    // terminal.
    return ShortenMiddle(line, width);
}

} // namespace tessaly::cli
