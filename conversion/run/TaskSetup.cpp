#include "TaskSetup.h"

#include "ContainerRules.h"
#include "EncoderCheck.h"
#include "PanelRules.h"
#include "ProgramFolder.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tessaly::run {
namespace {

// The entry a box with these profile choices selects for text.
int EntryIndex(const std::string& choices, std::string_view text)
{
    return panel::FindEntry(panel::SplitProfileList(choices), text);
}

// Whether text is one of the entries of a profile list, ignoring ASCII case.
bool ListsEntry(const std::string& choices, std::string_view text)
{
    return panel::EntryEqualTo(panel::SplitProfileList(choices), text).has_value();
}

void SetNorm(BuilderSettings& settings, int index)
{
    settings.NormIndex = index;
    settings.NormText = std::string(panel::kNormEntries[static_cast<std::size_t>(index)]);
}

// The index a box with fixed entries reads its text as, if it reads.
std::optional<int> FixedIndex(panel::PanelBox box, const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    const auto value = panel::RowOf(box).read(*text);
    return value ? std::optional(static_cast<int>(std::get<std::int64_t>(*value))) : std::nullopt;
}

// The boxes whose choices land in the builder's settings rather than the
// task; texts that do not read change nothing (WriteChoices reports them).
void WriteSettingsChoices(BuilderSettings& settings, const TFormat& profile, const PanelChoices& choices)
{
    if (const auto& text = choices.resolution)
        settings.VideoSizeIndex = EntryIndex(profile.Resolutions, *text);
    if (const auto& text = choices.audioEncoder)
        settings.AudioEncoderIndex = EntryIndex(profile.AudioEnclist, *text);
    if (const auto index = FixedIndex(panel::PanelBox::Norm, choices.norm))
        SetNorm(settings, *index);
    if (const auto index = FixedIndex(panel::PanelBox::Subtitle, choices.subtitle))
        settings.SubtitleIndex = *index;
    if (const auto index = FixedIndex(panel::PanelBox::VbrLevel, choices.vbrLevel)) {
        settings.VbrChecked = true;
        settings.VbrLevel = *index;
    }
}

void SetFolders(BuilderSettings& settings, const TaskFolders& folders)
{
    settings.OutputFolder = folders.output;
    settings.MergeFolder = folders.merge;
    settings.WorkFolder = folders.work;
}

// The builder's settings for a batch the windows start: what the boxes
// show, read with the entries of the profile they show.
BuilderSettings SettingsForChoices(const TFormat& shownProfile, const PanelChoices& choices, const TaskFolders& folders)
{
    BuilderSettings settings;
    WriteSettingsChoices(settings, shownProfile, choices);
    SetFolders(settings, folders);
    return settings;
}

} // namespace

TaskFolders FoldersFor(const std::string& outputFolder, const settings::ProgramFolder& program)
{
    return { outputFolder.empty() || outputFolder.back() == '/' ? outputFolder : outputFolder + '/',
        (program.mergeFolder() / "").string(), program.workFolderWithSeparator() };
}

BuilderSettings SettingsForProfile(TFormat& profile, const TTree& task, const TaskFolders& folders)
{
    const panel::PanelFill shown = panel::FillFor(profile, task, panel::ResolutionShown::ProfileSize);
    BuilderSettings settings;
    SetNorm(settings, std::clamp(shown.Norm, 0, static_cast<int>(panel::kNormEntries.size()) - 1));
    settings.VideoSizeIndex = shown.Video_size.selected;
    settings.AudioEncoderIndex = shown.Audio_Encoder.selected;
    SetFolders(settings, folders);
    return settings;
}

std::vector<std::string> ApplyPanelChoices(
    TTree& task, BuilderSettings& settings, const TFormat& profile, const PanelChoices& choices)
{
    WriteSettingsChoices(settings, profile, choices);
    auto problems = panel::WriteChoices(task, choices);
    if (const auto& text = choices.resolution) {
        // The builder would write the target's own size whatever was asked.
        // An entry of the profile's own list is one the panel offers, so it
        // is taken the same way here (a disc writes its norm's size).
        const auto fixed = FixedPictureSize(task.OutputExt, settings.NormIndex, task.SourceFrameRate);
        if (fixed && *fixed != PictureSize { task.TargetWidth, task.TargetHeight }
            && !ListsEntry(profile.Resolutions, *text))
            problems.push_back("resolution: \"" + *text + "\" cannot be chosen, this profile always writes "
                + panel::ResolutionEntryText(fixed->width, fixed->height) + " pictures");
    }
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

PreparedTask PrepareTask(const TaskInputs& inputs)
{
    PreparedTask prepared { *inputs.source, {}, false, {}, {}, {} };
    if (inputs.origin == TaskOrigin::PanelRow) {
        prepared.settings
            = SettingsForChoices(inputs.profile ? *inputs.profile : TFormat {}, inputs.choices, inputs.folders);
    } else {
        if (!panel::ApplyProfile(prepared.task, *inputs.profile, inputs.profileIndex)) {
            prepared.profileRefused = true;
            return prepared;
        }
        prepared.settings = SettingsForProfile(*inputs.profile, prepared.task, inputs.folders);
        prepared.problems = ApplyPanelChoices(prepared.task, prepared.settings, *inputs.profile, inputs.choices);
    }
    prepared.clipProblem = ApplyClip(prepared.task, prepared.settings, inputs.clip);
    if (inputs.media)
        prepared.encoderRefusal = EncoderRefusalMessage(prepared.task, *inputs.media);
    return prepared;
}

} // namespace tessaly::run
