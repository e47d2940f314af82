/*
 * Takes saved task lists through their text form and back. Records become saved tasks, the list
 * becomes text, and what is parsed from it is compared field by field, then laid over fresh
 * records and compared as a whole. Damaged texts have to be refused entirely, while an unknown key
 * is tolerated.
 */
#include "SavedTaskList.h"

#include <gtest/gtest.h>

namespace {

using tessaly::restore::ParseTaskListText;
using tessaly::restore::SavedTask;
using tessaly::restore::SavedTaskList;

// Both the saved and the expected side of the round trip start here, so a value changed here
// changes on both. Several values hold characters the text form uses itself, such as '=' and '%'.
TTree ConfiguredRecord(const std::string& path)
{
    TTree record;
    record.SourcePath = path;
    record.ProfileIndex = 12;
    record.ProfileCategory = 3;
    record.ProfileName = "MP4 Video (H.264) = \"best\"";
    record.OutputExt = ".mp4";
    record.OutputBaseName = "holiday 100% final";
    record.TargetWidth = 1280;
    record.TargetHeight = 720;
    record.AspectText = "16:9";
    record.VideoBitRate = -1;
    record.FrameRate = 29.97;
    record.SampleRate = 48000;
    record.AudioBitRate = 192000;
    record.Channels = 2;
    record.AudioEncoder = "Smart Fit";
    record.VideoEncoder = "libx264";
    record.Volume = 200;
    record.AudioTrackChoice = { 2, 1 };
    return record;
}

TEST(SavedTaskList, TextGivesBackEveryTaskWithItsSettingsAndOddFileNames)
{
    SavedTaskList list;
    list.interruptedBatch = true;
    // Written as it is, the newline would split this path over two lines, and its '=' and '%'
    // could be taken for syntax.
    list.tasks.push_back(tessaly::restore::SaveTask(ConfiguredRecord("/videos/a b=c%d\nline.avi"), true));
    TTree done = ConfiguredRecord("/videos/\xc3\xa9t\xc3\xa9.mkv");
    done.State = TaskState::Done;
    // An empty choice has to come back empty, next to the first task's two entries.
    done.AudioTrackChoice.clear();
    list.tasks.push_back(tessaly::restore::SaveTask(done, false));

    const std::string text = tessaly::restore::TaskListText(list);
    const std::optional<SavedTaskList> read = ParseTaskListText(text);
    // ASSERT rather than EXPECT, because the lines below dereference the optional and index two
    // tasks.
    ASSERT_TRUE(read.has_value()) << text;
    ASSERT_EQ(read->tasks.size(), 2u);
    EXPECT_TRUE(read->interruptedBatch);
    EXPECT_EQ(read->tasks[0].sourcePath, list.tasks[0].sourcePath);
    EXPECT_TRUE(read->tasks[0].checked);
    EXPECT_FALSE(read->tasks[0].done);
    EXPECT_FALSE(read->tasks[1].checked);
    EXPECT_TRUE(read->tasks[1].done);

    // Laid over a record probed anew, the settings come back, the source's
    // own fields stay those of the probe.
    for (std::size_t i = 0; i < 2; ++i) {
        TTree probed;
        probed.SourcePath = read->tasks[i].sourcePath;
        probed.SourceWidth = 640;
        probed.State = TaskState::Ready;
        tessaly::restore::ApplySavedSettings(read->tasks[i], probed);
        // The first record stays Ready as probed; the second turns Done through its saved flag
        // alone.
        TTree expected = i == 0 ? ConfiguredRecord(probed.SourcePath) : done;
        expected.SourceWidth = 640;
        expected.State = i == 0 ? TaskState::Ready : TaskState::Done;
        EXPECT_EQ(probed, expected) << i;
    }
}

TEST(SavedTaskList, BrokenTextIsNoList)
{
    const std::string good = tessaly::restore::TaskListText({ false, { { "/a.avi", true, false, TTree {} } } });
    ASSERT_TRUE(ParseTaskListText(good).has_value());
    // Apart from the first two, each case adds to a text that parses by itself, so only the
    // addition can cause the refusal.
    for (const std::string& broken : {
             std::string(),
             std::string("[Something]\nInterruptedBatch=1\n"),
             good + "ProfileIndex=twelve\n",
             good + "Checked=2\n",
             good + "VideoEncoder=%4\n",
             good + "a line without a value\n",
             good + "[Task]\nChecked=1\n",
         })
        EXPECT_FALSE(ParseTaskListText(broken).has_value()) << broken;
    // A key a later version writes is passed over.
    EXPECT_TRUE(ParseTaskListText(good + "SomethingNew=1\n").has_value());
}

TEST(SavedTaskList, QuestionCountsTheTasks)
{
    EXPECT_EQ(tessaly::restore::InterruptedBatchQuestion(12), "Restore the 12 tasks of the interrupted batch?");
    EXPECT_EQ(tessaly::restore::InterruptedBatchQuestion(1), "Restore the 1 task of the interrupted batch?");
}

} // namespace
