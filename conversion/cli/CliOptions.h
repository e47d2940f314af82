#pragma once
// Every option of tessaly-convert, described once: the converter's own
// options, then one row per box of the settings panel (kPanelBoxes). The
// parser, the usage text, --list-values, the manual page's check and the
// bash completion all read this list, so an option cannot be parsed one
// way and documented another.

#include "CliArguments.h"
#include "PanelBoxes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::cli {

// What the value of an option is, for the completion.
enum class CliValueKind {
    None, // a flag
    Text, // free text, nothing to complete
    Listed, // one of the values of the row, or of --list-values
    Profile, // a profile's name
    File,
    FileOrFolder,
};

struct CliOption {
    char shortName = '\0'; // '\0': no short form
    std::string_view longName; // "--profile"
    std::string_view valueName; // "NAME|INDEX"; empty for a flag
    std::string_view help;
    CliValueKind kind = CliValueKind::None;
    // The values the option takes, listed in the help and completed; empty
    // when they are free or come from the profile.
    std::vector<std::string> values;
    // A box of the settings panel: the value is its text.
    const panel::PanelBoxRow* box = nullptr;
    // Takes the value (empty for a flag) into the request; the error text
    // when it cannot. Unset for the boxes' rows.
    std::optional<std::string> (*apply)(CliRequest& request, const std::string& value) = nullptr;
    // Whether the help lists the values under the option; not when its
    // value name says them already, or they are long.
    bool valuesInHelp = true;
};

const std::vector<CliOption>& CliOptions();

const CliOption* FindLongOption(std::string_view name);
const CliOption* FindShortOption(char name);

// What --list-options prints: "OPTION KIND" a line, KIND being flag, text,
// listed (--list-values OPTION tells the values), profile, file or path;
// the shell completion reads it.
std::string OptionListText();

// The box's entries for --list-values when the box has fixed ones.
std::vector<std::string> FixedBoxValues(panel::PanelBox box);

} // namespace tessaly::cli
