#pragma once
// What is looked at before a batch starts, so that a batch that cannot
// write, or whose sources are gone, never starts only to fail task by
// task: the output folder (there, writable, room for the outputs) and the
// sources of the tasks. Failures carry the system's reason ("Read-only file
// system", "No space left on device").

#include "TTree.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::run {

enum class FolderProblem { None, Missing, NotWritable, NoRoom };

struct FolderCheck {
    FolderProblem problem = FolderProblem::None;
    std::string reason; // the system's words; empty without a problem
};

// What the folder's file system allows. Unknown figures are nullopt.
struct FolderRoom {
    std::optional<std::uint64_t> availableBytes;
    // The process's file-size limit (RLIMIT_FSIZE), when it has one.
    std::optional<std::uint64_t> fileSizeLimitBytes;
};

// The estimated size of a task's output in bytes: its length (the clip's
// when clipped) at the output's video and audio bit rates, the source's
// where the task keeps them.
std::uint64_t EstimatedOutputBytes(const TTree& task);

// Whether outputs of these estimated sizes fit: all of them together into
// the free space, each of them under the file-size limit.
FolderCheck CheckRoom(const FolderRoom& room, const std::vector<std::uint64_t>& outputBytes);

// The figures of the file system holding folder, now.
FolderRoom MeasureRoom(const std::filesystem::path& folder);

// The folder exists, a probe file can be created in it (and is removed
// again), and the outputs fit.
FolderCheck CheckOutputFolder(const std::filesystem::path& folder, const std::vector<std::uint64_t>& outputBytes);

// Why a source cannot be read any more ("No such file or directory"), or
// nullopt while it can.
std::optional<std::string> SourceGone(const std::string& path);

} // namespace tessaly::run
