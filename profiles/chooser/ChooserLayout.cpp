/*
 * Works out tab rectangles, picture slots and the catalog indexes of a page by plain arithmetic
 * and list filtering.
 */
#include "ChooserLayout.h"

#include "SetupKeys.h"

namespace tessaly::chooser {

TabRect TabOf(int page)
{
    return { kTabWidth * page, 0, kTabWidth, kTabHeight };
}

bool InTabStrip(int x, int y)
{
    // Borders between tabs count as inside: 13 tabs of 60 give x from 1 to 779, y from 1 to 29.
    const TabRect first = TabOf(0);
    const TabRect last = TabOf(kPageCount - 1);
    return first.Left < x && x < last.Right() && first.Top < y && y < first.Bottom();
}

int TabAt(int x, int y)
{
    for (int page = 0; page < kPageCount; ++page) {
        if (TabOf(page).StrictlyContains(x, y))
            return page;
    }
    // At x = 60 tab 0 ends and tab 1 begins; neither strictly contains it, so the result is -1.
    return -1;
}

SlotPosition SlotCursor::Next()
{
    const SlotPosition placed = position_;
    position_.X += kStepX;
    // The eighth picture stands at 16 + 7 * 95 = 681; the next step gives 776, past 760, so the
    // ninth goes to (16, 160).
    if (position_.X > kLastX) {
        position_.X = kFirst.X;
        position_.Y += kStepY;
    }
    return placed;
}

std::vector<int> RecentProfiles(const std::vector<int>& recentSlots)
{
    std::vector<int> profiles;
    for (const int slot : recentSlots) {
        if (slot != settings::setup::kRecentEmpty)
            profiles.push_back(slot);
    }
    return profiles;
}

std::vector<int> PageProfiles(int page, const std::vector<int>& recentSlots, const std::vector<int>& categoryIds)
{
    std::vector<int> profiles = page == kRecentPage ? RecentProfiles(recentSlots) : std::vector<int> {};
    for (std::size_t i = 0; i < categoryIds.size(); ++i) {
        if (categoryIds[i] == page)
            profiles.push_back(static_cast<int>(i));
    }
    return profiles;
}

} // namespace tessaly::chooser
