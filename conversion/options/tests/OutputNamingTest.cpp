#include "OutputNaming.h"
#include "BuilderFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tessaly {
namespace {

class OutputNaming : public testing::TempFolderTest {
protected:
    TTree Task(const std::string& source) const
    {
        TTree task;
        task.SourcePath = source;
        task.OutputBaseName = source;
        return task;
    }
};

TEST_F(OutputNaming, FirstFreeName)
{
    const TTree task = Task("/in/base.mkv");
    EXPECT_EQ(ChooseOutputFile(task, ".avi", settings_, {}), InFolder("base_(new).avi"));
    Touch("base_(new).avi");
    Touch("base_(new_1).avi");
    EXPECT_EQ(ChooseOutputFile(task, ".avi", settings_, {}), InFolder("base_(new_2).avi"));
    // Another ending is another name.
    EXPECT_EQ(ChooseOutputFile(task, "_psp.mp4", settings_, {}), InFolder("base_(new)_psp.mp4"));
}

TEST_F(OutputNaming, FolderWithTrailingSlashAndDottedBaseName)
{
    settings_.OutputFolder += "/";
    TTree task = Task("/in/my.holiday.avi");
    EXPECT_EQ(ChooseOutputFile(task, ".mp4", settings_, {}), InFolder("my.holiday_(new).mp4"));
    task.OutputBaseName = "C:\\in\\renamed.avi";
    EXPECT_EQ(ChooseOutputFile(task, ".mp4", settings_, {}), InFolder("renamed_(new).mp4"));
}

TEST_F(OutputNaming, NeverTheSourceItself)
{
    // A source converted again from the output folder into its own format.
    Touch("clip_(new).mp4");
    const TTree converted = Task(InFolder("clip_(new).mp4"));
    EXPECT_EQ(ChooseOutputFile(converted, ".mp4", settings_, {}), InFolder("clip_(new)_(new).mp4"));

    // Even when the disk cannot tell (the source is not there right now).
    TTree missing = Task(InFolder("clip.mp4"));
    missing.OutputBaseName = InFolder("clip_(new).mp4");
    missing.SourcePath = InFolder("./clip_(new)_(new).mp4");
    EXPECT_EQ(ChooseOutputFile(missing, ".mp4", settings_, {}), InFolder("clip_(new)_(new_1).mp4"));
}

TEST_F(OutputNaming, SkipsNamesHandedOutAndDanglingLinks)
{
    const TTree task = Task("/in/base.avi");
    std::filesystem::create_symlink(InFolder("nowhere.avi"), InFolder("base_(new).avi"));
    const std::vector<std::string> claimed { InFolder("base_(new_1).avi") };
    EXPECT_EQ(ChooseOutputFile(task, ".avi", settings_, claimed), InFolder("base_(new_2).avi"));
}

} // namespace
} // namespace tessaly
