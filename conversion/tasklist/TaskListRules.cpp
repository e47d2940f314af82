/*
 * Turns plain facts about the list into a picture choice per row and into ordered lists of control
 * switches, without touching a widget. Each rule function starts an empty step list and appends to
 * it through one helper, so a control may appear several times and its last entry decides. A
 * control that gets no step keeps whatever state it had. The name table serves to turn the steps
 * into a map of end states by name.
 */
#include "TaskListRules.h"

#include <array>

namespace tessaly::tasklist {

namespace {

void Set(EnablingSteps& steps, std::initializer_list<Control> controls, bool enabled)
{
    for (const Control control : controls)
        steps.emplace_back(control, enabled);
}

// Indexed by the enumerator's value, so the order must match Control exactly; a swapped pair would
// compile and silently name the wrong control.
constexpr std::array<std::string_view, kControlCount> kControlNames { {
    "LumoButton_play",
    "LumoButton_pause",
    "LumoButton_stop",
    "LumoButton_shot",
    "bsSkinSlider2",
    "SOUND_VOL",
    "LumoButton_remove",
    "LumoButton_RUN",
    "Button_profile",
    "Button_set",
    "button_effect",
    "button_merge",
    "button_clip",
    "Button_Crop",
    "Information1",
    "Saveprofileas1",
    "Remove2",
    "Clear1",
    "SelectAll1",
    "ProfileSettings1",
    "CheckAll1",
    "UncheckAll1",
    "casdf1",
    "Merge1",
    "Clip1",
    "Crop1",
    "Effects1",
    "StartConversion1",
    "ChangeProfile1",
    "Effect1",
    "AddClip1",
    "AddCrop1",
    "Remove1",
    "Clear2",
    "CheckAll2",
    "UncheckAll2",
    "INFO1",
} };

using C = Control;

} // namespace

std::string_view ControlName(Control control)
{
    // at() throws std::out_of_range for a value cast from outside the enumeration.
    return kControlNames.at(static_cast<std::size_t>(control));
}

RowPicture PictureFor(int level, const TTree& record)
{
    // Depth is tested first, so a top-level row's Kind plays no part in its picture.
    if (level == 0)
        return { PictureList::Normal, record.IsMerge ? 1 : 0 };
    switch (record.Kind) {
    case RowKind::EffectMarker:
        return { PictureList::State, 1 };
    case RowKind::MergeMarker:
        return { PictureList::State, 2 };
    case RowKind::ClipMarker:
        return { PictureList::State, 3 };
    case RowKind::CropMarker:
        return { PictureList::State, 4 };
    case RowKind::Value:
        return { PictureList::State, 5 };
    case RowKind::Source:
        break;
    }
    // Reached by sources inside a merge group, and by a Kind value that no case lists.
    return { PictureList::State, 0 };
}

EnablingSteps EnablingAfterChange(const TaskListFacts& facts)
{
    EnablingSteps steps;
    Set(steps, { C::Clear1, C::SelectAll1, C::CheckAll1, C::CheckAll2, C::UncheckAll1, C::UncheckAll2 },
        facts.topLevelCount > 0);
    // With nothing selected, button_merge and Merge1 get no step here; EnablingAfterRemove
    // switches them off once the list is empty.
    if (facts.selectedCount == 0) {
        Set(steps,
            { C::LumoButton_play, C::LumoButton_pause, C::LumoButton_stop, C::LumoButton_shot, C::bsSkinSlider2,
                C::SOUND_VOL, C::LumoButton_remove, C::Button_profile, C::button_effect, C::button_clip, C::Button_Crop,
                C::Information1, C::Saveprofileas1, C::Remove2, C::casdf1, C::Effects1, C::Clip1, C::Crop1 },
            false);
    } else {
        // "Save profile as..." goes with the Advanced button: on only while
        // the selected task has a profile to derive from.
        Set(steps,
            { C::LumoButton_remove, C::Button_profile, C::button_effect, C::button_merge, C::button_clip,
                C::Button_Crop, C::Information1, C::Remove2, C::casdf1, C::Effects1, C::Merge1, C::Clip1, C::Crop1 },
            true);
        // Must follow the blanket enabling above and precede the merge test. For a merge with
        // video, button_effect gets true, true, then false, and so ends disabled.
        Set(steps, { C::button_effect, C::Effects1, C::Crop1, C::Button_Crop }, facts.firstHasVideo);
        if (facts.firstIsMerge)
            Set(steps, { C::button_clip, C::Clip1, C::button_effect, C::Effects1, C::Button_Crop, C::Crop1 }, false);
        else
            Set(steps, { C::button_clip, C::Clip1 }, true);
    }
    // Depends on check marks alone, so a conversion can be started with no row selected.
    Set(steps, { C::LumoButton_RUN, C::StartConversion1 }, facts.anyTaskChecked);
    return steps;
}

EnablingSteps EnablingOnClick(const TaskListFacts& facts)
{
    EnablingSteps steps;
    if (facts.selectedCount == 0)
        Set(steps, { C::LumoButton_remove, C::Remove2, C::Button_profile, C::button_clip }, false);
    else
        Set(steps, { C::LumoButton_remove, C::Remove2, C::Button_profile, C::button_merge }, true);
    return steps;
}

EnablingSteps EnablingAfterRemove(const TaskListFacts& facts)
{
    EnablingSteps steps;
    if (facts.selectedCount == 0) {
        Set(steps, { C::LumoButton_remove, C::Remove2, C::Button_profile, C::button_effect, C::button_clip }, false);
        Set(steps, { C::Button_set, C::ProfileSettings1 }, false);
    }
    // Tested apart from the selection: while tasks remain, losing the selection leaves merging as
    // it was.
    if (facts.topLevelCount == 0)
        Set(steps, { C::button_merge, C::Merge1 }, false);
    return steps;
}

EnablingSteps EnablingOfPopup(const PopupFacts& facts)
{
    EnablingSteps steps;
    Set(steps, { C::ChangeProfile1, C::Effect1, C::AddClip1, C::AddCrop1, C::Remove1, C::INFO1 },
        facts.overSelectedRow);
    Set(steps, { C::Clear2, C::CheckAll2, C::UncheckAll2 }, true);
    // These steps only narrow what was enabled above. A merge without video keeps just
    // ChangeProfile1 and Remove1 of the row items.
    if (facts.overSelectedRow) {
        if (facts.isMerge)
            Set(steps, { C::AddClip1, C::AddCrop1, C::INFO1 }, false);
        if (!facts.hasVideo)
            Set(steps, { C::Effect1, C::AddCrop1 }, false);
    }
    return steps;
}

std::map<std::string, bool> FinalStates(const EnablingSteps& steps)
{
    std::map<std::string, bool> states;
    // Assignment overwrites earlier entries, which gives the last step the final word; controls
    // without a step are absent from the map rather than false.
    for (const auto& [control, enabled] : steps)
        states[std::string(ControlName(control))] = enabled;
    return states;
}

} // namespace tessaly::tasklist
