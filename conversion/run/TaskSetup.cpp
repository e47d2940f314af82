#include "TaskSetup.h"

#include "tessaly/common/TextCase.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace tessaly::run {
namespace {

constexpr std::string_view kSmartFit = "Smart Fit";
constexpr std::array<std::string_view, 3> kNorms = { "Auto", "Pal", "Ntsc" };
constexpr std::array<std::string_view, 5> kAspects = { "Auto", "4:3", "16:9", "37:20", "47:20" };
constexpr std::array<std::string_view, 2> kSubtitles = { "Keep original", "Disable" };
constexpr std::array<std::string_view, 3> kVbrLevels = { "Highest", "Medium", "Lowest" };

bool SameText(std::string_view a, std::string_view b)
{
    return AsciiLower(a) == AsciiLower(b);
}

// Index of text in a fixed list, ignoring case.
template <std::size_t N> std::optional<int> IndexIn(const std::array<std::string_view, N>& list, std::string_view text)
{
    for (std::size_t i = 0; i < N; ++i)
        if (SameText(list[i], text))
            return static_cast<int>(i);
    return std::nullopt;
}

// The panel's entry index for text: the matching entry, else 0.
int EntryIndex(const std::vector<std::string>& entries, std::string_view text)
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (SameText(entries[i], text))
            return static_cast<int>(i);
    return 0;
}

// The leading run of digits and points, read with "." as separator
// whatever the locale.
template <typename Number> std::optional<Number> LeadingNumber(std::string_view text)
{
    const std::size_t end = text.find_first_not_of("0123456789.");
    text = text.substr(0, end);
    Number value {};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc())
        return std::nullopt;
    return value;
}

std::string Problem(std::string_view box, std::string_view text)
{
    return std::string(box) + ": \"" + std::string(text) + "\" is not a value the panel offers";
}

} // namespace

std::vector<std::string> ProfileChoices(const std::string& list)
{
    std::vector<std::string> entries;
    std::size_t at = 0;
    while (at <= list.size()) {
        while (at < list.size() && static_cast<unsigned char>(list[at]) <= ' ')
            ++at;
        std::string entry;
        if (at < list.size() && list[at] == '"') {
            // A quoted entry may hold commas; "" stands for one quote.
            ++at;
            while (at < list.size()) {
                if (list[at] == '"') {
                    if (at + 1 < list.size() && list[at + 1] == '"') {
                        entry += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                entry += list[at++];
            }
            const std::size_t comma = list.find(',', at);
            at = comma == std::string::npos ? list.size() + 1 : comma + 1;
        } else {
            const std::size_t comma = list.find(',', at);
            entry = list.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
            at = comma == std::string::npos ? list.size() + 1 : comma + 1;
        }
        entries.push_back(std::move(entry));
        if (at == list.size() + 1)
            break;
    }
    if (list.empty())
        entries.clear();
    return entries;
}

bool ApplyProfileToTask(TTree& task, const TFormat& profile, std::int32_t profileIndex)
{
    if (!task.HasVideo && profile.Width != 0)
        return false;
    task.ProfileIndex = profileIndex;
    task.ProfileName = profile.Name;
    task.Extra = profile.Extra;
    task.OutputExt = profile.Extension;
    task.TargetWidth = profile.Width == -1 ? task.SourceWidth : profile.Width;
    task.TargetHeight = profile.Width == -1 ? task.SourceHeight : profile.Height;
    task.VideoBitRate = profile.Video_Bitrate;
    task.FrameRate = profile.Frame_Rate;
    task.SampleRate = profile.Sample_Rate;
    task.AudioBitRate = profile.Audio_Bitrate;
    task.Channels = profile.Channels;
    task.Interpolation = profile.Interpolation;
    task.ResizeStyle = profile.ResizeStyle;
    task.Zoom = profile.Zoom;
    task.AudioEncoder = profile.AudioEncoder;
    task.VideoEncoder = profile.VideoEncoder;
    task.Formate = profile.Formate;
    task.NormIndex = profile.Norm;
    task.StateText = "Ready";
    return true;
}

BuilderSettings SettingsForProfile(
    const TFormat& profile, const std::string& outputFolder, const std::string& programFolder)
{
    BuilderSettings settings;
    settings.NormIndex = std::clamp(profile.Norm, 0, 2);
    settings.NormText = std::string(kNorms[static_cast<std::size_t>(settings.NormIndex)]);
    settings.VideoSizeIndex = EntryIndex(
        ProfileChoices(profile.Resolutions), std::to_string(profile.Width) + "*" + std::to_string(profile.Height));
    settings.AudioEncoderIndex = EntryIndex(ProfileChoices(profile.AudioEnclist), profile.AudioEncoder);
    settings.OutputFolder = outputFolder;
    settings.ProgramFolder = programFolder;
    return settings;
}

std::vector<std::string> ApplyPanelChoices(
    TTree& task, BuilderSettings& settings, const TFormat& profile, const PanelChoices& choices)
{
    std::vector<std::string> problems;
    if (const auto& text = choices.Video_size) {
        if (text->find(kSmartFit) != std::string::npos) {
            task.TargetWidth = task.SourceWidth;
            task.TargetHeight = task.SourceHeight;
        } else if (const std::size_t star = text->find('*'); star != std::string::npos) {
            task.TargetWidth = LeadingNumber<std::int32_t>(text->substr(0, star)).value_or(task.TargetWidth);
            task.TargetHeight = LeadingNumber<std::int32_t>(text->substr(star + 1)).value_or(task.TargetHeight);
        } else {
            problems.push_back(Problem("resolution", *text));
        }
        settings.VideoSizeIndex = EntryIndex(ProfileChoices(profile.Resolutions), *text);
    }
    if (const auto& text = choices.video_quality) {
        if (const auto kbps = LeadingNumber<std::int64_t>(*text))
            task.VideoBitRate = *kbps * 1000;
        else
            problems.push_back(Problem("video bit rate", *text));
    }
    if (const auto& text = choices.audio_quality) {
        if (const auto kbps = LeadingNumber<double>(*text))
            task.AudioBitRate = std::llround(*kbps * 1000.0);
        else
            problems.push_back(Problem("audio bit rate", *text));
    }
    if (const auto& text = choices.Video_FrameRate) {
        if (const auto rate = LeadingNumber<double>(*text))
            task.FrameRate = *rate;
        else
            problems.push_back(Problem("frame rate", *text));
    }
    if (const auto& text = choices.Audio_SampleRate) {
        if (const auto rate = LeadingNumber<std::int64_t>(*text))
            task.SampleRate = *rate;
        else
            problems.push_back(Problem("sample rate", *text));
    }
    if (const auto& text = choices.Channels) {
        if (const auto channels = LeadingNumber<std::int32_t>(text->substr(0, 1)))
            task.Channels = *channels;
        else
            problems.push_back(Problem("channels", *text));
    }
    if (const auto& text = choices.Video_Encoder)
        task.VideoEncoder = *text;
    if (const auto& text = choices.Audio_Encoder) {
        task.AudioEncoder = *text;
        settings.AudioEncoderIndex = EntryIndex(ProfileChoices(profile.AudioEnclist), *text);
    }
    if (const auto& text = choices.AspectRatio) {
        if (const auto index = IndexIn(kAspects, *text))
            task.AspectText = std::string(kAspects[static_cast<std::size_t>(*index)]);
        else
            problems.push_back(Problem("aspect", *text));
    }
    if (const auto& text = choices.Norm) {
        if (const auto index = IndexIn(kNorms, *text)) {
            task.NormIndex = *index;
            settings.NormIndex = *index;
            settings.NormText = std::string(kNorms[static_cast<std::size_t>(*index)]);
        } else {
            problems.push_back(Problem("norm", *text));
        }
    }
    if (const auto& text = choices.Audio_Volume) {
        const auto volume = LeadingNumber<std::int32_t>(*text);
        if (SameText(*text, "Keep original"))
            task.Volume = -1;
        else if (volume && *volume <= 255 && text->find_first_not_of("0123456789") == std::string::npos)
            task.Volume = *volume;
        else
            problems.push_back(Problem("volume", *text));
    }
    if (const auto& text = choices.Subtitle) {
        if (const auto index = IndexIn(kSubtitles, *text))
            settings.SubtitleIndex = *index;
        else
            problems.push_back(Problem("subtitle", *text));
    }
    if (const auto& text = choices.Vbr) {
        if (const auto index = IndexIn(kVbrLevels, *text)) {
            settings.VbrChecked = true;
            settings.VbrLevel = *index;
        } else {
            problems.push_back(Problem("VBR level", *text));
        }
    }
    task.StateText = "Ready";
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
