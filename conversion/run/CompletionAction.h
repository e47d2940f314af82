#pragma once

#include "tessaly/common/Translatable.h"
// What happens when a batch has ended, by the action chosen under "After
// Done:" (0 "No Action", 1 "Exit", 2 "Open Destination Folder", 3 "Exit and
// Open Destination Folder", 4 "Restart Computer", 5 "Shut Down"), and what
// "Open" opens. The windows carry the steps out.

#include <optional>
#include <string>

namespace tessaly::run {

enum class PowerStep { None, Restart, PowerOff };

struct CompletionSteps {
    bool closeProgressWindow = false; // Button_SP's "Finish"
    bool openDestination = false;
    bool startCloseTimer = false; // Timer_close: the program ends a second later
    PowerStep power = PowerStep::None;
    // Every action ends with the "Tip" question whether to open the folder.
    bool askToOpenFolder = true;
};

CompletionSteps CompletionStepsFor(int actionIndex);

// "Open": the last output file, selected in the file manager, while it
// exists; otherwise the output folder.
struct Destination {
    std::string path;
    bool selectFile = false;
};
Destination DestinationToOpen(const std::string& lastOutputFile, const std::string& outputFolder, bool lastFileExists);

// The "Tip" question's text.
inline constexpr const char* kOpenFolderQuestion
    = TESSALY_TR_NOOP("CompletionQuestion", "Task has been finished.\rDo you want to open output folder?");

// The question after a batch of total tasks: asked only when at least one
// finished (nullopt otherwise); with failures it counts them,
// "2 of 3 tasks finished, 1 failed.".
std::optional<std::string> OpenFolderQuestion(int finished, int total, int failed);
// The same question's message, which the window translates: with failures
// its places are %1 finished, %2 total and %3 failed; null when none finished.
const char* OpenFolderQuestionFormat(int finished, int total, int failed);

} // namespace tessaly::run
