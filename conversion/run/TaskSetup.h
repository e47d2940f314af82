#pragma once
// Puts a profile and the output settings panel's texts into a task record
// and the builder's settings, the way the panel and the clip tool do. The
// command-line converter gives the panel's texts as arguments; the windows
// give what their boxes show. Both then build options from the same record.
// The profile itself goes into the task through panel::ApplyProfile; what
// a box's text means is the panel's rule (PanelRules.h) for both.

#include "BuilderSettings.h"
#include "PanelRules.h"
#include "TFormat.h"
#include "TTree.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::run {

// The panel's boxes in their own texts; a box left empty keeps what the
// profile gave the task.
struct PanelChoices {
    std::optional<std::string> Video_size; // "1280*720" or "Smart Fit"
    std::optional<std::string> video_quality; // "1000 kbps"
    std::optional<std::string> Video_FrameRate; // "29.97 fps"
    std::optional<std::string> Video_Encoder;
    std::optional<std::string> AspectRatio; // "Auto", "4:3", "16:9", "37:20", "47:20"
    std::optional<std::string> Norm; // "Auto", "Pal", "Ntsc"
    std::optional<std::string> Channels; // "2 Channels Stereo"
    std::optional<std::string> Audio_Encoder;
    std::optional<std::string> Audio_Volume; // "Keep original", "255" ... "0"
    std::optional<std::string> audio_quality; // "128 kbps"
    std::optional<std::string> Audio_SampleRate; // "44100 Hz"
    std::optional<std::string> Subtitle; // "Keep original", "Disable"
    std::optional<std::string> Vbr; // VBR checked at this level: "Highest", "Medium", "Lowest"
};

// The clip tool's range and the preferences' clip mode.
struct ClipChoice {
    std::optional<std::int64_t> startUs;
    std::optional<std::int64_t> endUs;
    ClipMode mode = ClipMode::Accuracy;
};

// The builder's settings as the boxes stand right after the profile was
// shown for the task (panel::ApplyProfile first): its norm, its resolution
// and the task's audio encoder. Like showing it in the panel, this puts
// "Smart Fit" into the profile's empty encoder lists.
BuilderSettings SettingsForProfile(
    TFormat& profile, const TTree& task, const std::string& outputFolder, const std::string& programFolder);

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
