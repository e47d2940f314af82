/*
 * Turns the text of an update list into the moves to make. The first line names the program; each
 * later line that is not blank becomes a staged path and its destination. The first bad line ends
 * the reading with a fresh list holding only the error, so moves gathered before it do not reach
 * the caller.
 */
#include "UpgradeList.h"

#include "PathRules.h"

#include <fstream>

namespace tessaly::upgrade {

namespace fs = std::filesystem;

namespace {

UpgradeList Refused(const char* text, std::string subject)
{
    UpgradeList list;
    list.error = UpgradeMessage { text, std::move(subject), {} };
    return list;
}

} // namespace

UpgradeList ReadUpgradeList(const fs::path& listFile, const fs::path& programFolder)
{
    std::ifstream in(listFile, std::ios::binary);
    if (!in)
        return Refused(TESSALY_TR_NOOP("Upgrade", "Cannot read %1"), listFile.string());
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
                return Refused(TESSALY_TR_NOOP("Upgrade", "Not a program name: %1"), line);
            list.executableName = line;
            continue;
        }
        if (line.empty())
            continue;
        const fs::path staged(line);
        // Works on the text alone: under /p/S, /p/S/data/x gives data/x, while /p/x gives ../x.
        const fs::path relative = staged.lexically_relative(stagingFolder);
        if (!staged.is_absolute() || !update::IsPlainRelativePath(relative)
            || !update::StaysInside(programFolder / relative, programFolder))
            return Refused(TESSALY_TR_NOOP("Upgrade", "Not a file of this update: %1"), line);
        list.moves.push_back({ staged, programFolder / relative });
    }
    // Still true only when not a single line was read, as with a file of zero bytes.
    if (first)
        return Refused(TESSALY_TR_NOOP("Upgrade", "Empty update list %1"), listFile.string());
    return list;
}

} // namespace tessaly::upgrade
