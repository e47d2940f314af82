// The steps of each "After Done" action and what "Open" opens.

#include "CompletionAction.h"

#include <gtest/gtest.h>

namespace {

using namespace tessaly::run;

TEST(CompletionAction, StepsByActionIndex)
{
    struct Case {
        int index;
        bool close, open, timer;
        PowerStep power;
    };
    // Action 3 is 1 and 2 together. The close timer goes with closing the window, and the two
    // power actions neither close nor open anything themselves.
    const Case cases[] = {
        { 0, false, false, false, PowerStep::None }, { 1, true, false, true, PowerStep::None },
        { 2, false, true, false, PowerStep::None }, { 3, true, true, true, PowerStep::None },
        { 4, false, false, false, PowerStep::Restart }, { 5, false, false, false, PowerStep::PowerOff },
        { 9, false, false, false, PowerStep::None }, // an index the list does not have does nothing
    };
    for (const Case& c : cases) {
        const auto steps = CompletionStepsFor(c.index);
        EXPECT_EQ(steps.closeProgressWindow, c.close) << c.index;
        EXPECT_EQ(steps.openDestination, c.open) << c.index;
        EXPECT_EQ(steps.startCloseTimer, c.timer) << c.index;
        EXPECT_EQ(steps.power, c.power) << c.index;
        // The wish to ask is set whatever the index, even for one out of range. Whether a question
        // really comes is up to OpenFolderQuestion.
        EXPECT_TRUE(steps.askToOpenFolder) << c.index;
    }
}

TEST(CompletionAction, OpenSelectsTheLastFileOnlyWhileItExists)
{
    EXPECT_EQ(DestinationToOpen("", "/out/", false).path, "/out/");
    // The last argument says whether the file is there. A file that has gone falls back to its
    // folder with nothing selected, just as when there was no last file.
    const auto gone = DestinationToOpen("/out/a.mp4", "/out/", false);
    EXPECT_EQ(gone.path, "/out/");
    EXPECT_FALSE(gone.selectFile);
    const auto there = DestinationToOpen("/out/a.mp4", "/out/", true);
    EXPECT_EQ(there.path, "/out/a.mp4");
    EXPECT_TRUE(there.selectFile);
}

TEST(CompletionAction, TheQuestionCountsFailuresAndNeedsAFinishedTask)
{
    struct Case {
        int finished, total, failed;
        std::optional<std::string> question;
    };
    // The plain question needs every task finished. With failures the counts come first, and a
    // stopped task shows only as the gap: 4 - 1 - 2 = 1. Without a finished task there is no
    // question.
    const Case cases[] = {
        { 3, 3, 0, kOpenFolderQuestion },
        { 2, 3, 1, "2 of 3 tasks finished, 1 failed.\rDo you want to open output folder?" },
        { 1, 4, 2, "1 of 4 tasks finished, 2 failed.\rDo you want to open output folder?" }, // one stopped
        { 0, 2, 2, std::nullopt }, { 0, 1, 0, std::nullopt }, // stopped before it finished
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpenFolderQuestion(c.finished, c.total, c.failed), c.question)
            << c.finished << " of " << c.total << ", " << c.failed << " failed";
}

} // namespace
