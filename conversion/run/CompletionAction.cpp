#include "CompletionAction.h"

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

std::optional<std::string> OpenFolderQuestion(int finished, int total, int failed)
{
    if (finished <= 0)
        return std::nullopt;
    if (failed <= 0)
        return kOpenFolderQuestion;
    return std::to_string(finished) + " of " + std::to_string(total) + (total == 1 ? " task" : " tasks") + " finished, "
        + std::to_string(failed) + " failed.\rDo you want to open output folder?";
}

} // namespace tessaly::run
