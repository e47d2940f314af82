#pragma once
// Subtitle files that belong to a source: "<name>.srt", "<name>.ass",
// "<name>.vtt" beside it, also with a language between ("<name>.eng.srt"),
// and one named on the command line. Each becomes a subtitle track of the
// task; a file that is not readable text keeps its reason and is left out
// of the conversion with a notice.

#include "TTree.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tessaly::run {

// The subtitle files of each folder as one add of sources found them: a
// folder is listed once however many of its files are added together, not
// once per file. A later add makes its own and sees the folder afresh.
class SubtitleFolders {
public:
    // The files of the folder with a subtitle file's extension, in name
    // order; none when it cannot be listed.
    const std::vector<std::filesystem::path>& FilesIn(const std::filesystem::path& folder);

private:
    std::map<std::filesystem::path, std::vector<std::filesystem::path>> listed_;
};

// The subtitle files beside the source, in name order, from the folders of
// the add it is part of (nullptr: its folder is listed for it alone).
std::vector<TSourceTrack> SubtitleFilesBeside(const std::string& sourcePath, SubtitleFolders* folders = nullptr);

// One file as a track: its codec from the extension, a language from the
// name, the text encoding (Encoding) when it is not UTF-8, or Problem.
TSourceTrack SubtitleFileTrack(const std::string& path);

} // namespace tessaly::run
