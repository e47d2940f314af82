/*
 * Turns the update list into pairs of staged file and destination, and refuses the list as a whole
 * at the first bad line. The first line becomes the program name and each later non-empty one a
 * move, in the order of the file. Refused builds a new list, so moves collected before the bad
 * line do not reach the caller.
 */
#include "UpgradeList.h"

#include "PathRules.h"

#include <fstream>

namespace tessaly::upgrade {

namespace fs = std::filesystem;

namespace {

UpgradeList Refused(std::string error)
{
    UpgradeList list;
    list.error = std::move(error);
    return list;
}

} // namespace

UpgradeList ReadUpgradeList(const fs::path& listFile, const fs::path& programFolder)
{
    std::ifstream in(listFile, std::ios::binary);
    if (!in)
        return Refused("Cannot read " + listFile.string());
    const fs::path stagingFolder = listFile.parent_path();
    UpgradeList list;
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (first) {
            first = false;
            if (!update::IsPlainRelativePath(line) || fs::path(line).has_parent_path())
                return Refused("Not a program name: " + line);
            list.executableName = line;
            continue;
        }
        if (line.empty())
            continue;
        const fs::path staged(line);
        // Works on the text alone: /p/s/data/x under /p/s gives data/x, while /p/x gives ../x. The
        // lines must therefore spell the staging folder just as listFile does.
        const fs::path relative = staged.lexically_relative(stagingFolder);
        if (!staged.is_absolute() || !update::IsPlainRelativePath(relative)
            || !update::StaysInside(programFolder / relative, programFolder))
            return Refused("Not a file of this update: " + line);
        list.moves.push_back({ staged, programFolder / relative });
    }
    if (first)
        return Refused("Empty update list " + listFile.string());
    return list;
}

} // namespace tessaly::upgrade
