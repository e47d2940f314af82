/*
 * Moves sources between the single list and the merge groups, adding to one what it takes from the
 * other. The methods share selectedGroup, a plain position in groups: Merge sets it to the new
 * group, Split clears it, and the moves work on the group it names or do nothing when it is out of
 * range.
 */
#include "MergeLists.h"

#include <algorithm>

namespace tessaly::merge {
namespace {

// Removes the entries at the indexes from list and returns them in list
// order.
std::vector<ListedSource> TakeAt(std::vector<ListedSource>& list, std::vector<int> indexes)
{
    std::sort(indexes.begin(), indexes.end());
    // A repeated index would copy its entry twice and then erase a neighbour as well.
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    std::vector<ListedSource> taken;
    for (const int index : indexes)
        if (index >= 0 && index < static_cast<int>(list.size()))
            taken.push_back(list[static_cast<std::size_t>(index)]);
    // Erasing from the highest index down keeps the lower ones right: for 1 and 3, erasing 1 first
    // would shift the other entry to 2.
    for (auto it = indexes.rbegin(); it != indexes.rend(); ++it)
        if (*it >= 0 && *it < static_cast<int>(list.size()))
            list.erase(list.begin() + *it);
    return taken;
}

} // namespace

std::string NextGroupName(const std::vector<ListedGroup>& groups, int& nextNumber)
{
    const auto taken = [&](const std::string& name) {
        return std::any_of(groups.begin(), groups.end(), [&](const ListedGroup& group) { return group.name == name; });
    };
    // If nextNumber is 1 and "Merged Item 1" exists, the result is "Merged Item 2" and nextNumber
    // is left at 3.
    std::string name = "Merged Item " + std::to_string(nextNumber);
    while (taken(name))
        name = "Merged Item " + std::to_string(++nextNumber);
    ++nextNumber;
    return name;
}

int MergeLists::Merge(const std::vector<int>& singleIndexes, std::int32_t groupTaskId, int& nextNumber)
{
    ListedGroup group;
    group.name = NextGroupName(groups, nextNumber);
    group.taskId = groupTaskId;
    // The number of sources is not checked here; the caller must pass at least two valid indexes,
    // as ButtonsFor requires for its merge button.
    group.sources = TakeAt(singles, singleIndexes);
    groups.push_back(std::move(group));
    selectedGroup = static_cast<int>(groups.size()) - 1;
    return selectedGroup;
}

void MergeLists::Split(int group)
{
    if (group < 0 || group >= static_cast<int>(groups.size()))
        return;
    const auto& sources = groups[static_cast<std::size_t>(group)].sources;
    // The sources are a reference into groups, so they must be copied before the group is erased.
    singles.insert(singles.end(), sources.begin(), sources.end());
    groups.erase(groups.begin() + group);
    selectedGroup = -1;
}

void MergeLists::MoveIntoSelected(const std::vector<int>& singleIndexes)
{
    if (selectedGroup < 0 || selectedGroup >= static_cast<int>(groups.size()))
        return;
    auto moved = TakeAt(singles, singleIndexes);
    auto& sources = groups[static_cast<std::size_t>(selectedGroup)].sources;
    sources.insert(sources.end(), moved.begin(), moved.end());
}

bool MergeLists::MoveOutOfSelected(int source)
{
    if (selectedGroup < 0 || selectedGroup >= static_cast<int>(groups.size()))
        return false;
    auto& sources = groups[static_cast<std::size_t>(selectedGroup)].sources;
    // A group of two refuses, since it would be left with a single source.
    if (sources.size() < 3 || source < 0 || source >= static_cast<int>(sources.size()))
        return false;
    singles.push_back(sources[static_cast<std::size_t>(source)]);
    sources.erase(sources.begin() + source);
    return true;
}

int MergeLists::MoveSource(int source, int delta)
{
    if (selectedGroup < 0 || selectedGroup >= static_cast<int>(groups.size()))
        return source;
    auto& sources = groups[static_cast<std::size_t>(selectedGroup)].sources;
    const int target = source + delta;
    if (source < 0 || target < 0 || target >= static_cast<int>(sources.size()))
        return source;
    std::swap(sources[static_cast<std::size_t>(source)], sources[static_cast<std::size_t>(target)]);
    return target;
}

// The pointer leads into groups and must not be kept across Merge or Split, which can move or
// remove the group.
const std::vector<ListedSource>* MergeLists::SelectedSources() const
{
    if (selectedGroup < 0 || selectedGroup >= static_cast<int>(groups.size()))
        return nullptr;
    return &groups[static_cast<std::size_t>(selectedGroup)].sources;
}

} // namespace tessaly::merge
