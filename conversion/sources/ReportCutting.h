#pragma once
// Values cut out of the prober's text report for a new task row, and the
// rule that picks the source's overall bit rate. The report's line layout is
// fixed by the prober; these cuts depend on it, so they take fixed windows
// after the first occurrence of each label rather than parsing whole lines.

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly::sources {

// The cut-out rule every report value follows: after the first occurrence
// of label (case-sensitive), the text up to the first of the stop
// characters, looking no further than window characters from the label's
// start (the value then ends with the window). Empty when the label is
// missing.
std::string CutField(std::string_view report, std::string_view label, std::size_t window, std::string_view stops);

// The 8 characters after "Duration: " ("hh:mm:ss"), or "N/A" plus what
// follows when the duration is unknown. Empty when the label is missing.
std::string CutDurationText(std::string_view report);

// The 12 characters after "Duration: " ("hh:mm:ss.zzz"), shown as the
// preview's total time.
std::string CutTotalTimeText(std::string_view report);

// The value after "File Size: " up to the line's end (looked for within 51
// characters of the label), upper-cased: "1.00 KB", "1024 BYTE".
std::string CutSizeText(std::string_view report);

// The number of kbit/s after "bitrate: " without its " kb/s"; empty for
// "N/A" or when the label is missing.
std::string CutBitRateText(std::string_view report);

// The source's overall bit rate in bit/s: the video stream's own rate when it
// is a plausible one (above 1000 and below 5000000 bit/s), else the report's,
// else 200 kbit/s.
std::int64_t SourceBitRateBps(std::string_view reportBitRateText, std::int64_t videoBitRateBps);

} // namespace tessaly::sources
