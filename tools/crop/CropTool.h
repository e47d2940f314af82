#pragma once
// Opening the crop tool from the main window (its "Crop" button and menu
// items): the task of the first selected row goes to the crop window, and
// an accepted crop becomes the task's "Crop" row with its values.

#include "TaskList.h"

#include <functional>

class TForm_crop;

namespace tessaly::crop {

// Does nothing without a selected row or for a merge group. stopPreview
// stops the main window's preview before the window plays the source
// itself; it may be empty.
void Button_CropClick(tasklist::TaskList& list, TForm_crop& window, const std::function<void()>& stopPreview);

} // namespace tessaly::crop
