#pragma once
// The rubber band of the editing windows as plain geometry: which part of
// the selection a press grips, and where a drag from there leaves it. The
// selection stays inside the view and never turns inside out.

#include "PictureFit.h"

namespace tessaly::tools {

enum class SelectionGrip {
    Draw, // outside the selection: a new one is drawn from the press
    Move, // inside: the whole selection follows
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

// How near (in view pixels) a press must come to an edge or corner to grip it.
inline constexpr double kGripReach = 4.0;

// What a press at (x, y) takes hold of. A selection covering all of picture
// (the part of the view the picture fills) has no room to move, so a press
// inside it draws a new one.
SelectionGrip GripAt(const ViewArea& selection, double x, double y, const ViewRect& picture);

// The selection after dragging grip from (pressX, pressY) to (x, y), starting
// from the selection as it was at the press, kept within a view of
// viewWidth x viewHeight. A moved selection keeps its size.
ViewArea DragSelection(const ViewArea& atPress, SelectionGrip grip, double pressX, double pressY, double x, double y,
    int viewWidth, int viewHeight);

} // namespace tessaly::tools
