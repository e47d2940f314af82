#pragma once
// The one path from a profile and the output settings panel's choices to a
// task record and the builder's settings. The command-line converter gives
// the panel's texts as arguments; the windows give what their boxes show.
// What a box's text means is the panel's table (PanelBoxes.h) for both.

#include "BuilderSettings.h"
#include "PanelBoxes.h"
#include "TFormat.h"
#include "TTree.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::run {

using panel::PanelChoices;

// The clip tool's range and the preferences' clip mode.
struct ClipChoice {
    std::optional<std::int64_t> startUs;
    std::optional<std::int64_t> endUs;
    ClipMode mode = ClipMode::Accuracy;
};

// Where outputs go and where the program lives, each ending in '/'.
struct TaskFolders {
    std::string output;
    std::string program;
};

struct PreparedTask {
    TTree task;
    BuilderSettings settings;
    // Nothing was prepared: the profile makes video and the source has none.
    bool profileRefused = false;
    // One text per box whose text is not one the panel could show, and
    // the clip's; the task is not to be converted with either.
    std::vector<std::string> problems;
    std::optional<std::string> clipProblem;
};

// Gives the probed source the profile (the profile's index in the catalog
// goes into the task), then the panel's choices and the clip. Like showing
// the profile in the panel, this puts "Smart Fit" into the profile's empty
// encoder lists.
PreparedTask PrepareTask(TFormat& profile, std::int32_t profileIndex, const TTree& source, const PanelChoices& choices,
    const ClipChoice& clip, const TaskFolders& folders);

// The builder's settings as the boxes stand right after the profile was
// shown for the task (panel::ApplyProfile first): its norm, its resolution
// and the task's audio encoder.
BuilderSettings SettingsForProfile(
    TFormat& profile, const TTree& task, const std::string& outputFolder, const std::string& programFolder);

// The builder's settings for a batch the windows start: what the boxes
// show, read with the entries of the profile they show (none: an empty
// profile), and the folders.
BuilderSettings SettingsForChoices(
    const TFormat& shownProfile, const PanelChoices& choices, const TaskFolders& folders);

// Writes the given panel texts into the task and the settings, with the
// profile as SettingsForProfile left it. Returns the problems, one text per
// box whose text is not one the panel could show (nothing is changed for
// that box).
std::vector<std::string> ApplyPanelChoices(
    TTree& task, BuilderSettings& settings, const TFormat& profile, const PanelChoices& choices);

// Sets the clip range as the clip tool stores it. A start past the end or
// past the source's length is refused with a text.
std::optional<std::string> ApplyClip(TTree& task, BuilderSettings& settings, const ClipChoice& clip);

} // namespace tessaly::run
