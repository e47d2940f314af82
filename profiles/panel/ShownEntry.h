#pragma once
// How the windows show a box entry. The entry itself is a value: profiles,
// settings files, the command line and the option builder spell it in
// English ("Keep original", "2 Channels Stereo", "Quality: Good (CRF 22)").
// A window shows its words in the user's language: it translates the
// entry's English form under kShownEntryContext and fills the form's places
// with the entry's numbers, which stay as they are. An entry without words
// ("1500 kbps", "44100 Hz", "1280*720", an encoder's name) has no form and
// is shown as it is.

#include <string>
#include <string_view>
#include <vector>

namespace tessaly::panel {

inline constexpr const char* kShownEntryContext = "BoxEntries";

struct ShownEntry {
    // The English form with numbered places ("%1 Channels Stereo"); empty
    // when the entry is shown as it is.
    std::string_view form;
    // The entry's numbers for the places, as the entry writes them.
    std::vector<std::string> places;
};

// The form of an entry, matched ignoring ASCII case.
ShownEntry ShownFormOf(std::string_view entry);

} // namespace tessaly::panel
