#pragma once
// A message the logic below the windows hands up to be shown: its template
// (marked with TESSALY_TR_NOOP under its translation context, numbered
// places "%1" … "%9") and the values of the places. The command line and
// the logs show EnglishText; a window translates the template under the
// context and fills the same values, so file names, numbers and the
// libraries' own words come through unchanged in every language.

#include <string>
#include <vector>

namespace tessaly {

struct ShownMessage {
    const char* context = "";
    const char* text = "";
    std::vector<std::string> places;

    bool operator==(const ShownMessage& other) const;
};

std::string EnglishText(const ShownMessage& message);

} // namespace tessaly
