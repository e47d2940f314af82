#pragma once
// What the windows and the command-line converter look at before a batch
// is queued, so that a batch that cannot write, or whose sources are gone,
// never starts only to fail task by task.

#include "BatchQueue.h"
#include "OutputFolderCheck.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly::run {

// A row whose source (or one of its merge group's sources) cannot be read
// any more.
struct GoneSource {
    std::int32_t taskId = 0;
    std::string caption; // the source's that went
    std::string reason; // the system's words
};

struct BatchCheck {
    // The output folder's problem; while it has one, the sources are not
    // looked at.
    FolderCheck folder;
    std::vector<GoneSource> gone;
    // Whether a row to convert is left once the gone ones are taken out.
    bool anyLeft = false;
};

// Looks at the output folder (there, writable, room for the estimated
// outputs of the rows to convert), then at the sources of those rows. The
// rows a batch leaves out (no profile, done) are passed over.
BatchCheck CheckBatch(const std::string& outputFolder, const std::vector<QueuedWork>& work);

} // namespace tessaly::run
