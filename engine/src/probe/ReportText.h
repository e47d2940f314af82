#pragma once
// The value texts of the probe report. Other parts of the program cut these
// values back out of the report, so their forms are fixed; numbers always
// use "." whatever the process locale says.

#include <cstdint>
#include <string>

namespace tessaly::engine {

// "%.2f GB" above 2^30 bytes, "%.2f MB" above 2^20, "%.2f KB" above 2^10,
// else "%d Byte".
std::string sizeText(std::int64_t bytes);
// "hh:mm:ss.mmm", hours not wrapped; "N/A" when negative (unknown).
std::string durationText(std::int64_t durationUs);
// Seconds with six decimals: "0.000000", "-1.500000".
std::string startText(std::int64_t startUs);
// "%d kb/s" of the bit rate divided by 1000, "N/A" when below 1.
std::string bitRateText(std::int64_t bitRateBps);
// A tag for a report line: line breaks become spaces and the labels that
// readers of the report search for lose their colon, so a crafted tag
// cannot pose as a value of the report.
std::string defusedTagText(std::string text);

} // namespace tessaly::engine
