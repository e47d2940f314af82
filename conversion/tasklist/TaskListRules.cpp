/*
 * Turns facts about the task list into plain values: a picture number for a row, and ordered
 * on/off steps for named controls. The step functions append broad settings first and exceptions
 * after them, so the last step for a control decides its state. They keep no state of their own,
 * and a control without a step is left as it was.
 */
#include "TaskListRules.h"

#include <array>

namespace tessaly::tasklist {

namespace {

// Appends without looking for earlier steps on the same control. The steps hold views of the
// names, not copies, so names must outlive them, as string literals do.
void Set(EnablingSteps& steps, std::initializer_list<std::string_view> controls, bool enabled)
{
    for (std::string_view control : controls)
        steps.emplace_back(control, enabled);
}

} // namespace

RowPicture PictureFor(int level, const TTree& record)
{
    if (level == 0)
        return { PictureList::Normal, record.IsMerge ? 1 : 0 };
    static constexpr std::array<std::pair<std::string_view, int>, 4> kMarkers { {
        { "Effect", 1 },
        { "Merge", 2 },
        { "Clip", 3 },
        { "Crop", 4 },
    } };
    // The caption must match exactly and is tested before the path, so a row captioned "Clip" gets
    // picture 3 even if its record has a SourcePath.
    for (const auto& [caption, picture] : kMarkers) {
        if (record.Caption == caption)
            return { PictureList::State, picture };
    }
    // Merge sources carry a full path; value rows carry only their text.
    const bool isSource
        = record.SourcePath.find('\\') != std::string::npos || record.SourcePath.find('/') != std::string::npos;
    return { PictureList::State, isSource ? 0 : 5 };
}

EnablingSteps EnablingAfterChange(const TaskListFacts& facts)
{
    EnablingSteps steps;
    // Depends on the row count alone, not on the selection.
    Set(steps, { "Clear1", "SelectAll1", "CheckAll1", "CheckAll2", "UncheckAll1", "UncheckAll2" },
        facts.topLevelCount > 0);
    if (facts.selectedCount == 0) {
        Set(steps,
            { "LumoButton_play", "LumoButton_pause", "LumoButton_stop", "LumoButton_shot", "bsSkinSlider2", "SOUND_VOL",
                "LumoButton_remove", "Button_profile", "button_effect", "button_clip", "Button_Crop", "Information1",
                "Saveprofileas1", "Remove2", "casdf1", "Effects1", "Clip1", "Crop1" },
            false);
    } else {
        // "Save profile as..." goes with the Advanced button: on only while
        // the selected task has a profile to derive from.
        Set(steps,
            { "LumoButton_remove", "Button_profile", "button_effect", "button_merge", "button_clip", "Button_Crop",
                "Information1", "Remove2", "casdf1", "Effects1", "Merge1", "Clip1", "Crop1" },
            true);
        // Takes back part of the block above: for a task without video, button_effect gets true
        // and then false, and ends off.
        Set(steps, { "button_effect", "Effects1", "Crop1", "Button_Crop" }, facts.firstHasVideo);
        // Comes after the video rule so that a merge group wins over it: with video, button_effect
        // gets true, true, false and ends off, while button_merge stays on.
        if (facts.firstIsMerge)
            Set(steps, { "button_clip", "Clip1", "button_effect", "Effects1", "Button_Crop", "Crop1" }, false);
        else
            Set(steps, { "button_clip", "Clip1" }, true);
    }
    // Independent of the selection: a checked task is enough to allow a start with no row
    // selected.
    Set(steps, { "LumoButton_RUN", "StartConversion1" }, facts.anyTaskChecked);
    return steps;
}

EnablingSteps EnablingOnClick(const TaskListFacts& facts)
{
    EnablingSteps steps;
    // button_clip is only switched off here; switching it on depends on firstIsMerge, which
    // EnablingAfterChange looks at.
    if (facts.selectedCount == 0)
        Set(steps, { "LumoButton_remove", "Remove2", "Button_profile", "button_clip" }, false);
    else
        Set(steps, { "LumoButton_remove", "Remove2", "Button_profile", "button_merge" }, true);
    return steps;
}

EnablingSteps EnablingAfterRemove(const TaskListFacts& facts)
{
    // Holds only disabling steps, and stays empty while rows remain and one is selected.
    EnablingSteps steps;
    if (facts.selectedCount == 0) {
        Set(steps, { "LumoButton_remove", "Remove2", "Button_profile", "button_effect", "button_clip" }, false);
        Set(steps, { "Button_set", "ProfileSettings1" }, false);
    }
    if (facts.topLevelCount == 0)
        Set(steps, { "button_merge", "Merge1" }, false);
    return steps;
}

EnablingSteps EnablingOfPopup(const PopupFacts& facts)
{
    EnablingSteps steps;
    Set(steps, { "ChangeProfile1", "Effect1", "AddClip1", "AddCrop1", "Remove1", "INFO1" }, facts.overSelectedRow);
    Set(steps, { "Clear2", "CheckAll2", "UncheckAll2" }, true);
    // Both exceptions can apply: a merge group without video loses AddClip1, AddCrop1, INFO1 and
    // Effect1, and keeps ChangeProfile1 and Remove1.
    if (facts.overSelectedRow) {
        if (facts.isMerge)
            Set(steps, { "AddClip1", "AddCrop1", "INFO1" }, false);
        if (!facts.hasVideo)
            Set(steps, { "Effect1", "AddCrop1" }, false);
    }
    return steps;
}

std::map<std::string, bool> FinalStates(const EnablingSteps& steps)
{
    std::map<std::string, bool> states;
    // Assignment overwrites, so the last step wins; emplace would keep the first. Controls without
    // a step do not appear in the map.
    for (const auto& [control, enabled] : steps)
        states[std::string(control)] = enabled;
    return states;
}

} // namespace tessaly::tasklist
