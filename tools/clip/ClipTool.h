#pragma once
// Opening the clip tool from the main window (its "Clip" button and menu
// items): the task of the first selected row goes to the clip window, and
// an accepted range becomes the task's "Clip" row with its values and the
// estimated size of the shorter output.

#include "TaskList.h"

#include <functional>

class TForm_clip;

namespace tessaly::clip {

// Does nothing without a selected row or for a merge group. stopPreview
// stops the main window's preview before the window borrows the player; it
// may be empty.
void button_clipClick(tasklist::TaskList& list, TForm_clip& window, const std::function<void()>& stopPreview);

} // namespace tessaly::clip
