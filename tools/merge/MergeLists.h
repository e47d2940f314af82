#pragma once
// What the merge window works on: the single sources, the merge groups with
// their sources in merge order, and the group whose sources are shown. Every
// change the window's buttons make is one call here; the window only mirrors
// these lists.

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly::merge {

struct ListedSource {
    std::string path;
    std::int32_t taskId = 0;

    bool operator==(const ListedSource&) const = default;
};

struct ListedGroup {
    std::string name;
    std::int32_t taskId = 0;
    std::vector<ListedSource> sources;

    bool operator==(const ListedGroup&) const = default;
};

// "Merged Item <n>" with the first n from nextNumber on that no group is
// named yet; nextNumber ends past it.
std::string NextGroupName(const std::vector<ListedGroup>& groups, int& nextNumber);

class MergeLists {
public:
    std::vector<ListedSource> singles;
    std::vector<ListedGroup> groups;
    int selectedGroup = -1;

    // Moves the singles at the given indexes (any order) into a new group,
    // in list order, and selects it; returns its index.
    int Merge(const std::vector<int>& singleIndexes, std::int32_t groupTaskId, int& nextNumber);
    // Gives the group's sources back to the singles and removes it.
    void Split(int group);
    // Moves the singles at the given indexes to the end of the selected group.
    void MoveIntoSelected(const std::vector<int>& singleIndexes);
    // Moves a source of the selected group back to the singles; refused
    // (false) when the group would keep fewer than two.
    bool MoveOutOfSelected(int source);
    // Swaps a source of the selected group with its neighbour (delta -1 up,
    // +1 down); returns the source's new index.
    int MoveSource(int source, int delta);

    const std::vector<ListedSource>* SelectedSources() const;
};

} // namespace tessaly::merge
