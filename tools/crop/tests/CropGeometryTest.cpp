// The crop window's geometry: snapping the selection onto the picture, the
// region it stands for and back, the smallest crop typed edges may leave,
// the cropped picture and the task list's row texts.

#include "CropGeometry.h"

#include <gtest/gtest.h>

namespace tessaly::crop {
namespace {

using tools::ViewArea;
using tools::ViewRect;

// A 640 x 480 picture in the window's 280 x 209 view, and a 1280 x 720 one
// with bars above and below.
const CropView kFourThree { { 0, 0, 279, 209 }, { 640.0 / 279, 480.0 / 209 } };
const CropView kWide { { 0, 25, 280, 183 }, { 1280.0 / 280, 720.0 / 158 } };

TEST(CropGeometry, SnappingRoundsHalvesToEvenAndKeepsToThePicture)
{
    struct Case {
        ViewArea selection;
        ViewRect display;
        ViewArea snapped;
    } cases[] = {
        // The whole view lands exactly on the picture.
        { { 0, 0, 280, 209 }, { 0, 0, 279, 209 }, { 0, 0, 279, 209 } },
        { { 0, 0, 280, 209 }, { 0, 25, 280, 183 }, { 0, 25, 280, 183 } },
        { { 10.5, 11.5, 100.5, 101.5 }, { 0, 0, 279, 209 }, { 10, 12, 100, 102 } },
        { { 61.4, 3, 250, 200 }, { 61, 0, 218, 209 }, { 61, 3, 218, 200 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnapToDisplay(c.selection, c.display), c.snapped) << c.selection.Left;
}

TEST(CropGeometry, RegionIsTheSelectionInPicturePixels)
{
    struct Case {
        const char* what;
        ViewArea selection;
        CropView view;
        TCropEdges region; // Left, Right, Top, Bottom
    } cases[] = {
        { "whole picture", { 0, 0, 279, 209 }, kFourThree, { 0, 640, 0, 480 } },
        { "whole view is cut at the picture", { 0, 0, 280, 209 }, kFourThree, { 0, 640, 0, 480 } },
        { "inner part", { 60, 40, 160, 120 }, kFourThree, { 138, 367, 92, 276 } },
        { "halves round to even", { 0.5, 1.5, 2.5, 3.5 }, kFourThree, { 0, 5, 5, 9 } },
        { "bars of the wide picture are no picture", { 0, 0, 280, 209 }, kWide, { 0, 1280, 0, 720 } },
        { "top bar shifted away", { 28, 45, 140, 103 }, kWide, { 128, 640, 91, 355 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegionOfSelection(c.selection, c.view), c.region) << c.what;
}

TEST(CropGeometry, TypedEdgesPlaceTheSelectionThatGivesThemBack)
{
    for (const CropView& view : { kFourThree, kWide }) {
        for (const TCropEdges& edges : { TCropEdges { 0, 640, 0, 480 }, TCropEdges { 100, 500, 60, 300 } }) {
            const ViewArea selection = SelectionOfEdges(edges, view);
            EXPECT_NEAR(selection.Left, edges.Left / view.scale.X + view.display.Left, 1e-9);
            EXPECT_NEAR(selection.Bottom, edges.Bottom / view.scale.Y + view.display.Top, 1e-9);
            // Back through the view's whole pixels: within one view pixel.
            const TCropEdges back = RegionOfSelection(selection, view);
            EXPECT_NEAR(back.Left, edges.Left, view.scale.X);
            EXPECT_NEAR(back.Right, edges.Right, view.scale.X);
            EXPECT_NEAR(back.Top, edges.Top, view.scale.Y);
            EXPECT_NEAR(back.Bottom, edges.Bottom, view.scale.Y);
        }
    }
}

TEST(CropGeometry, TypedSideKeepsTheCropMoreThanTenPixels)
{
    struct Case {
        CropSide typed;
        TCropEdges edges; // Left, Right, Top, Bottom
        int kept;
    } cases[] = {
        { CropSide::Left, { 700, 704, 0, 480 }, 684 },
        { CropSide::Left, { 694, 704, 0, 480 }, 684 },
        { CropSide::Left, { 693, 704, 0, 480 }, 693 },
        { CropSide::Right, { 100, 110, 0, 480 }, 120 },
        { CropSide::Right, { 100, 111, 0, 480 }, 111 },
        { CropSide::Top, { 0, 640, 300, 305 }, 285 },
        { CropSide::Top, { 0, 640, 294, 305 }, 294 },
        { CropSide::Bottom, { 0, 640, 300, 250 }, 320 },
        { CropSide::Bottom, { 0, 640, 300, 311 }, 311 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeepMinimumSize(c.typed, c.edges), c.kept) << static_cast<int>(c.typed) << " " << c.edges.Left;
}

TEST(CropGeometry, RenderedPreviewIsThePictureInsideTheRegion)
{
    // Every pixel carries its own position: blue = x, green = y.
    engine::Bitmap24 picture(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            picture.pictureRow(y)[x * 3] = static_cast<std::uint8_t>(x);
            picture.pictureRow(y)[x * 3 + 1] = static_cast<std::uint8_t>(y);
        }
    // A view of the picture at its own size, offset by (5, 2).
    const CropView view { { 5, 2, 45, 32 }, { 1.0, 1.0 } };
    const CropPreview preview = RenderCropPreview(picture, { 15, 12, 25, 30 }, view);
    EXPECT_EQ(preview.region, (TCropEdges { 10, 20, 10, 28 }));
    ASSERT_EQ(preview.cropped.width(), 10);
    ASSERT_EQ(preview.cropped.height(), 18);
    for (int y : { 0, 17 })
        for (int x : { 0, 9 }) {
            EXPECT_EQ(preview.cropped.pictureRow(y)[x * 3], 10 + x);
            EXPECT_EQ(preview.cropped.pictureRow(y)[x * 3 + 1], 10 + y);
        }
    // A selection with nothing in it still gives a picture to show.
    const CropPreview empty = RenderCropPreview(picture, { 20, 20, 20, 20 }, view);
    EXPECT_EQ(empty.cropped.width(), 1);
    EXPECT_EQ(empty.cropped.height(), 1);
}

TEST(CropGeometry, RowTexts)
{
    const std::vector<std::string> expected { "Left = 10", "Right   = 630", "Top = 20", "Bottom = 460",
        "Cropped area size = 620 X 440" };
    EXPECT_EQ(CropRowTexts({ 10, 630, 20, 460 }), expected);
    EXPECT_EQ(RoundedViewRect({ 0.5, 1.5, 2.5, 3.5 }), (TCropEdges { 0, 2, 2, 4 }));
}

} // namespace
} // namespace tessaly::crop
