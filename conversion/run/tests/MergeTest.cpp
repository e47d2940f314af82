// Merge groups in a batch: part names and the emptying of the merge folder,
// the part phase's queueing, and the join of the groups whose parts are all
// there.

#include "FakeMediaLookup.h"
#include "MergeFolder.h"
#include "MergeQueue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

using namespace tessaly;
namespace fs = std::filesystem;

// Keeps each task's inputs; refuses outputs when told to.
class JoiningQueue : public run::TaskQueue {
public:
    int AddTask(const TInputOptions& input) override
    {
        // Each task opens its own list of inputs, so a join shows up as one list with several
        // files while parts show up as lists of one.
        tasks.push_back({ input.FileName });
        return static_cast<int>(tasks.size()) - 1;
    }
    int AddInput(int task, const TInputOptions& input) override
    {
        // at() throws for an index AddTask never gave out, so an input for an unknown task fails
        // the test instead of going unnoticed.
        tasks.at(static_cast<std::size_t>(task)).push_back(input.FileName);
        return 0;
    }
    int SetOutput(int, const TOutputOptions& output) override
    {
        if (refuseOutputs)
            return -1;
        outputs.push_back(output);
        return 0;
    }
    // Only noted down: tasks keeps its entry, so a test can still count how many were added before
    // the removal.
    void RemoveTask(int task) override { removed.push_back(task); }
    std::string FailureText() const override { return "refused"; }

    bool refuseOutputs = false;
    std::vector<std::vector<std::string>> tasks;
    std::vector<TOutputOptions> outputs;
    std::vector<int> removed;
};

// A folder of its own for the running test, deleted with the guard. Its name comes from the
// current test, so it can be made only inside a test body.
class TemporaryFolder {
public:
    TemporaryFolder()
        : path(fs::temp_directory_path()
            / ("merge-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
    {
        // An earlier run that broke off may have left files behind, and those would be mistaken
        // for parts of this one.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TemporaryFolder() { fs::remove_all(path); }
    fs::path path;
};

void Touch(const fs::path& file)
{
    // The stream is a temporary and closes at the end of the statement, so the file is complete on
    // disk when Touch returns.
    std::ofstream(file) << "x";
}

// A merge row as it stands before queueing: the size is not settled yet, and the base name is a
// bare title without folder or extension.
TTree Group(std::int32_t id, const std::string& name)
{
    TTree group;
    group.TaskId = id;
    group.IsMerge = true;
    group.SourcePath = group.Caption = group.OutputBaseName = name;
    group.ProfileName = "MP4";
    group.State = TaskState::Ready;
    group.OutputExt = ".mp4";
    group.TargetWidth = group.TargetHeight = -1;
    group.VideoBitRate = 800000;
    group.FrameRate = 30;
    group.SampleRate = group.AudioBitRate = -1;
    group.Channels = -1;
    group.Volume = -1;
    group.HasAudio = true;
    group.HasVideo = true;
    return group;
}

// The index goes into the id, the names and the rates, so a test can tell which source a value was
// taken from. A frame rate of 21 can only be that of source 1.
TTree Source(int index, int width, int height, bool hasAudio)
{
    TTree source;
    source.TaskId = 100 + index;
    source.SourcePath = "/src/part" + std::to_string(index) + ".avi";
    source.Caption = "part" + std::to_string(index) + ".avi";
    source.MergeIndex = index;
    source.SourceWidth = width;
    source.SourceHeight = height;
    source.SourceFrameRate = 20.0 + index;
    source.SourceBitRate = 500000 + index;
    source.HasVideo = true;
    source.HasAudio = hasAudio;
    source.SourceAudioBitRate = hasAudio ? 128000 : 0;
    source.SourceSampleRate = hasAudio ? 44100 : 0;
    source.SourceChannels = hasAudio ? 2 : 0;
    return source;
}

// Owns the group row and its sources, while the work item from Work only points at them. The
// object must therefore stay in place as long as that item is used, and the changes queueing makes
// can be read from group afterwards.
struct QueuedGroup {
    TTree group;
    std::vector<TTree> sources;
    run::QueuedWork Work(const std::string& mergeFolder)
    {
        // The count has to be set before queueing, since it becomes part of the file names: three
        // sources give "Holiday~3_1", "Holiday~3_2" and so on.
        group.MergeCount = static_cast<std::int32_t>(sources.size());
        run::QueuedWork work { &group, { .OutputFolder = "/out/", .MergeFolder = mergeFolder }, {} };
        for (TTree& source : sources)
            work.mergeSources.push_back(&source);
        return work;
    }
};

TEST(MergeFolder, PartNamesAreRecognisedAndNothingElse)
{
    const std::vector<std::string> extensions = { "mp4", "avi", "mpg" };
    struct Case {
        const char* name;
        bool part;
    };
    // A part is named title, tilde, count, underscore, index, then "_(new)" with an optional
    // number and disc ending, and last a listed extension. The checks must be strict because
    // whatever matches gets deleted.
    const Case cases[] = {
        { "Holiday~3_2_(new).mp4", true },
        { "Holiday~3_2_(new_4).mp4", true },
        { "Merged Item 1~2_1_(new).AVI", true }, // the builder writes lower case, a user may rename
        { "Trip~2_1_(new)_pal_vcd.mpg", true }, // a disc's file ending
        { "a~b~2_2_(new).mp4", true }, // the group's name may hold a tilde
        { "Holiday~3_2_(new).mkv", false }, // no profile of the list writes it
        { "Holiday~3_2.mp4", false },
        { "Holiday_(new).mp4", false },
        { "Holiday~x_2_(new).mp4", false },
        { "Holiday~3_2_(new_a).mp4", false },
        { "Holiday~3_2_(new).mp4.part", false },
        { "notes.txt", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(run::IsMergePartName(c.name, extensions), c.part) << c.name;
}

TEST(MergeFolder, ClearingDeletesOnlyRegularPartFiles)
{
    TemporaryFolder root;
    const fs::path merge = root.path / "Merge";
    // A folder that carries a part's name: the name alone must not be enough for deletion.
    fs::create_directories(merge / "Inner~2_1_(new).mp4");
    Touch(merge / "Holiday~2_1_(new).mp4");
    Touch(merge / "Holiday~2_2_(new_1).mp4");
    Touch(merge / "keep.mp4");
    Touch(root.path / "elsewhere.mp4");
    // A link with a part's name that leads out of the folder. A check that follows links would
    // take it for a regular file, so the link itself has to be looked at.
    fs::create_symlink(root.path / "elsewhere.mp4", merge / "Link~2_1_(new).mp4");

    EXPECT_TRUE(run::ClearMergeFolder(merge, { "mp4" }));
    EXPECT_FALSE(fs::exists(merge / "Holiday~2_1_(new).mp4"));
    EXPECT_FALSE(fs::exists(merge / "Holiday~2_2_(new_1).mp4"));
    EXPECT_TRUE(fs::exists(merge / "keep.mp4"));
    EXPECT_TRUE(fs::is_directory(merge / "Inner~2_1_(new).mp4"));
    EXPECT_TRUE(fs::is_symlink(merge / "Link~2_1_(new).mp4"));
    EXPECT_TRUE(fs::exists(root.path / "elsewhere.mp4"));
    // A folder that does not exist is as good as an empty one and counts as success.
    EXPECT_TRUE(run::ClearMergeFolder(root.path / "missing", { "mp4" }));
}

TEST(MergeParts, EveryPartTakesTheGroupsProfileAndTheFirstSourcesSize)
{
    // Three different sizes, so it shows whose size the group takes.
    QueuedGroup holiday { Group(7, "Holiday"),
        { Source(1, 320, 240, true), Source(2, 640, 480, true), Source(3, 160, 120, true) } };
    JoiningQueue queue;
    BuilderState state;
    const run::QueuedWork work = holiday.Work("/merge/");
    run::QueueResult result;
    // No source here is silent, so the question about missing audio does not come up and the
    // callback can stay empty.
    ASSERT_TRUE(run::QueueMergeParts(queue, work, FakeMediaLookup(false, 2), state, {}, result));

    EXPECT_EQ(queue.tasks,
        (std::vector<std::vector<std::string>> { { "/src/part1.avi" }, { "/src/part2.avi" }, { "/src/part3.avi" } }));
    ASSERT_EQ(queue.outputs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const TOutputOptions& output = queue.outputs[static_cast<std::size_t>(i)];
        EXPECT_EQ(output.TargetFile, "/merge/Holiday~3_" + std::to_string(i + 1) + "_(new).mp4");
        // The first source has the size already; the others are scaled to it.
        EXPECT_EQ(output.OptionText.find("scale=320:240") != std::string::npos, i != 0) << output.OptionText;
        // The parts carry the group's id, not that of their source, so their events reach the one
        // row the user sees.
        EXPECT_EQ(output.OwnerTag, 7);
        EXPECT_FALSE(output.JoinInputs);
    }
    EXPECT_EQ(result.TaskIdByIndex, (std::vector<std::int32_t> { 7, 7, 7 }));
    // The size was open before queueing. It is written back into the group's own row, where the
    // join finds it later.
    EXPECT_EQ(holiday.group.TargetWidth, 320);
    EXPECT_EQ(holiday.group.SourceFrameRate, 21.0); // the rates come from the first source
    ASSERT_EQ(result.merges.Groups().size(), 1u);
    EXPECT_EQ(result.merges.Groups()[0].parts[2].sourceCaption, "part3.avi");
    // Parts count from 0 here, so parts[2] is the third source. Its engine index ties a later
    // PartEnded call to this part.
    EXPECT_EQ(result.merges.Groups()[0].parts[2].engineTask, 2);
}

TEST(MergeParts, SilentSourceIsAskedAboutOnceAndSilencesTheWholeGroup)
{
    for (const bool keep : { true, false }) {
        // Two sources are silent, so a question put once per source would be counted twice.
        QueuedGroup group { Group(7, "Holiday"),
            { Source(1, 320, 240, true), Source(2, 320, 240, false), Source(3, 320, 240, false) } };
        JoiningQueue queue;
        BuilderState state;
        int asked = 0;
        run::QueueResult result;
        const bool queued = run::QueueMergeParts(
            queue, group.Work("/merge/"), FakeMediaLookup(false, 2), state,
            [&] {
                ++asked;
                return keep;
            },
            result);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(queued, keep);
        EXPECT_EQ(result.cancelled, !keep);
        if (!keep) {
            // The question has to come before the first task is added, so that a refusal leaves
            // nothing to take back.
            EXPECT_TRUE(queue.tasks.empty());
            continue;
        }
        ASSERT_EQ(queue.outputs.size(), 3u);
        // The first part has audio of its own but is written without, so
        // that every part joins alike.
        for (const TOutputOptions& output : queue.outputs)
            EXPECT_NE(output.OptionText.find(" -an"), std::string::npos) << output.OptionText;
        EXPECT_FALSE(group.group.HasAudio);
    }
}

TEST(MergeJoin, CompleteGroupsAreJoinedAndAGroupWithAMissingPartIsNamed)
{
    TemporaryFolder folder;
    QueuedGroup first { Group(7, "Holiday"), { Source(1, 320, 240, true), Source(2, 320, 240, true) } };
    QueuedGroup second { Group(8, "Trip"),
        { Source(3, 320, 240, true), Source(4, 320, 240, true), Source(5, 320, 240, true) } };
    QueuedGroup third { Group(9, "Party"), { Source(6, 320, 240, true), Source(7, 320, 240, true) } };
    JoiningQueue partQueue;
    BuilderState state;
    // Appending an empty name adds the trailing separator, which is needed because this folder is
    // put straight in front of the file names.
    const std::string merge = (folder.path / "").string();
    std::vector<run::QueuedWork> work = { first.Work(merge), second.Work(merge), third.Work(merge) };
    // The groups are queued one after the other, which gives the engine indexes 0 and 1 to
    // Holiday, 2 to 4 to Trip, and 5 and 6 to Party.
    run::QueueResult parts = run::QueueTasks(partQueue, work, FakeMediaLookup(false, 2), state);
    ASSERT_TRUE(parts.ok);
    ASSERT_EQ(partQueue.outputs.size(), 7u);
    // Every part is written but the third group's second, which failed; the
    // first part of the second group was written and then went.
    for (int task = 0; task < 7; ++task) {
        const std::string file = partQueue.outputs[static_cast<std::size_t>(task)].TargetFile;
        // Task 2 is reported as written but has no file, so the join has to look on the disk and
        // not rely on the report alone.
        if (task != 2)
            Touch(file);
        // Task 6 is the opposite case: its file exists, yet the failure report rules it out. Task
        // 0 passes no name, so its planned one has to be used.
        parts.merges.PartEnded(task, task != 6, task == 0 ? "" : file);
    }

    std::map<std::int32_t, TTree*> rows = { { 7, &first.group }, { 8, &second.group }, { 9, &third.group } };
    JoiningQueue joinQueue;
    BuilderState joinState;
    const run::QueueResult joins = run::QueueJoins(
        joinQueue, parts.merges, [&](std::int32_t id) { return rows.count(id) ? rows[id] : nullptr; },
        { "Smart Fit", "Smart Fit" }, BuilderSettings { .OutputFolder = "/out/" }, FakeMediaLookup(false, 2),
        joinState);

    ASSERT_TRUE(joins.ok);
    EXPECT_TRUE(joinState.JoinPhase);
    // Only the complete group is queued, and the other two do not fail the call: they are marked
    // on their rows, and ok stays true.
    EXPECT_EQ(joins.TaskIdByIndex, std::vector<std::int32_t> { 7 });
    ASSERT_EQ(joinQueue.tasks.size(), 1u);
    // The parts are joined in source order, because the inputs follow one another in the finished
    // file.
    EXPECT_EQ(joinQueue.tasks[0],
        (std::vector<std::string> { merge + "Holiday~2_1_(new).mp4", merge + "Holiday~2_2_(new).mp4" }));
    ASSERT_EQ(joinQueue.outputs.size(), 1u);
    EXPECT_TRUE(joinQueue.outputs[0].JoinInputs);
    EXPECT_FALSE(joinQueue.outputs[0].HookVideoOutput);
    EXPECT_EQ(joinQueue.outputs[0].TargetFile, "/out/Holiday_(new).mp4");
    EXPECT_EQ(second.group.State, TaskState::Failed);
    // The reason names the source of the lost part, which the user knows, rather than the part
    // file in the merge folder.
    EXPECT_EQ(second.group.FailureReason, "Conversion failed! (part3.avi)");
    EXPECT_EQ(third.group.State, TaskState::Failed);
    EXPECT_EQ(third.group.FailureReason, "Conversion failed! (part7.avi)");
    // The joined group keeps what the join left to its parts.
    EXPECT_EQ(first.group.VideoBitRate, 0);
    EXPECT_EQ(first.group.FrameRate, 25.0);
    EXPECT_EQ(first.group.Volume, -1);
}

TEST(MergeJoin, RefusedJoinOutputStopsTheJoin)
{
    TemporaryFolder folder;
    QueuedGroup first { Group(7, "Holiday"), { Source(1, 320, 240, true), Source(2, 320, 240, true) } };
    QueuedGroup second { Group(8, "Trip"), { Source(3, 320, 240, true), Source(4, 320, 240, true) } };
    JoiningQueue partQueue;
    BuilderState state;
    const std::string merge = (folder.path / "").string();
    std::vector<run::QueuedWork> work = { first.Work(merge), second.Work(merge) };
    run::QueueResult parts = run::QueueTasks(partQueue, work, FakeMediaLookup(false, 2), state);
    for (int task = 0; task < 4; ++task) {
        Touch(partQueue.outputs[static_cast<std::size_t>(task)].TargetFile);
        // With an empty name the planned target counts as the file written, and that is the one
        // touched just before.
        parts.merges.PartEnded(task, true, "");
    }
    std::map<std::int32_t, TTree*> rows = { { 7, &first.group }, { 8, &second.group } };
    JoiningQueue joinQueue;
    joinQueue.refuseOutputs = true;
    BuilderState joinState;
    const run::QueueResult joins = run::QueueJoins(
        joinQueue, parts.merges, [&](std::int32_t id) { return rows[id]; }, {},
        BuilderSettings { .OutputFolder = "/out/" }, FakeMediaLookup(false, 2), joinState);
    EXPECT_FALSE(joins.ok);
    EXPECT_EQ(joins.failureText, "refused");
    // Both groups are complete, but after the refusal the second one is not tried.
    EXPECT_EQ(joinQueue.tasks.size(), 1u);
    // The join task had been added before its output was refused, so it is taken out again, as
    // with an ordinary task.
    EXPECT_EQ(joinQueue.removed, std::vector<int> { 0 });
}

} // namespace
