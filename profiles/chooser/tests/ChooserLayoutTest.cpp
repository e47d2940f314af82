// Tabs, picture slots and the profiles of each page.

#include "ChooserLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace tessaly::chooser;

TEST(ChooserTabs, ThirteenTabsFillTheCanvasAndBordersBelongToNoTab)
{
    // Thirteen tabs of 60 pixels make 780, the width of the canvas.
    EXPECT_EQ(TabOf(kPageCount - 1).Right(), kCanvasWidth);
    // x 60 divides tabs 0 and 1: it is inside the strip but belongs to neither. The outer edges, x
    // 0 and 780 and y 0 and 30, are outside the strip altogether.
    const struct {
        int x, y;
        bool inStrip;
        int tab;
    } cases[] = {
        { 1, 1, true, 0 },
        { 59, 29, true, 0 },
        { 60, 15, true, -1 },
        { 61, 15, true, 1 },
        { 379, 15, true, 6 },
        { 779, 15, true, 12 },
        { 0, 15, false, -1 },
        { 780, 15, false, -1 },
        { 30, 0, false, -1 },
        { 30, 30, false, -1 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InTabStrip(c.x, c.y), c.inStrip) << c.x << "," << c.y;
        EXPECT_EQ(TabAt(c.x, c.y), c.tab) << c.x << "," << c.y;
    }
}

TEST(ChooserSlots, EightPicturesARowAndThreeRowsBetweenTheTabsAndTheNameLine)
{
    SlotCursor slots;
    std::vector<SlotPosition> placed;
    for (int i = 0; i < 25; ++i)
        placed.push_back(slots.Next());
    // Columns are 95 pixels apart from x 16 and rows 120 apart from y 40, so index 8 wraps to x
    // 16, y 160.
    const int xs[] = { 16, 111, 206, 301, 396, 491, 586, 681 };
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(placed[static_cast<std::size_t>(i)], (SlotPosition { xs[i], 40 }));
        EXPECT_EQ(placed[static_cast<std::size_t>(i + 8)], (SlotPosition { xs[i], 160 }));
        EXPECT_EQ(placed[static_cast<std::size_t>(i + 16)], (SlotPosition { xs[i], 280 }));
    }
    // A picture enlarged under the pointer, 82 x 107 and five pixels a side
    // more, still clears the tabs, the canvas edges and the name's line.
    for (std::size_t i = 0; i < 24; ++i) {
        // The tightest cases are the last column, which reaches 681 + 82 + 5 = 768 of 780, and the
        // third row, which reaches 280 + 107 + 5 = 392.
        EXPECT_GE(placed[i].X - 5, 0) << i;
        EXPECT_LE(placed[i].X + 82 + 5, kCanvasWidth) << i;
        EXPECT_GE(placed[i].Y - 5, kTabHeight) << i;
        EXPECT_LE(placed[i].Y + 107 + 5, kHoveredNameY) << i;
    }
    // Index 24 would open a fourth row; the cursor itself sets no limit and still hands out a
    // position.
    EXPECT_GT(placed[24].Y + 107, kCanvasHeight) << "a fourth row does not fit";
    slots.Reset();
    EXPECT_EQ(slots.Next(), SlotCursor::kFirst);
}

TEST(ChooserPageProfiles, RecentSlotsWithoutHolesThenTheCategoryInCatalogOrder)
{
    // A profile's index is its place in this list and its value the page it belongs to; index 5,
    // of category 14, is on none of the pages asked for.
    const std::vector<int> categories = { 1, 1, 2, 6, 1, 14, 6 };
    const std::vector<int> recent = { 4, -1, 3, -1, 0 };
    // Page 0 ignores the categories and keeps the order of the slots, dropping each -1.
    EXPECT_EQ(PageProfiles(0, recent, categories), (std::vector<int> { 4, 3, 0 }));
    EXPECT_EQ(PageProfiles(1, recent, categories), (std::vector<int> { 0, 1, 4 }));
    EXPECT_EQ(PageProfiles(6, recent, categories), (std::vector<int> { 3, 6 }));
    EXPECT_TRUE(PageProfiles(12, recent, categories).empty());
    EXPECT_EQ(RecentProfiles({ -1, -1 }), std::vector<int> {});
}

} // namespace
