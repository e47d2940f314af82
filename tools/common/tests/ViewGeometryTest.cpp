// Where a view shows its picture, the scale back to the picture, and the
// rubber band's grips and drags.

#include "PictureFit.h"
#include "SelectionGesture.h"

#include <gtest/gtest.h>

namespace tessaly::tools {
namespace {

// The smaller of the two ratios decides the size. For 1280 x 720 that is 280 / 1280, so the height
// is 157.5, rounded to 158; the 51 spare rows put the top at 25 and the bottom at 183. An odd
// spare row or column ends up below or to the right. A picture or view without width gives an
// empty rectangle.
TEST(PictureFit, PictureIsScaledToFitAndCentred)
{
    struct Case {
        int pictureWidth, pictureHeight, viewWidth, viewHeight;
        ViewRect display;
    } cases[] = {
        // The editing windows' 280 x 209 views.
        { 640, 480, 280, 209, { 0, 0, 279, 209 } },
        { 1280, 720, 280, 209, { 0, 25, 280, 183 } },
        { 480, 640, 280, 209, { 61, 0, 218, 209 } },
        { 280, 209, 280, 209, { 0, 0, 280, 209 } },
        // Smaller pictures are enlarged too.
        { 160, 120, 280, 209, { 0, 0, 279, 209 } },
        // A sliver stays at least one pixel high.
        { 100000, 2, 280, 209, { 0, 104, 280, 105 } },
        { 0, 480, 280, 209, {} },
        { 640, 480, 0, 209, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitPicture(c.pictureWidth, c.pictureHeight, c.viewWidth, c.viewHeight), c.display)
            << c.pictureWidth << "x" << c.pictureHeight;
}

TEST(PictureFit, ScaleIsPicturePixelsPerViewPixel)
{
    // The divisor is the drawn rectangle's 279 columns, not the view's 280. X and Y differ
    // slightly because each side was rounded to whole pixels on its own.
    const PictureScale scale = ScaleOf(640, 480, { 0, 0, 279, 209 });
    EXPECT_DOUBLE_EQ(scale.X, 640.0 / 279);
    EXPECT_DOUBLE_EQ(scale.Y, 480.0 / 209);
    // An empty rectangle gives the default scale rather than a division by zero.
    EXPECT_EQ(ScaleOf(640, 480, {}), PictureScale {});
}

TEST(SelectionGesture, PressesGripCornersEdgesInsideOrNothing)
{
    // A side is gripped from a few pixels away: y = 124 still takes the bottom at 120, while x =
    // 155 is too far from the right side at 150 and draws. Near two sides at once, the corner wins
    // over either edge.
    const ViewArea band { 50, 40, 150, 120 };
    struct Case {
        double x, y;
        SelectionGrip grip;
    } cases[] = {
        { 50, 40, SelectionGrip::TopLeft },
        { 153, 37, SelectionGrip::TopRight },
        { 47, 122, SelectionGrip::BottomLeft },
        { 150, 120, SelectionGrip::BottomRight },
        { 52, 80, SelectionGrip::Left },
        { 149, 80, SelectionGrip::Right },
        { 100, 41, SelectionGrip::Top },
        { 100, 124, SelectionGrip::Bottom },
        { 100, 80, SelectionGrip::Move },
        { 155, 80, SelectionGrip::Draw },
        { 10, 10, SelectionGrip::Draw },
    };
    const ViewRect picture { 0, 0, 279, 209 };
    for (const Case& c : cases)
        EXPECT_EQ(GripAt(band, c.x, c.y, picture), c.grip) << c.x << "," << c.y;
    // A selection on the whole picture cannot move: a press inside draws.
    const ViewArea whole { 0, 0, 279, 209 };
    EXPECT_EQ(GripAt(whole, 100, 80, picture), SelectionGrip::Draw);
    // The corners of such a selection still grip, so it can be made smaller without drawing it
    // anew.
    EXPECT_EQ(GripAt(whole, 279, 209, picture), SelectionGrip::BottomRight);
}

TEST(SelectionGesture, DragsKeepTheSelectionInsideTheViewAndTheRightWayRound)
{
    // Each case starts from the band as it was at the press. A move adds the mouse's way to all
    // sides but keeps the size: 200 to the right would put the right side at 350, so it stops at
    // 280 and the left at 180. An edge grip ignores the other axis, hence the y of 999, and an
    // edge pulled across its opposite swaps with it. The limit is the 280 x 209 view, not the
    // picture drawn in it.
    const ViewArea band { 50, 40, 150, 120 };
    struct Case {
        const char* what;
        SelectionGrip grip;
        double pressX, pressY, x, y;
        ViewArea result;
    } cases[] = {
        { "draw", SelectionGrip::Draw, 20, 30, 90, 100, { 20, 30, 90, 100 } },
        { "draw up and left", SelectionGrip::Draw, 90, 100, 20, 30, { 20, 30, 90, 100 } },
        { "draw past the view", SelectionGrip::Draw, 200, 150, 400, 300, { 200, 150, 280, 209 } },
        { "move", SelectionGrip::Move, 100, 80, 110, 60, { 60, 20, 160, 100 } },
        { "move stops at the edge", SelectionGrip::Move, 100, 80, 300, -50, { 180, 0, 280, 80 } },
        { "left edge", SelectionGrip::Left, 50, 80, 30, 999, { 30, 40, 150, 120 } },
        { "right edge over the left", SelectionGrip::Right, 150, 80, 20, 80, { 20, 40, 50, 120 } },
        { "bottom right corner", SelectionGrip::BottomRight, 150, 120, 170, 130, { 50, 40, 170, 130 } },
        { "top left corner", SelectionGrip::TopLeft, 50, 40, 60, 45, { 60, 45, 150, 120 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DragSelection(band, c.grip, c.pressX, c.pressY, c.x, c.y, 280, 209), c.result) << c.what;
}

} // namespace
} // namespace tessaly::tools
