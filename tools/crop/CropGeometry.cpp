/*
 * Converts a crop between the rubber band's view pixels, the source's picture pixels and the task
 * list's texts, without keeping any state. A CropView carries what both directions need:
 * RegionOfSelection goes from view to picture and rounds, SelectionOfEdges goes back and does not.
 * RenderCropPreview builds on the first to cut the picture. TCropEdges lists Left, Right, Top,
 * Bottom while the view types list Left, Top, Right, Bottom, so the conversions reorder the sides.
 */
#include "CropGeometry.h"

#include "PictureGeometry.h"

#include <algorithm>
#include <cstring>

namespace tessaly::crop {

namespace {

double Rounded(double value)
{
    return static_cast<double>(RoundHalfEven(value));
}

} // namespace

// Left and Top are only ever raised, Right and Bottom only lowered. On a display from 61 to 218, a
// selection from 61.4 to 250 becomes 61 to 218.
tools::ViewArea SnapToDisplay(const tools::ViewArea& selection, const tools::ViewRect& display)
{
    return { std::max(Rounded(selection.Left), static_cast<double>(display.Left)),
        std::max(Rounded(selection.Top), static_cast<double>(display.Top)),
        std::min(Rounded(selection.Right), static_cast<double>(display.Right)),
        std::min(Rounded(selection.Bottom), static_cast<double>(display.Bottom)) };
}

TCropEdges RegionOfSelection(const tools::ViewArea& selection, const CropView& view)
{
    const tools::PictureRect region = tools::RegionOfSelection(selection, view.display, view.scale);
    return { region.Left, region.Right, region.Top, region.Bottom };
}

// Divides by the scale, so neither factor may be zero. The result stays fractional: at 640 / 279,
// a Left of 100 lies at 43.59, and the way back rounds that to 44 and gives 101.
tools::ViewArea SelectionOfEdges(const TCropEdges& edges, const CropView& view)
{
    const tools::ViewRect& d = view.display;
    return { edges.Left / view.scale.X + d.Left, edges.Top / view.scale.Y + d.Top, edges.Right / view.scale.X + d.Left,
        edges.Bottom / view.scale.Y + d.Top };
}

// A distance of exactly 10 is already too small: with Right at 704, a Left of 694 becomes 684 but
// 693 stays. The result can fall outside the picture, as Left does at -5 when Right is 15; the
// caller has to limit it.
int KeepMinimumSize(CropSide typed, const TCropEdges& e)
{
    switch (typed) {
    case CropSide::Left:
        return e.Left >= e.Right - 10 ? e.Right - 20 : e.Left;
    case CropSide::Right:
        return e.Left + 10 >= e.Right ? e.Left + 20 : e.Right;
    case CropSide::Top:
        return e.Top >= e.Bottom - 10 ? e.Bottom - 20 : e.Top;
    case CropSide::Bottom:
        return e.Top + 10 >= e.Bottom ? e.Top + 20 : e.Bottom;
    }
    return 0;
}

TCropEdges RoundedViewRect(const tools::ViewArea& selection)
{
    const tools::ViewRect rounded = tools::RoundedSelection(selection);
    return { rounded.Left, rounded.Right, rounded.Top, rounded.Bottom };
}

CropPreview RenderCropPreview(const engine::Bitmap24& picture, const tools::ViewArea& selection, const CropView& view)
{
    CropPreview preview;
    const TCropEdges region = RegionOfSelection(selection, view);
    preview.region = region;
    // An empty selection still gets one pixel to show, while preview.region keeps the true edges.
    const int width = std::max(1, region.Right - region.Left);
    const int height = std::max(1, region.Bottom - region.Top);
    preview.cropped.resize(width, height);
    // Only the part of the region inside the picture is copied.
    const int firstX = std::clamp(region.Left, 0, picture.width());
    const int endX = std::clamp(region.Left + width, 0, picture.width());
    const int firstY = std::clamp(region.Top, 0, picture.height());
    const int endY = std::clamp(region.Top + height, 0, picture.height());
    // The region lies beside the picture, so there is no column to copy. Rows need no such test,
    // as the loop then simply does not run.
    if (endX <= firstX)
        return preview;
    // Three bytes per pixel. Subtracting the region's corner keeps the picture in place: with Left
    // at -5, the copy starts in column 5 of the result.
    for (int y = firstY; y < endY; ++y)
        std::memcpy(preview.cropped.pictureRow(y - region.Top) + (firstX - region.Left) * 3,
            picture.pictureRow(y) + firstX * 3, static_cast<std::size_t>(endX - firstX) * 3);
    return preview;
}

std::vector<std::string> CropRowTexts(const TCropEdges& edges)
{
    return {
        "Left = " + std::to_string(edges.Left),
        "Right   = " + std::to_string(edges.Right),
        "Top = " + std::to_string(edges.Top),
        "Bottom = " + std::to_string(edges.Bottom),
        "Cropped area size = " + std::to_string(edges.Right - edges.Left) + " X "
            + std::to_string(edges.Bottom - edges.Top),
    };
}

} // namespace tessaly::crop
