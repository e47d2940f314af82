#pragma once
// Where a task's output goes: "<folder>/<base>_(new)<ending>", or the first
// free "<folder>/<base>_(new_<n>)<ending>" for n = 1, 2, ... The base is
// shortened so that the name, while the engine writes it with ".part"
// appended, stays within 255 bytes.

#include "BuilderSettings.h"
#include "TTree.h"

#include <string>
#include <vector>

namespace tessaly {

// The file name of the path without its folder and extension.
std::string BaseNameOf(const std::string& path);

// What the fields of a name pattern stand for.
struct NameFields {
    std::string name; // {name}
    std::string profile; // {profile}
    std::string date; // {date}
    int width = 0; // {width}
    int height = 0; // {height}
    std::string extension; // {ext}
};

// The pattern with its fields filled in one pass, so a value that holds a
// field's name (a profile called "{date}") is written as it is; a field it
// does not know stays as written.
std::string FillNamePattern(const std::string& pattern, const NameFields& fields);

// The output path for the task, with ending being the extension or the
// file-name ending the container chose (".mp4", "_psp.mp4"). Parts of a merge
// group go into the Merge folder of the program. A name is taken when
// anything of that name exists on disk (a dangling link included), when it
// is in claimedTargets, or when it names the task's source, which is
// therefore never overwritten.
//
// With a name pattern in the settings, the name is the pattern filled for
// the task; it gets the ending's extension when it does not end in it. A
// taken name is numbered ("_(new_1)" before the extension) unless the
// settings replace it; then the "_(new)" name of the program's naming, too,
// is kept as it is. The source and another task's output are never kept.
std::string ChooseOutputFile(const TTree& task, const std::string& ending, const BuilderSettings& settings,
    const std::vector<std::string>& claimedTargets);

} // namespace tessaly
