#pragma once
// Which of the merge window's buttons are enabled after each focus change
// and click, from what the lists hold and select.

#include <optional>

namespace tessaly::merge {

enum class MergeEvent {
    Activated,
    SinglesClicked,
    SinglesEntered,
    GroupsClicked,
    GroupsEntered,
    SourcesClickedOrEntered,
};

struct MergeListFacts {
    int singlesCount = 0;
    int singlesSelected = 0;
    bool singlesHaveCurrent = false;
    bool groupSelected = false;
    int sourcesCount = 0;
    int sourceCurrent = -1;
};

// Each button's new state; empty leaves it as it is.
struct MergeButtons {
    std::optional<bool> merge;
    std::optional<bool> split;
    std::optional<bool> moveUp;
    std::optional<bool> moveDown;
    std::optional<bool> moveIn; // LumoButton_1: singles into the group
    std::optional<bool> moveOut; // LumoButton2: a source out of the group

    bool operator==(const MergeButtons&) const = default;
};

MergeButtons ButtonsFor(MergeEvent event, const MergeListFacts& facts);

} // namespace tessaly::merge
