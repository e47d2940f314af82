#pragma once
// The "keep the source's date" step after a task: the output file takes the
// modification time of its source, or of the newest of a merge group's
// sources, so files archived by date sort as their sources did.

#include <string>
#include <vector>

namespace tessaly::run {

// False with errorText naming the file and the cause; the output stays as
// written either way.
bool KeepSourceDate(const std::string& outputFile, const std::vector<std::string>& sources, std::string& errorText);

} // namespace tessaly::run
