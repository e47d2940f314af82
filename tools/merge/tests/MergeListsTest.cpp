// The merge window's lists and the enabling of its buttons, without a
// window.

#include "MergeLists.h"
#include "MergeEnabling.h"

#include <gtest/gtest.h>

namespace {

using namespace tessaly::merge;

// The ids 1 to 3 follow the list order, so a test can tell by id which source went where.
MergeLists ThreeSingles()
{
    MergeLists lists;
    lists.singles = { { "/a.avi", 1 }, { "/b.avi", 2 }, { "/c.avi", 3 } };
    return lists;
}

// The indexes are passed backwards, 2 before 0, yet the group holds a and then c: the order comes
// from the list and not from the call. The untouched single keeps its id.
TEST(MergeLists, MergeMovesTheSelectedSinglesInListOrder)
{
    MergeLists lists = ThreeSingles();
    int next = 1;
    EXPECT_EQ(lists.Merge({ 2, 0 }, 10, next), 0);
    EXPECT_EQ(lists.singles, (std::vector<ListedSource> { { "/b.avi", 2 } }));
    ASSERT_EQ(lists.groups.size(), 1u);
    EXPECT_EQ(lists.groups[0], (ListedGroup { "Merged Item 1", 10, { { "/a.avi", 1 }, { "/c.avi", 3 } } }));
    EXPECT_EQ(lists.selectedGroup, 0);
    EXPECT_EQ(next, 2);
}

// Counting from 1, the names 1 and 2 are taken, so 3 is given and the counter ends at 4.
TEST(MergeLists, DefaultNameSkipsEveryNamePresent)
{
    std::vector<ListedGroup> groups
        = { { "Merged Item 1", 1, {} }, { "Merged Item 2", 2, {} }, { "Holiday", 3, {} }, { "Merged Item 4", 4, {} } };
    int next = 1;
    EXPECT_EQ(NextGroupName(groups, next), "Merged Item 3");
    EXPECT_EQ(next, 4);
    // Item 3 was never added to groups, so only the counter keeps it from being given again. It
    // starts at 4, finds that taken and gives 5.
    EXPECT_EQ(NextGroupName(groups, next), "Merged Item 5");
    // A group renamed to another's name is kept as it is.
    groups[2].name = "Merged Item 1";
    // From 1 again, with "Merged Item 1" now present twice: 1 and 2 are passed over as before and
    // 3 is free.
    next = 1;
    EXPECT_EQ(NextGroupName(groups, next), "Merged Item 3");
}

// Merge selects the new group, so the calls below act on it without setting selectedGroup. Of
// three sources one may leave; the second attempt would leave one behind and is refused without
// changing anything.
TEST(MergeLists, GroupKeepsTwoSourcesAndSplitDissolvesIt)
{
    MergeLists lists = ThreeSingles();
    int next = 1;
    lists.Merge({ 0, 1, 2 }, 10, next);
    EXPECT_TRUE(lists.MoveOutOfSelected(0));
    EXPECT_FALSE(lists.MoveOutOfSelected(0));
    EXPECT_EQ(lists.groups[0].sources.size(), 2u);
    EXPECT_EQ(lists.singles, (std::vector<ListedSource> { { "/a.avi", 1 } }));

    lists.MoveIntoSelected({ 0 });
    EXPECT_TRUE(lists.singles.empty());
    EXPECT_EQ(lists.groups[0].sources.back(), (ListedSource { "/a.avi", 1 }));
    // The group reads b, c, a after the move in; shifting index 2 up makes it b, a, c.
    EXPECT_EQ(lists.MoveSource(2, -1), 1);
    EXPECT_EQ(lists.groups[0].sources[1], (ListedSource { "/a.avi", 1 }));
    EXPECT_EQ(lists.MoveSource(0, -1), 0); // the top stays the top

    lists.Split(0);
    EXPECT_TRUE(lists.groups.empty());
    EXPECT_EQ(lists.singles.size(), 3u);
    EXPECT_EQ(lists.SelectedSources(), nullptr);
}

// The facts stand in the order TForm_Merge::Facts fills them: number of singles, how many are
// selected, whether one is current, whether a group is picked, number of sources, and the current
// source row or -1. A button left out of the expected value is one the event does not decide.
TEST(MergeEnabling, ButtonsFollowTheTable)
{
    struct Case {
        MergeEvent event;
        MergeListFacts facts;
        MergeButtons expected;
    };
    const Case cases[] = {
        { MergeEvent::Activated, { 3, 2, true, false, 0, -1 },
            { .merge = true, .split = false, .moveUp = false, .moveDown = false, .moveIn = false, .moveOut = false } },
        { MergeEvent::Activated, { 1, 1, true, true, 3, -1 },
            { .merge = false, .split = true, .moveUp = false, .moveDown = false, .moveIn = true, .moveOut = true } },
        { MergeEvent::SinglesClicked, { 3, 1, true, false, 2, -1 }, { .merge = false, .moveIn = true } },
        { MergeEvent::SinglesClicked, { 3, 2, true, false, 0, -1 }, { .merge = true, .moveIn = false } },
        { MergeEvent::SinglesEntered, { 3, 0, false, false, 2, -1 },
            { .merge = false, .split = false, .moveUp = false, .moveDown = false, .moveIn = false, .moveOut = false } },
        { MergeEvent::GroupsClicked, { 0, 0, false, true, 2, -1 }, { .split = true } },
        { MergeEvent::GroupsEntered, { 3, 0, false, true, 2, -1 },
            { .merge = false, .split = true, .moveUp = false, .moveDown = false, .moveIn = false, .moveOut = false } },
        // A group of two never lets a source go.
        { MergeEvent::SourcesClickedOrEntered, { 0, 0, false, false, 2, 1 },
            { .merge = false, .split = false, .moveUp = true, .moveDown = false, .moveIn = false, .moveOut = false } },
        { MergeEvent::SourcesClickedOrEntered, { 0, 0, false, false, 3, 0 },
            { .merge = false, .split = false, .moveUp = false, .moveDown = true, .moveIn = false, .moveOut = true } },
        { MergeEvent::SourcesClickedOrEntered, { 0, 0, false, false, 3, -1 },
            { .merge = false, .split = false, .moveUp = false, .moveDown = false, .moveIn = false, .moveOut = false } },
    };
    // EXPECT_EQ lets the loop run on after a mismatch, so the case number is needed to tell which
    // rows of the table failed.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ButtonsFor(cases[i].event, cases[i].facts), cases[i].expected) << "case " << i;
}

} // namespace
