/*
 * Turns a click or focus change in the merge window into new button states, using nothing but the
 * facts passed in. ButtonsFor keeps no state, so the caller has to gather fresh facts for each
 * call. A button left out of a branch stays as it was, while false switches it off.
 */
#include "MergeEnabling.h"

namespace tessaly::merge {

MergeButtons ButtonsFor(MergeEvent event, const MergeListFacts& f)
{
    const bool canMerge = f.singlesSelected >= 2;
    // A group keeps at least two sources, so one can leave only from three.
    const bool canMoveOut = f.sourceCurrent >= 0 && f.sourcesCount >= 3;
    switch (event) {
    case MergeEvent::Activated:
        return { .merge = canMerge,
            .split = f.groupSelected,
            .moveUp = false,
            .moveDown = false,
            .moveIn = f.sourcesCount > 0 && f.singlesCount > 0,
            .moveOut = f.sourcesCount >= 3 };
    case MergeEvent::SinglesClicked:
        return { .merge = canMerge, .moveIn = f.singlesSelected >= 1 && f.sourcesCount > 0 };
    case MergeEvent::SinglesEntered:
        return { .merge = canMerge,
            .split = false,
            .moveUp = false,
            .moveDown = false,
            .moveIn = f.sourcesCount > 0 && f.singlesCount > 0 && f.singlesHaveCurrent,
            .moveOut = false };
    case MergeEvent::GroupsClicked:
        return { .split = f.groupSelected };
    case MergeEvent::GroupsEntered:
        return { .merge = false,
            .split = f.groupSelected,
            .moveUp = false,
            .moveDown = false,
            .moveIn = false,
            .moveOut = false };
    // With three sources, current 0 can only go down and current 2 only up. The test for >= 0
    // matters because -1, no current source, would pass the upper limit.
    case MergeEvent::SourcesClickedOrEntered:
        return { .merge = false,
            .split = false,
            .moveUp = f.sourceCurrent > 0,
            .moveDown = f.sourceCurrent >= 0 && f.sourceCurrent < f.sourcesCount - 1,
            .moveIn = false,
            .moveOut = canMoveOut };
    }
    return {};
}

} // namespace tessaly::merge
