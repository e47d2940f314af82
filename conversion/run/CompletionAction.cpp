/*
 * Turns the chosen action and the counts of a batch into plain values for the windows to act on;
 * nothing here opens, closes or restarts anything itself. The question's format is picked apart
 * from filling in its numbers, so that a window can translate the format first.
 */
#include "CompletionAction.h"

#include "tessaly/common/Placeholders.h"

namespace tessaly::run {

CompletionSteps CompletionStepsFor(int actionIndex)
{
    CompletionSteps steps;
    switch (actionIndex) {
    case 1:
        steps.closeProgressWindow = true;
        steps.startCloseTimer = true;
        break;
    case 2:
        steps.openDestination = true;
        break;
    case 3:
        steps.closeProgressWindow = true;
        steps.openDestination = true;
        steps.startCloseTimer = true;
        break;
    case 4:
        steps.power = PowerStep::Restart;
        break;
    case 5:
        steps.power = PowerStep::PowerOff;
        break;
    // Index 0 and an index out of range keep the defaults: no step but the folder question.
    default:
        break;
    }
    return steps;
}

Destination DestinationToOpen(const std::string& lastOutputFile, const std::string& outputFolder, bool lastFileExists)
{
    if (lastOutputFile.empty() || !lastFileExists)
        return { outputFolder, false };
    return { lastOutputFile, true };
}

const char* OpenFolderQuestionFormat(int finished, int total, int failed)
{
    if (finished <= 0)
        return nullptr;
    if (failed <= 0)
        return kOpenFolderQuestion;
    // The wording follows total, not finished: one finished and two failed of three reads "1 of 3
    // tasks finished, 2 failed."
    return total == 1 ? TESSALY_TR_NOOP(
               "CompletionQuestion", "%1 of %2 task finished, %3 failed.\rDo you want to open output folder?")
                      : TESSALY_TR_NOOP("CompletionQuestion",
                          "%1 of %2 tasks finished, %3 failed.\rDo you want to open output folder?");
}

std::optional<std::string> OpenFolderQuestion(int finished, int total, int failed)
{
    const char* format = OpenFolderQuestionFormat(finished, total, failed);
    if (format == nullptr)
        return std::nullopt;
    return FillPlaces(format, { std::to_string(finished), std::to_string(total), std::to_string(failed) });
}

} // namespace tessaly::run
