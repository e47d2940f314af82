#pragma once
// The output settings panel's decisions as plain values: how a profile's
// choice strings become box entries, which entry shows a task's value, what
// a profile writes into a task, and the estimated output size. What the
// boxes write back is the table of PanelBoxes.h. The panel widget only
// shows what these return.

#include "TFormat.h"
#include "TTree.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::panel {

// A profile's comma-separated choices as box entries: blanks and control
// characters before an entry are dropped; an entry starting with a double
// quote runs to its closing quote ("" stands for one quote) and may hold
// commas; a trailing comma gives an empty last entry.
std::vector<std::string> SplitProfileList(std::string_view text);

// Index of the entry equal to text, ignoring ASCII case; nothing when no
// entry is.
std::optional<int> EntryEqualTo(const std::vector<std::string>& entries, std::string_view text);

// Index of the entry equal to text, ignoring ASCII case; otherwise 0 when
// there are entries, -1 when there are none.
int FindEntry(const std::vector<std::string>& entries, std::string_view text);

// The texts an entry is looked up by.
std::string ResolutionEntryText(std::int32_t width, std::int32_t height); // "1280*720"
std::string VideoBitRateEntryText(std::int64_t bitRateBps); // "1000 kbps"
std::string FrameRateEntryText(double framesPerSecond); // "29.97 fps"; "Keep original" below 0
std::string AudioBitRateEntryText(std::int64_t bitRateBps); // "128 kbps"
std::string SampleRateEntryText(std::int64_t sampleRateHz); // "44100 Hz"
std::string ChannelsEntryText(std::int32_t channels); // "2 Channels Stereo"

// The entries of the boxes a profile does not fill, in box order.
inline constexpr std::array<std::string_view, 5> kAspectRatioEntries = { "Auto", "4:3", "16:9", "37:20", "47:20" };
inline constexpr std::array<std::string_view, 3> kNormEntries = { "Auto", "Pal", "Ntsc" };
inline constexpr std::array<std::string_view, 9> kVolumeEntries
    = { "Keep original", "255", "225", "200", "180", "150", "100", "50", "0" };
// The frame-rate entry that keeps the source's rate (and a variable rate's
// timing); its frame rate is -1.
inline constexpr std::string_view kKeepFrameRate = "Keep original";
inline constexpr std::array<std::string_view, 3> kSubtitleEntries = { "Keep original", "Disable", "Burn in" };
inline constexpr std::array<std::string_view, 3> kVbrEntries = { "Highest", "Medium", "Lowest" };

// What a box's text gives the task, with "." as the decimal separator
// whatever the locale; nothing when the text is not a number the box reads
// (the task then keeps its value).
std::optional<std::int64_t> VideoBitRateOfText(std::string_view text); // "1500 kbps": 1500000

// The constant-quality entries the video bit-rate box offers after the
// rates, on the x264 scale (0 best ... 51 smallest).
inline constexpr std::array<std::string_view, 3> kQualityEntries
    = { "Quality: High (CRF 18)", "Quality: Good (CRF 22)", "Quality: Small (CRF 28)" };
// "Quality: Good (CRF 22)" or "Quality: CRF 22": 22; nothing for a text
// that is no quality or lies outside 0 ... 51.
std::optional<std::int32_t> QualityOfText(std::string_view text);
// The box's entry of the quality, or "Quality: CRF N" for another level.
std::string QualityEntryText(std::int32_t quality);
std::optional<std::int64_t> AudioBitRateOfText(std::string_view text); // "22.5 kbps": 22500
std::optional<double> FrameRateOfText(std::string_view text); // "29.97 fps"; "Keep original": -1
std::optional<std::int64_t> SampleRateOfText(std::string_view text); // "44100 Hz"
std::optional<std::int32_t> ChannelsOfText(std::string_view text); // "2 Channels Stereo": its first character
std::optional<std::int32_t> VolumeOfText(std::string_view text); // "200"; nothing for "Keep original"

// The resolution box's text into the target size: "Smart Fit" keeps the
// source's size, "W*H" sets it (a part that is not a number keeps the
// task's). False for any other text, which changes nothing.
bool WriteResolution(TTree& task, std::string_view text);

// The "Estimated Size" text for the task with these output rates (bit/s,
// -1 for the source's): megabytes of 1 000 000 bytes with two decimals, then
// " MB", over the clip's length when the task is clipped. Only the low 32
// bits of each rate count.
std::string EstimatedSizeText(const TTree& task, std::int64_t videoBitRateBps, std::int64_t audioBitRateBps);

// Gives the task the profile when it suits it (the task has video or the
// profile has none); false leaves the task as it was.
bool ApplyProfile(TTree& task, const TFormat& profile, std::int32_t profileIndex);

// One profile-filled box: its entries and the one shown (-1: none).
struct BoxFill {
    std::vector<std::string> entries;
    int selected = -1;
};

// What the eight profile-filled boxes and the norm box show for a task.
struct PanelFill {
    BoxFill Video_size;
    BoxFill video_quality;
    BoxFill Video_FrameRate;
    BoxFill Video_Encoder;
    BoxFill audio_quality;
    BoxFill Audio_SampleRate;
    BoxFill Channels;
    BoxFill Audio_Encoder;
    int Norm = 0;
};

enum class ResolutionShown {
    ProfileSize, // the profile's own size (applying a profile)
    TaskSize, // the task's, "Smart Fit" when it keeps the source size (showing a task)
};

// An empty encoder list offers "Smart Fit"; the profile keeps that from then
// on, so the profile is updated here.
PanelFill FillFor(TFormat& profile, const TTree& task, ResolutionShown resolution);
// Whether the resolution box shows "Smart Fit" for the task: the profile
// offers it first and the task keeps the source's size.
bool ShowsSmartFit(const TFormat& profile, const TTree& task);

} // namespace tessaly::panel
