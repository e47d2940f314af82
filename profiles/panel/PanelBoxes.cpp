/*
 * Turns the text of a panel box into a typed value and writes such values into a task. The
 * kPanelBoxes table joins a box to its PanelChoices field and to a reader, and several readers
 * wrap the text parsers of the panel rules. WriteChoices walks that table: it takes the field,
 * skips it when unset, runs the reader and lets a switch store the result, so a text reaches the
 * task only after its reader has accepted it. It then marks the task ready and works out the size
 * estimate from the new values.
 */
#include "PanelBoxes.h"

#include "FitSizeEntry.h"
#include "PanelRules.h"
#include "tessaly/common/TextCase.h"

#include <algorithm>
#include <type_traits>

namespace tessaly::panel {
namespace {

// Equals the highest listed step of kVolumeEntries; ReadVolume refuses larger numbers.
constexpr std::int32_t kLoudestVolume = 255;

// The entry's index in a box with fixed entries, ignoring case.
template <std::size_t N>
std::optional<BoxValue> IndexIn(const std::array<std::string_view, N>& entries, std::string_view text)
{
    const std::string wanted = AsciiLower(text);
    for (std::size_t i = 0; i < N; ++i)
        if (AsciiLower(entries[i]) == wanted)
            return static_cast<std::int64_t>(i);
    return std::nullopt;
}

// Puts a parsed number into the variant alternative that WriteChoices later takes out: whole
// numbers widen to std::int64_t, fractions stay double. Under another alternative std::get would
// throw std::bad_variant_access. An empty optional stays empty, which marks the text as
// unreadable.
template <typename Number> std::optional<BoxValue> AsValue(const std::optional<Number>& number)
{
    if (!number)
        return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>)
        return static_cast<double>(*number);
    else
        return static_cast<std::int64_t>(*number);
}

// Must accept the same texts as WriteResolution, because WriteChoices does not look at that
// function's result. "1280*" passes and changes only the width.
std::optional<BoxValue> ReadResolution(std::string_view text)
{
    // The task takes what it can of each part (WriteResolution).
    if (text.find("Smart Fit") == std::string_view::npos && text.find('*') == std::string_view::npos)
        return std::nullopt;
    return std::string(text);
}

// Any text counts as read, even an empty one, so the encoder boxes never yield a problem text.
std::optional<BoxValue> ReadAsIs(std::string_view text)
{
    return std::string(text);
}

std::optional<BoxValue> ReadVolume(std::string_view text)
{
    if (AsciiLower(text) == AsciiLower(kVolumeEntries.front()))
        return std::int64_t { -1 };
    // Any level the box's range holds, not only its listed steps.
    const auto level = VolumeOfText(text);
    // A typed "-1" is refused here, so level -1 comes only from "Keep original". "120" passes
    // although it is not listed; "256" does not.
    if (!level || *level < 0 || *level > kLoudestVolume)
        return std::nullopt;
    return static_cast<std::int64_t>(*level);
}

// Only for boxes whose reader yields a whole number; std::get throws for the others.
std::int64_t Number(const BoxValue& value)
{
    return std::get<std::int64_t>(value);
}

} // namespace

// RowOf finds a row by its box, so the order here only sets the order of the problem texts in
// WriteChoices. A new box needs a row, a larger array size and a case in the switch of
// WriteChoices.
const std::array<PanelBoxRow, 13> kPanelBoxes = { {
    { PanelBox::Resolution, "resolution", "--resolution", &PanelChoices::resolution, ReadResolution },
    // A rate reads as its bit/s, a quality entry or a size to fit as its
    // text.
    { PanelBox::VideoBitRate, "video bit rate", "--video-bitrate", &PanelChoices::videoBitRate,
        [](std::string_view text) {
            return QualityOfText(text) || FitSizeOfText(text) ? std::optional<BoxValue>(std::string(text))
                                                              : AsValue(VideoBitRateOfText(text));
        } },
    { PanelBox::FrameRate, "frame rate", "--frame-rate", &PanelChoices::frameRate,
        [](std::string_view text) { return AsValue(FrameRateOfText(text)); } },
    { PanelBox::VideoEncoder, "video encoder", "--video-encoder", &PanelChoices::videoEncoder, ReadAsIs },
    { PanelBox::Aspect, "aspect", "--aspect", &PanelChoices::aspect,
        [](std::string_view text) { return IndexIn(kAspectRatioEntries, text); } },
    { PanelBox::Norm, "norm", "--norm", &PanelChoices::norm,
        [](std::string_view text) { return IndexIn(kNormEntries, text); } },
    { PanelBox::Channels, "channels", "--channels", &PanelChoices::channels,
        [](std::string_view text) { return AsValue(ChannelsOfText(text)); } },
    { PanelBox::AudioEncoder, "audio encoder", "--audio-encoder", &PanelChoices::audioEncoder, ReadAsIs },
    { PanelBox::Volume, "volume", "--volume", &PanelChoices::volume, ReadVolume },
    { PanelBox::AudioBitRate, "audio bit rate", "--audio-bitrate", &PanelChoices::audioBitRate,
        [](std::string_view text) { return AsValue(AudioBitRateOfText(text)); } },
    { PanelBox::SampleRate, "sample rate", "--sample-rate", &PanelChoices::sampleRate,
        [](std::string_view text) { return AsValue(SampleRateOfText(text)); } },
    { PanelBox::Subtitle, "subtitle", "--subtitle", &PanelChoices::subtitle,
        [](std::string_view text) { return IndexIn(kSubtitleEntries, text); } },
    { PanelBox::VbrLevel, "VBR level", "--vbr", &PanelChoices::vbrLevel,
        [](std::string_view text) { return IndexIn(kVbrEntries, text); } },
} };

// The result of the search is dereferenced unchecked, so a PanelBox value without a row must not
// be passed.
const PanelBoxRow& RowOf(PanelBox box)
{
    return *std::find_if(
        kPanelBoxes.begin(), kPanelBoxes.end(), [box](const PanelBoxRow& row) { return row.box == box; });
}

// For the volume box and "300" this gives: volume: "300" is not a value the panel offers.
std::string BoxProblem(const PanelBoxRow& row, std::string_view text)
{
    return std::string(row.label) + ": \"" + std::string(text) + "\" is not a value the panel offers";
}

std::vector<std::string> WriteChoices(TTree& task, const PanelChoices& choices)
{
    std::vector<std::string> problems;
    for (const PanelBoxRow& row : kPanelBoxes) {
        const std::optional<std::string>& text = choices.*row.choice;
        if (!text)
            continue;
        const std::optional<BoxValue> value = row.read(*text);
        if (!value) {
            // The loop goes on after a problem, so the remaining boxes are still written.
            problems.push_back(BoxProblem(row, *text));
            continue;
        }
        switch (row.box) {
        case PanelBox::Resolution:
            WriteResolution(task, *text);
            break;
        case PanelBox::VideoBitRate:
            // The reader returns a string for a size to fit as well as for a quality, so the size
            // has to be ruled out first. Only then does a string mean that QualityOfText has a
            // value to dereference. Each branch switches the other modes off: -1 means no quality,
            // 0 means no size to fit.
            if (const auto size = FitSizeOfText(*text)) {
                task.FitSizeBytes = *size;
                task.VideoQuality = -1;
            } else if (std::holds_alternative<std::string>(*value)) {
                task.VideoQuality = *QualityOfText(*text);
                task.FitSizeBytes = 0;
            } else {
                task.VideoBitRate = Number(*value);
                task.VideoQuality = -1;
                task.FitSizeBytes = 0;
            }
            break;
        case PanelBox::FrameRate:
            task.FrameRate = std::get<double>(*value);
            break;
        case PanelBox::VideoEncoder:
            task.VideoEncoder = *text;
            break;
        case PanelBox::Aspect:
            // Stores the table's own spelling rather than the user's: "auto" reads as index 0 and
            // is written as "Auto".
            task.AspectText = std::string(kAspectRatioEntries[static_cast<std::size_t>(Number(*value))]);
            break;
        case PanelBox::Norm:
            task.NormIndex = static_cast<std::int32_t>(Number(*value));
            break;
        case PanelBox::Channels:
            task.Channels = static_cast<std::int32_t>(Number(*value));
            break;
        case PanelBox::AudioEncoder:
            task.AudioEncoder = *text;
            break;
        case PanelBox::Volume:
            task.Volume = static_cast<std::int32_t>(Number(*value));
            break;
        case PanelBox::AudioBitRate:
            task.AudioBitRate = Number(*value);
            break;
        case PanelBox::SampleRate:
            task.SampleRate = Number(*value);
            break;
        case PanelBox::Subtitle:
        case PanelBox::VbrLevel:
            break;
        }
    }
    task.State = TaskState::Ready;
    // Has to follow the loop, since the estimate reads the fit size and both rates that the loop
    // may just have changed.
    task.EstimatedSizeText = EstimatedSizeText(task, task.VideoBitRate, task.AudioBitRate);
    return problems;
}

} // namespace tessaly::panel
