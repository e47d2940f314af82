#pragma once
// The crop window's decisions on plain values: where the selection sits in
// the left view, which part of the source picture it stands for, the
// smallest crop typed edges may leave, the cropped picture, and the texts of
// the task list's "Crop" rows.

#include "PictureFit.h"
#include "TTree.h"
#include "tessaly/engine/Bitmap24.h"

#include <string>
#include <vector>

namespace tessaly::crop {

// What the window knows of its left view once the picture shows in it.
struct CropView {
    tools::ViewRect display; // where the picture is drawn
    tools::PictureScale scale; // picture pixels per view pixel
};

// Each side rounded (halves to even), then pulled inside display.
tools::ViewArea SnapToDisplay(const tools::ViewArea& selection, const tools::ViewRect& display);

// The picture pixels a selection covers: rounded, cut at the display's right
// and bottom, shifted to the display's corner, scaled and rounded again.
TCropEdges RegionOfSelection(const tools::ViewArea& selection, const CropView& view);

// The selection in view pixels for edges typed in picture pixels.
tools::ViewArea SelectionOfEdges(const TCropEdges& edges, const CropView& view);

enum class CropSide { Left, Right, Top, Bottom };

// The value the typed side takes so that the crop stays more than 10 pixels
// wide and high: a side that comes within 10 of its opposite is put 20 from
// it. The other sides stay as they are.
int KeepMinimumSize(CropSide typed, const TCropEdges& edges);

// The view's selection as the task keeps it, each side rounded halves to
// even.
TCropEdges RoundedViewRect(const tools::ViewArea& selection);

struct CropPreview {
    TCropEdges region; // in picture pixels
    engine::Bitmap24 cropped; // at least 1 x 1
};

// The region a selection stands for and that part of the picture; parts of
// the region outside the picture stay black.
CropPreview RenderCropPreview(const engine::Bitmap24& picture, const tools::ViewArea& selection, const CropView& view);

// The value rows under a task's "Crop" row, from its edges.
std::vector<std::string> CropRowTexts(const TCropEdges& edges);

} // namespace tessaly::crop
