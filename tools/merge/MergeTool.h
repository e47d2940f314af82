#pragma once
// Opening the merge tool from the main window ("Merge" button and menu
// item): the merge folder is emptied, the window starts from the task list
// and, on OK, the task list is rebuilt from the window's lists.

#include "MergeRebuild.h"

#include <QString>

#include <functional>

class TForm_Merge;

namespace tessaly::merge {

struct MergeToolDoors {
    RebuildDoors rebuild;
    TForm_Merge& window;
    // Deletes the parts left in the merge folder; false when one stays.
    std::function<bool()> clearMergeFolder;
    // Shows a warning in the main window's message box.
    std::function<void(const QString& text)> warn;
};

QString MergingFailedText();

void button_mergeClick(MergeToolDoors& doors);

} // namespace tessaly::merge
