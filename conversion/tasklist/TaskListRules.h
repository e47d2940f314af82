#pragma once
// The task list's decisions as plain values: which picture a row shows and
// which controls of the main window its state enables. Controls are named as
// on the main window (buttons and menu items alike); the window looks the
// names up and applies the steps in order, so a later step overrides an
// earlier one exactly as the rules are written.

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

using EnablingSteps = std::vector<std::pair<std::string_view, bool>>;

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

// The state each named control ends in after the steps.
std::map<std::string, bool> FinalStates(const EnablingSteps& steps);

} // namespace tessaly::tasklist
