#pragma once
// The task list's decisions as plain values: which picture a row shows and
// which controls of the main window its state enables. Controls are the
// values of Control, named as on the main window (buttons and menu items
// alike); the window applies the steps in order, so a later step overrides
// an earlier one exactly as the rules are written.

#include "TTree.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaly::tasklist {

enum class PictureList { Normal, State };

struct RowPicture {
    PictureList list = PictureList::Normal;
    int index = 0;
};

// Column 0's picture of a row at the given depth (0 = task).
RowPicture PictureFor(int level, const TTree& record);

// What the enabling rules look at.
struct TaskListFacts {
    int topLevelCount = 0;
    int selectedCount = 0;
    bool anyTaskChecked = false;
    // Of the first selected row's task.
    bool firstHasVideo = false;
    bool firstIsMerge = false;
};

// Every control the rules enable or disable: the main window's buttons,
// its menu items and the list's context menu.
enum class Control {
    LumoButton_play,
    LumoButton_pause,
    LumoButton_stop,
    LumoButton_shot,
    bsSkinSlider2,
    SOUND_VOL,
    LumoButton_remove,
    LumoButton_RUN,
    Button_profile,
    Button_set,
    button_effect,
    button_merge,
    button_clip,
    Button_Crop,
    Information1,
    Saveprofileas1,
    Remove2,
    Clear1,
    SelectAll1,
    ProfileSettings1,
    CheckAll1,
    UncheckAll1,
    casdf1,
    Merge1,
    Clip1,
    Crop1,
    Effects1,
    StartConversion1,
    ChangeProfile1,
    Effect1,
    AddClip1,
    AddCrop1,
    Remove1,
    Clear2,
    CheckAll2,
    UncheckAll2,
    INFO1,
};

inline constexpr int kControlCount = 37;

// The control's name on the main window ("LumoButton_RUN").
std::string_view ControlName(Control control);

using EnablingSteps = std::vector<std::pair<Control, bool>>;

// The rules run after every change of rows, selection or check state.
EnablingSteps EnablingAfterChange(const TaskListFacts& facts);
// A click on the list (buttons only; the change rules follow anyway).
EnablingSteps EnablingOnClick(const TaskListFacts& facts);
// After Remove: what the now empty or taskless list disables.
EnablingSteps EnablingAfterRemove(const TaskListFacts& facts);

// The context menu's items as it opens; overRow when it opens over a
// selected row, whose task's facts are then given.
struct PopupFacts {
    bool overSelectedRow = false;
    bool isMerge = false;
    bool hasVideo = false;
};
EnablingSteps EnablingOfPopup(const PopupFacts& facts);

// The state each control ends in after the steps, by the control's name.
std::map<std::string, bool> FinalStates(const EnablingSteps& steps);

} // namespace tessaly::tasklist
