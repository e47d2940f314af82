#include "ReportCutting.h"

#include "tessaly/common/TextCase.h"

#include <charconv>

namespace tessaly::sources {

namespace {

// How far past a label the report is searched for the end of its value.
constexpr std::size_t kValueWindow = 51;

std::string_view Slice(std::string_view text, std::size_t from, std::size_t count)
{
    if (from >= text.size())
        return {};
    return text.substr(from, count);
}

std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string CutDurationText(std::string_view report)
{
    const std::size_t at = report.find("Duration:");
    if (at == std::string_view::npos)
        return {};
    return std::string(Slice(report, at + 10, 8));
}

std::string CutTotalTimeText(std::string_view report)
{
    const std::size_t at = report.find("Duration:");
    if (at == std::string_view::npos)
        return {};
    return std::string(Slice(report, at + 10, 12));
}

std::string CutField(std::string_view report, std::string_view label, std::size_t window, std::string_view stops)
{
    const std::size_t at = report.find(label);
    if (at == std::string_view::npos)
        return {};
    const std::string_view scanned = Slice(report, at, window);
    const std::size_t stop = scanned.find_first_of(stops);
    const std::size_t end = stop == std::string_view::npos ? scanned.size() : stop;
    if (end <= label.size())
        return {};
    return std::string(scanned.substr(label.size(), end - label.size()));
}

std::string CutSizeText(std::string_view report)
{
    return AsciiUpper(CutField(report, "File Size: ", kValueWindow, "\r"));
}

std::string CutBitRateText(std::string_view report)
{
    // Drops the unit " kb/s"; "N/A" is shorter than that and gives nothing.
    const std::string value = CutField(report, "bitrate: ", kValueWindow, ",\r");
    if (value.size() < 5)
        return {};
    return value.substr(0, value.size() - 4);
}

std::int64_t SourceBitRateBps(std::string_view reportBitRateText, std::int64_t videoBitRateBps)
{
    std::string text(reportBitRateText);
    if (videoBitRateBps > 1000 && videoBitRateBps < 5000000)
        text = std::to_string(videoBitRateBps / 1000);
    if (text.empty())
        text = "200";
    const std::string_view number = Trim(text);
    std::int64_t kbps = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), kbps);
    // The report always writes a whole number; anything else is not a rate
    // this program can use, so it falls back as an empty text does.
    if (error != std::errc() || end != number.data() + number.size())
        kbps = 200;
    return kbps * 1000;
}

} // namespace tessaly::sources
