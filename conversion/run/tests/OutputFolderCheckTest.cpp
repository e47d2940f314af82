// The look at the output folder and the sources before a batch starts.

#include "OutputFolderCheck.h"
#include "FolderLimits.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace tessaly::run;

// The room is handed in as figures, so the result does not hang on how full the machine's disk is.
TEST(OutputFolderCheck, RoomForTheOutputs)
{
    constexpr std::uint64_t MB = 1'000'000;
    struct Case {
        const char* what;
        // Free bytes come first, then the largest size a single file may have. An empty figure is
        // unknown and refuses nothing, as the 900 MB row shows.
        FolderRoom room;
        // The sum is held against the free bytes, each output by itself against the size limit. 4
        // MB + 6 MB fills 10 MB exactly and passes, one byte more is NoRoom; with a 5 MB limit the
        // 6 MB output fails although 100 MB are free.
        std::vector<std::uint64_t> outputs;
        FolderProblem problem;
        const char* reason;
    };
    const Case cases[] = {
        { "unknown figures", {}, { 900 * MB }, FolderProblem::None, "" },
        { "all fit", { 10 * MB, std::nullopt }, { 4 * MB, 6 * MB }, FolderProblem::None, "" },
        { "together too much", { 10 * MB, std::nullopt }, { 4 * MB, 6 * MB + 1 }, FolderProblem::NoRoom,
            "No space left on device" },
        { "one past the size limit", { 100 * MB, 5 * MB }, { 4 * MB, 6 * MB }, FolderProblem::NoRoom,
            "File too large" },
        { "at the size limit", { 100 * MB, 5 * MB }, { 5 * MB }, FolderProblem::None, "" },
        { "nothing to write", { 0, 0 }, {}, FolderProblem::None, "" },
    };
    for (const Case& c : cases) {
        const FolderCheck check = CheckRoom(c.room, c.outputs);
        EXPECT_EQ(check.problem, c.problem) << c.what;
        EXPECT_EQ(check.reason, c.reason) << c.what;
    }
}

TEST(OutputFolderCheck, EstimatedOutputBytesFollowRatesAndClip)
{
    TTree task;
    // Times are in microseconds, so this is 10 s.
    task.Duration = 10'000'000;
    task.SourceBitRate = 2'000'000;
    task.SourceAudioBitRate = 128'000;
    struct Case {
        const char* what;
        // Bits per second: -1 takes the source's rate, 0 adds nothing.
        std::int64_t video, audio;
        bool clip;
        std::uint64_t bytes;
    };
    // Bytes are the summed rates times the seconds, over 8: (800,000 + 128,000) * 10 / 8 =
    // 1,160,000, and with the 2 s clip 232,000.
    const Case cases[] = {
        { "profile rates", 800'000, 128'000, false, 1'160'000 },
        { "the source's rates", -1, -1, false, 2'660'000 },
        { "sound only", 0, 192'000, false, 240'000 },
        { "clipped to 2 s", 800'000, 128'000, true, 232'000 },
    };
    for (const Case& c : cases) {
        task.VideoBitRate = c.video;
        task.AudioBitRate = c.audio;
        task.ClipOn = c.clip;
        // Set in every row, so the rows with ClipOn false also prove that the bounds are then
        // ignored.
        task.ClipStart = 3'000'000;
        task.ClipEnd = 5'000'000;
        EXPECT_EQ(EstimatedOutputBytes(task), c.bytes) << c.what;
    }
    // Fitted to a size, whatever the rates (the bit rate is worked out from
    // the size only when the task is built).
    task.ClipOn = false;
    // By rates this would be 2,660,000 bytes again, so 700,000 can only come from FitSizeBytes.
    task.VideoBitRate = -1;
    task.FitSizeBytes = 700'000;
    EXPECT_EQ(EstimatedOutputBytes(task), 700'000u);
}

class OutputFolderOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* root = std::getenv("TESSALY_TEST_TMP");
        // The test's own name is part of the path, so tests of this fixture never share a folder.
        folder = fs::path(root ? root : fs::temp_directory_path().string()) / "run" / "OutputFolderOnDisk"
            / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(OutputFolderOnDisk, FolderProblemsCarryTheSystemsReason)
{
    EXPECT_EQ(CheckOutputFolder(folder, { 1000 }).problem, FolderProblem::None);
    // Must come before "plain" is written below, which stays in the folder.
    EXPECT_TRUE(fs::is_empty(folder)) << "the probe file is removed again";

    const FolderCheck missing = CheckOutputFolder(folder / "gone", {});
    EXPECT_EQ(missing.problem, FolderProblem::Missing);
    EXPECT_EQ(missing.reason, "No such file or directory");
    // The temporary stream closes at the end of the statement, so the file is there for the check.
    // A path that is no folder counts as Missing too.
    std::ofstream(folder / "plain") << "x";
    EXPECT_EQ(CheckOutputFolder(folder / "plain", {}).problem, FolderProblem::Missing);
    EXPECT_EQ(CheckOutputFolder({}, {}).problem, FolderProblem::Missing);

    {
        // The guard holds for this block only; NoRoom instead of NotWritable in the next block
        // relies on the folder being writable again.
        const tessaly::testing::ReadOnlyFolder readOnly(folder);
        const FolderCheck check = CheckOutputFolder(folder, {});
        EXPECT_EQ(check.problem, FolderProblem::NotWritable);
        EXPECT_EQ(check.reason, "Permission denied");
    }
    {
        const tessaly::testing::FileSizeLimit limit(1000);
        // 999 is under the limit and 1001 over it: one output too large is enough to refuse the
        // batch.
        const FolderCheck check = CheckOutputFolder(folder, { 999, 1001 });
        EXPECT_EQ(check.problem, FolderProblem::NoRoom);
        EXPECT_EQ(check.reason, "File too large");
    }
    EXPECT_EQ(CheckOutputFolder(folder, { 1001 }).problem, FolderProblem::None) << "the limit is back";
}

TEST_F(OutputFolderOnDisk, AGoneSourceIsTold)
{
    const fs::path source = folder / "clip.avi";
    std::ofstream(source) << "x";
    // No value means the source is still there; otherwise the value is the system's reason.
    EXPECT_EQ(SourceGone(source.string()), std::nullopt);
    fs::remove(source);
    EXPECT_EQ(SourceGone(source.string()), "No such file or directory");
}

} // namespace
