#pragma once
// Splitting an option text in the syntax of the ffmpeg command line into its
// words: blanks separate words, double quotes group text (blanks and commas
// of a filter chain included) and are removed.

#include <string>
#include <vector>

namespace tessaly::engine::convert {

// False (with errorText) when a quote is left open.
bool splitOptionText(const std::string& text, std::vector<std::string>& words, std::string& errorText);

} // namespace tessaly::engine::convert
