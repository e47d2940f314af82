#pragma once
// Where things lie on the chooser's canvas and which profiles each page
// shows. Plain values only, so the rules are checked without a window.

#include "tessaly/common/Translatable.h"

#include <array>
#include <string_view>
#include <vector>

namespace tessaly::chooser {

inline constexpr int kPageCount = 13;
inline constexpr std::array<std::string_view, kPageCount> kPageTitles = { TESSALY_TR_NOOP("ChooserPages", "Recent"),
    TESSALY_TR_NOOP("ChooserPages", "Video"), TESSALY_TR_NOOP("ChooserPages", "Audio"), "HD", "DVD/VCD",
    TESSALY_TR_NOOP("ChooserPages", "Web"), "Apple", "Samsung", "HTC", "Blackberry", "Nokia", "Sony", "Microsoft" };
inline constexpr int kRecentPage = 0;
// The page shown first after start-up.
inline constexpr int kStartPage = 1;

inline constexpr int kTabWidth = 60;
inline constexpr int kTabHeight = 30;

// The canvas holds three rows of pictures: the fullest page of the catalog
// has more than two rows' worth. The panel keeps its bottom edge just above
// the profile bar and reaches up over the window's top.
inline constexpr int kPanelLeft = 16;
inline constexpr int kPanelTop = 16;
inline constexpr int kPanelWidth = 796;
inline constexpr int kPanelHeight = 426;
inline constexpr int kCanvasLeft = 8;
inline constexpr int kCanvasTop = 8;
inline constexpr int kCanvasWidth = 780;
inline constexpr int kCanvasHeight = 416;
// The strip under the panel outline where the hovered picture's name is
// written, below the third row.
inline constexpr int kNameStripHeight = 20;
inline constexpr int kHoveredNameX = 5;
inline constexpr int kHoveredNameY = kCanvasHeight - kNameStripHeight + 4;

struct TabRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    bool StrictlyContains(int x, int y) const { return Left < x && x < Right() && Top < y && y < Bottom(); }
};

TabRect TabOf(int page);

// Whether the pointer is strictly inside the strip from the first tab's
// left edge to the last tab's right edge.
bool InTabStrip(int x, int y);
// The page whose tab strictly contains the pointer; -1 on a border between
// two tabs or outside the strip.
int TabAt(int x, int y);

struct SlotPosition {
    int X = 0;
    int Y = 0;
    bool operator==(const SlotPosition&) const = default;
};

// Places pictures in rows of eight: 95 pixels apart, rows 120 pixels apart,
// the first at (16, 40). The canvas shows three rows.
class SlotCursor {
public:
    SlotPosition Next();
    void Reset() { position_ = kFirst; }

    static constexpr SlotPosition kFirst { 16, 40 };
    static constexpr int kStepX = 95;
    static constexpr int kStepY = 120;
    static constexpr int kLastX = 760;

private:
    SlotPosition position_ = kFirst;
};

// The catalog indexes a page shows, in order. The recent page first shows
// the recent slots that are not empty, most recent first; every page then
// shows the catalog entries of its category in catalog order.
// categoryIds[i] is the category id of catalog entry i.
std::vector<int> PageProfiles(int page, const std::vector<int>& recentSlots, const std::vector<int>& categoryIds);

// The recent page as rebuilt after a choice: the recent slots only.
std::vector<int> RecentProfiles(const std::vector<int>& recentSlots);

} // namespace tessaly::chooser
