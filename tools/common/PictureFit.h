#pragma once
// Where an editing window's view shows its picture, and how view pixels map
// to the picture's own pixels. Plain values only.

#include "tessaly/common/PixelRect.h"

namespace tessaly::tools {

// A rectangle of a view in whole pixels.
using ViewRect = ::tessaly::PixelRect;

// A rectangle of a view in fractional pixels, as a selection is dragged.
struct ViewArea {
    double Left = 0.0;
    double Top = 0.0;
    double Right = 0.0;
    double Bottom = 0.0;

    bool operator==(const ViewArea&) const = default;
};

// Picture pixels per view pixel, across and down.
struct PictureScale {
    double X = 1.0;
    double Y = 1.0;

    bool operator==(const PictureScale&) const = default;
};

// A rectangle of a picture in the picture's own pixels.
using PictureRect = ::tessaly::PixelRect;

// The part of a view of viewWidth x viewHeight in which a picture is shown
// scaled to fit with its proportions kept and centred (halves of the spare
// room truncated). Empty when either size is not positive.
ViewRect FitPicture(int pictureWidth, int pictureHeight, int viewWidth, int viewHeight);

// The scale of a picture shown in display; 1 across a side without room.
PictureScale ScaleOf(int pictureWidth, int pictureHeight, const ViewRect& display);

// The picture pixels a selection of a view stands for: each side rounded
// (halves to even), Right and Bottom cut at display's, moved to display's
// corner (Left and Top not below 0), scaled and rounded again.
PictureRect RegionOfSelection(const ViewArea& selection, const ViewRect& display, const PictureScale& scale);

// The selection as a task keeps it, each side rounded halves to even.
ViewRect RoundedSelection(const ViewArea& selection);

} // namespace tessaly::tools
