#pragma once
// The output settings panel's boxes, described once: each row names a box,
// its command-line option, the field of PanelChoices that carries its text
// and how that text is read. The command-line converter's options and help,
// the panel's writing back into tasks and the catalog checks all read this
// table, so a box cannot mean one thing in the windows and another in the
// converter.

#include "TTree.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessaly::panel {

// The boxes in the order of the command-line converter's help.
enum class PanelBox {
    Resolution,
    VideoBitRate,
    FrameRate,
    VideoEncoder,
    Aspect,
    Norm,
    Channels,
    AudioEncoder,
    Volume,
    AudioBitRate,
    SampleRate,
    Subtitle,
    VbrLevel,
};

// The boxes' texts as the user chose them; a box with no text keeps what
// the profile gave the task.
struct PanelChoices {
    std::optional<std::string> resolution; // "1280*720" or "Smart Fit"
    std::optional<std::string> videoBitRate; // "1000 kbps"
    std::optional<std::string> frameRate; // "29.97 fps"
    std::optional<std::string> videoEncoder;
    std::optional<std::string> aspect; // "Auto", "4:3", "16:9", "37:20", "47:20"
    std::optional<std::string> norm; // "Auto", "Pal", "Ntsc"
    std::optional<std::string> channels; // "2 Channels Stereo"
    std::optional<std::string> audioEncoder;
    std::optional<std::string> volume; // "Keep original", "255" ... "0"
    std::optional<std::string> audioBitRate; // "128 kbps"
    std::optional<std::string> sampleRate; // "44100 Hz"
    std::optional<std::string> subtitle; // "Keep original", "Disable", "Burn in"
    std::optional<std::string> vbrLevel; // VBR checked at this level: "Highest", "Medium", "Lowest"
};

// What a box's text reads as: a whole number (bit/s, Hz, channels, volume
// level, or the entry's index in a box with fixed entries), a frame rate,
// or the text itself (encoders, and the resolution, which the task reads
// part by part).
using BoxValue = std::variant<std::int64_t, double, std::string>;

struct PanelBoxRow {
    PanelBox box;
    std::string_view label; // names the box in problem texts
    std::string_view option; // the command-line converter's option
    std::optional<std::string> PanelChoices::*choice;
    // Nothing when the text is not one the panel could show.
    std::optional<BoxValue> (*read)(std::string_view text);
};

extern const std::array<PanelBoxRow, 13> kPanelBoxes;

const PanelBoxRow& RowOf(PanelBox box);

// The problem text for a box whose text does not read.
std::string BoxProblem(const PanelBoxRow& row, std::string_view text);

// Writes the chosen texts into the task; a box whose text does not read
// changes nothing and is reported, one text per box. The subtitle and VBR
// boxes are only checked here: they land in the builder's settings. The
// task becomes "Ready" and its estimated size follows.
std::vector<std::string> WriteChoices(TTree& task, const PanelChoices& choices);

} // namespace tessaly::panel
