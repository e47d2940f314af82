#include "TaskSetup.h"

#include "ContainerRules.h"

#include "tessaly/common/TextCase.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tessaly::run {
namespace {

bool SameText(std::string_view a, std::string_view b)
{
    return AsciiLower(a) == AsciiLower(b);
}

// Index of text in a fixed box's entries, ignoring case.
template <std::size_t N>
std::optional<int> IndexIn(const std::array<std::string_view, N>& entries, std::string_view text)
{
    for (std::size_t i = 0; i < N; ++i)
        if (SameText(entries[i], text))
            return static_cast<int>(i);
    return std::nullopt;
}

// The entry a box with these profile choices selects for text.
int EntryIndex(const std::string& choices, std::string_view text)
{
    return panel::FindEntry(panel::SplitProfileList(choices), text);
}

void SetNorm(BuilderSettings& settings, int index)
{
    settings.NormIndex = index;
    settings.NormText = std::string(panel::kNormEntries[static_cast<std::size_t>(index)]);
}

std::string Problem(std::string_view box, std::string_view text)
{
    return std::string(box) + ": \"" + std::string(text) + "\" is not a value the panel offers";
}

// Sets field from the box's text, or reports the text.
template <typename Field, typename Reader>
void ReadBox(Field& field, const std::optional<std::string>& text, Reader read, std::string_view box,
    std::vector<std::string>& problems)
{
    if (!text)
        return;
    if (const auto value = read(*text))
        field = *value;
    else
        problems.push_back(Problem(box, *text));
}

} // namespace

BuilderSettings SettingsForProfile(
    TFormat& profile, const TTree& task, const std::string& outputFolder, const std::string& programFolder)
{
    const panel::PanelFill shown = panel::FillFor(profile, task, panel::ResolutionShown::ProfileSize);
    BuilderSettings settings;
    SetNorm(settings, std::clamp(shown.Norm, 0, static_cast<int>(panel::kNormEntries.size()) - 1));
    settings.VideoSizeIndex = shown.Video_size.selected;
    settings.AudioEncoderIndex = shown.Audio_Encoder.selected;
    settings.OutputFolder = outputFolder;
    settings.ProgramFolder = programFolder;
    return settings;
}

std::vector<std::string> ApplyPanelChoices(
    TTree& task, BuilderSettings& settings, const TFormat& profile, const PanelChoices& choices)
{
    std::vector<std::string> problems;
    if (const auto& text = choices.Video_size) {
        if (!panel::WriteResolution(task, *text))
            problems.push_back(Problem("resolution", *text));
        settings.VideoSizeIndex = EntryIndex(profile.Resolutions, *text);
    }
    ReadBox(task.VideoBitRate, choices.video_quality, panel::VideoBitRateOfText, "video bit rate", problems);
    ReadBox(task.AudioBitRate, choices.audio_quality, panel::AudioBitRateOfText, "audio bit rate", problems);
    ReadBox(task.FrameRate, choices.Video_FrameRate, panel::FrameRateOfText, "frame rate", problems);
    ReadBox(task.SampleRate, choices.Audio_SampleRate, panel::SampleRateOfText, "sample rate", problems);
    ReadBox(task.Channels, choices.Channels, panel::ChannelsOfText, "channels", problems);
    if (const auto& text = choices.Video_Encoder)
        task.VideoEncoder = *text;
    if (const auto& text = choices.Audio_Encoder) {
        task.AudioEncoder = *text;
        settings.AudioEncoderIndex = EntryIndex(profile.AudioEnclist, *text);
    }
    if (const auto& text = choices.AspectRatio) {
        if (const auto index = IndexIn(panel::kAspectRatioEntries, *text))
            task.AspectText = std::string(panel::kAspectRatioEntries[static_cast<std::size_t>(*index)]);
        else
            problems.push_back(Problem("aspect", *text));
    }
    if (const auto& text = choices.Norm) {
        if (const auto index = IndexIn(panel::kNormEntries, *text)) {
            task.NormIndex = *index;
            SetNorm(settings, *index);
        } else {
            problems.push_back(Problem("norm", *text));
        }
    }
    if (const auto& text = choices.Audio_Volume) {
        // Any level the box's range holds, not only its listed steps.
        const auto volume = panel::VolumeOfText(*text);
        if (SameText(*text, panel::kVolumeEntries.front()))
            task.Volume = -1;
        else if (volume && *volume >= 0 && *volume <= 255)
            task.Volume = *volume;
        else
            problems.push_back(Problem("volume", *text));
    }
    if (const auto& text = choices.Subtitle) {
        if (const auto index = IndexIn(panel::kSubtitleEntries, *text))
            settings.SubtitleIndex = *index;
        else
            problems.push_back(Problem("subtitle", *text));
    }
    if (const auto& text = choices.Vbr) {
        if (const auto index = IndexIn(panel::kVbrEntries, *text)) {
            settings.VbrChecked = true;
            settings.VbrLevel = *index;
        } else {
            problems.push_back(Problem("VBR level", *text));
        }
    }
    if (const auto& text = choices.Video_size) {
        // The builder would write the target's own size whatever was asked.
        const auto fixed = FixedPictureSize(task.OutputExt, settings.NormIndex, task.SourceFrameRate);
        if (fixed && *fixed != PictureSize { task.TargetWidth, task.TargetHeight })
            problems.push_back("resolution: \"" + *text + "\" cannot be chosen, this profile always writes "
                + panel::ResolutionEntryText(fixed->width, fixed->height) + " pictures");
    }
    task.StateText = "Ready";
    task.EstimatedSizeText = panel::EstimatedSizeText(task, task.VideoBitRate, task.AudioBitRate);
    return problems;
}

std::optional<std::string> ApplyClip(TTree& task, BuilderSettings& settings, const ClipChoice& clip)
{
    settings.Clip = clip.mode;
    if (!clip.startUs && !clip.endUs)
        return std::nullopt;
    const std::int64_t start = clip.startUs.value_or(0);
    const std::int64_t end = std::min(clip.endUs.value_or(task.Duration), task.Duration);
    if (start < 0 || start >= end)
        return "the clip start must lie before its end and inside the source";
    task.ClipOn = true;
    task.ClipStart = start;
    task.ClipEnd = end;
    return std::nullopt;
}

} // namespace tessaly::run
