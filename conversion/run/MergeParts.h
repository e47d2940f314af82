#pragma once
// The merge groups of one batch: which engine task converts which part, and
// which parts were written, so that a group is joined only when every part
// of it is there.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::run {

struct MergePart {
    std::string sourceCaption; // names the source when its part is missing
    int engineTask = -1; // -1: the converter refused the part's task
    std::string file; // the planned name, then the file the converter wrote
    bool written = false;
};

struct MergeGroupParts {
    std::int32_t groupTaskId = 0;
    std::vector<MergePart> parts;
};

class MergeBatch {
public:
    bool Empty() const { return groups_.empty(); }
    const std::vector<MergeGroupParts>& Groups() const { return groups_; }

    void AddGroup(std::int32_t groupTaskId) { groups_.push_back({ groupTaskId, {} }); }
    // A part of the group added last.
    void AddPart(MergePart part) { groups_.back().parts.push_back(std::move(part)); }
    // A task of the part phase ended; written when it ran to its end and
    // wrote outputFile.
    void PartEnded(int engineTask, bool written, const std::string& outputFile);

private:
    std::vector<MergeGroupParts> groups_;
};

// The caption of the first part of group that was not written or whose
// file is gone; nothing when the group can be joined.
std::optional<std::string> MissingPart(const MergeGroupParts& group);

// The state text of a group whose part is missing.
std::string MergePartFailedText(const std::string& sourceCaption);

} // namespace tessaly::run
