/*
 * Decides what a press grips and computes the selection a drag produces, without keeping any state
 * between calls. The caller passes GripAt's answer to DragSelection, with the same press point and
 * selection for the whole drag. Each result is clamped to the view and then put in order, so Left
 * never exceeds Right nor Top Bottom.
 */
#include "SelectionGesture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessaly::tools {

namespace {

bool Near(double a, double b)
{
    return std::abs(a - b) <= kGripReach;
}

ViewArea Normalised(ViewArea area)
{
    if (area.Left > area.Right)
        std::swap(area.Left, area.Right);
    if (area.Top > area.Bottom)
        std::swap(area.Top, area.Bottom);
    return area;
}

ViewArea ClampedTo(ViewArea area, int viewWidth, int viewHeight)
{
    area.Left = std::clamp(area.Left, 0.0, static_cast<double>(viewWidth));
    area.Right = std::clamp(area.Right, 0.0, static_cast<double>(viewWidth));
    area.Top = std::clamp(area.Top, 0.0, static_cast<double>(viewHeight));
    area.Bottom = std::clamp(area.Bottom, 0.0, static_cast<double>(viewHeight));
    return area;
}

} // namespace

SelectionGrip GripAt(const ViewArea& selection, double x, double y, const ViewRect& picture)
{
    // The reach also extends outward, so an edge can be gripped from just outside the selection.
    const bool withinX = x >= selection.Left - kGripReach && x <= selection.Right + kGripReach;
    const bool withinY = y >= selection.Top - kGripReach && y <= selection.Bottom + kGripReach;
    if (!withinX || !withinY)
        return SelectionGrip::Draw;
    const bool left = Near(x, selection.Left);
    // In a selection narrower than the reach both sides may be near; left wins here and top wins
    // below, so just one grip per axis is chosen.
    const bool right = !left && Near(x, selection.Right);
    const bool top = Near(y, selection.Top);
    const bool bottom = !top && Near(y, selection.Bottom);
    if (top && left)
        return SelectionGrip::TopLeft;
    if (top && right)
        return SelectionGrip::TopRight;
    if (bottom && left)
        return SelectionGrip::BottomLeft;
    if (bottom && right)
        return SelectionGrip::BottomRight;
    if (left)
        return SelectionGrip::Left;
    if (right)
        return SelectionGrip::Right;
    if (top)
        return SelectionGrip::Top;
    if (bottom)
        return SelectionGrip::Bottom;
    const bool coversPicture = selection.Left <= picture.Left && selection.Top <= picture.Top
        && selection.Right >= picture.Right && selection.Bottom >= picture.Bottom;
    return coversPicture ? SelectionGrip::Draw : SelectionGrip::Move;
}

ViewArea DragSelection(const ViewArea& atPress, SelectionGrip grip, double pressX, double pressY, double x, double y,
    int viewWidth, int viewHeight)
{
    // The pointer can leave the view during a drag, as Qt keeps sending moves while the button is
    // held.
    x = std::clamp(x, 0.0, static_cast<double>(viewWidth));
    y = std::clamp(y, 0.0, static_cast<double>(viewHeight));
    const double dx = x - pressX;
    const double dy = y - pressY;
    ViewArea area = atPress;
    switch (grip) {
    case SelectionGrip::Draw:
        area = { pressX, pressY, x, y };
        break;
    case SelectionGrip::Move: {
        // The shift is limited, not the sides, which keeps the size: with sides 10 and 110 in a
        // view 200 wide, a dx of 150 is cut to 90 and gives 100 and 200. The bounds are in order
        // only if the selection at the press fits in the view.
        const double shiftX = std::clamp(dx, -atPress.Left, viewWidth - atPress.Right);
        const double shiftY = std::clamp(dy, -atPress.Top, viewHeight - atPress.Bottom);
        area = { atPress.Left + shiftX, atPress.Top + shiftY, atPress.Right + shiftX, atPress.Bottom + shiftY };
        break;
    }
    case SelectionGrip::Left:
        // Adding the distance moved, rather than taking x itself, keeps an edge from jumping when
        // the press was a few pixels beside it.
        area.Left += dx;
        break;
    case SelectionGrip::Right:
        area.Right += dx;
        break;
    case SelectionGrip::Top:
        area.Top += dy;
        break;
    case SelectionGrip::Bottom:
        area.Bottom += dy;
        break;
    case SelectionGrip::TopLeft:
        area.Left += dx;
        area.Top += dy;
        break;
    case SelectionGrip::TopRight:
        area.Right += dx;
        area.Top += dy;
        break;
    case SelectionGrip::BottomLeft:
        area.Left += dx;
        area.Bottom += dy;
        break;
    case SelectionGrip::BottomRight:
        area.Right += dx;
        area.Bottom += dy;
        break;
    }
    // An edge dragged past its opposite changes places with it: Left 10 moved by 70 with Right at
    // 50 gives 50 to 80. Drawing up or to the left from the press is put in order the same way.
    return Normalised(ClampedTo(area, viewWidth, viewHeight));
}

} // namespace tessaly::tools
