/*
 * Keeps the books on which parts of a merge group were written, filled in by PartEnded as tasks
 * end and read by MissingPart before a join.
 */
#include "MergeParts.h"

#include <filesystem>

namespace tessaly::run {

void MergeBatch::PartEnded(int engineTask, bool written, const std::string& outputFile)
{
    for (MergeGroupParts& group : groups_)
        for (MergePart& part : group.parts)
            if (part.engineTask == engineTask) {
                part.written = written;
                if (!outputFile.empty())
                    part.file = outputFile;
                return;
            }
}

std::optional<std::string> MissingPart(const MergeGroupParts& group)
{
    for (const MergePart& part : group.parts) {
        std::error_code error;
        // The disk is asked again, since a part written earlier can be gone by now; an error while
        // asking counts as missing.
        if (!part.written || !std::filesystem::is_regular_file(part.file, error))
            return part.sourceCaption;
    }
    return std::nullopt;
}

std::string MergePartFailedText(const std::string& sourceCaption)
{
    return "Conversion failed! (" + sourceCaption + ")";
}

} // namespace tessaly::run
