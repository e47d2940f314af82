// Leftovers of a killed converter in an output folder: which go at the next
// batch and which stay.

#include "StaleClaims.h"
#include "BatchQueue.h"
#include "FakeMediaLookup.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace tessaly;
namespace fs = std::filesystem;

// Empties the folder at the start rather than at the end, so a run that broke off cannot disturb
// the next one and the files of a failed test can still be looked at.
fs::path FreshFolder(const std::string& name)
{
    const char* root = std::getenv("TESSALY_TEST_TMP");
    const fs::path folder = fs::path(root ? root : fs::temp_directory_path().string()) / "stale-claims" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The stream is a temporary and closes within the statement, so the bytes are on file before Age
// sets the times or another process opens it. Empty text still creates the file, which is how
// placeholders are made.
void Write(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

// As a file looks some time after its writer was killed.
void Age(const fs::path& file)
{
    // One minute back, for access and modification time alike. A link is aged itself, not its
    // target. A missing file is left to fail quietly, which the row without a placeholder needs.
    const struct timespec past[2] = { { std::time(nullptr) - 60, 0 }, { std::time(nullptr) - 60, 0 } };
    ::utimensat(AT_FDCWD, file.c_str(), past, AT_SYMLINK_NOFOLLOW);
}

// A set, because a directory is listed in no particular order.
std::set<std::string> NamesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(StaleClaims, OnlyUnheldPartsBesideAnEmptyPlaceholderGo)
{
    const fs::path folder = FreshFolder("table");
    // The target of the linked row's part: neither the link nor this file may be removed.
    const fs::path victim = folder / "victim.txt";
    Write(victim, "keep");
    struct Case {
        const char* name;
        const char* placeholder; // null: none
        bool partIsLink;
        // Left with its current times, like the files of a converter that has only just begun.
        bool fresh;
        // Holds for the part and the placeholder together: they go as a pair or not at all.
        bool stays;
    };
    // Each later row differs from the first in one point that saves it: a placeholder with
    // content, no placeholder, a part that is a link, or a part too recent.
    const Case cases[] {
        { "killed_(new).mp4", "", false, false, false },
        { "written_(new).mp4", "a finished file", false, false, true },
        { "alone_(new).mp4", nullptr, false, false, true },
        { "linked_(new).mp4", "", true, false, true },
        { "starting_(new).mp4", "", false, true, true },
    };
    for (const Case& c : cases) {
        const fs::path placeholder = folder / c.name;
        const fs::path part = folder / (std::string(c.name) + ".part");
        if (c.placeholder)
            Write(placeholder, c.placeholder);
        if (c.partIsLink)
            fs::create_symlink(victim, part);
        else
            Write(part, "half a file");
        if (!c.fresh) {
            Age(part);
            Age(placeholder);
        }
    }
    // The result names the placeholder, not the part, though both are removed.
    EXPECT_EQ(run::RemoveStaleClaims(folder), std::vector<fs::path> { folder / "killed_(new).mp4" });
    for (const Case& c : cases) {
        // symlink_status looks at the link itself; a plain exists would follow it and answer for
        // victim.txt.
        EXPECT_EQ(fs::exists(fs::symlink_status(folder / (std::string(c.name) + ".part"))), c.stays) << c.name;
        if (c.placeholder) {
            EXPECT_EQ(fs::exists(folder / c.name), c.stays) << c.name;
        }
    }
    EXPECT_TRUE(fs::exists(victim));
    EXPECT_TRUE(run::RemoveStaleClaims(folder / "missing").empty());
}

// A writer that holds its part keeps it; once the writer is killed, the
// next batch's queueing removes its leftovers before naming the outputs.
TEST(StaleClaims, AKilledWritersLeftoversGoAtTheNextBatch)
{
    const fs::path folder = FreshFolder("killed");
    const fs::path placeholder = folder / "clip1_(new).mp3";
    const fs::path part = folder / "clip1_(new).mp3.part";
    Write(placeholder, "");
    Write(part, "half");
    // An old part leaves the lock as the only reason to keep it below. The placeholder stays
    // recent and still goes in the end, so it is the part's age that counts.
    Age(part);
    // The child writes a byte once it has the lock; without that the parent could look before the
    // lock is taken.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // Opened after the fork, so the parent has no copy of the descriptor. A flock lasts as
        // long as its open file does, and a copy in the parent would keep it past the kill.
        const int fd = ::open(part.c_str(), O_WRONLY);
        ::flock(fd, LOCK_EX);
        (void)!::write(ready[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_TRUE(run::RemoveStaleClaims(folder).empty()) << "a live writer holds it";
    EXPECT_TRUE(fs::exists(part));

    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // waitpid has returned by now, so the writer's descriptor is closed and its lock released.
    // This row is made to yield the very name the writer had claimed, clip1_(new).mp3.
    TTree row;
    row.TaskId = 1;
    row.SourcePath = "/src/clip1.avi";
    row.OutputBaseName = row.SourcePath;
    row.ProfileName = "MP3";
    row.State = TaskState::Ready;
    row.OutputExt = ".mp3";
    row.HasAudio = true;
    row.SourceWidth = row.SourceHeight = row.SampleRate = row.AudioBitRate = row.Channels = row.Volume = -1;
    row.Duration = 1'000'000;
    // Accepts every call and converts nothing, so whatever happens in the folder comes from the
    // queueing itself.
    class NullQueue : public run::TaskQueue {
    public:
        int AddTask(const TInputOptions&) override { return 0; }
        int AddInput(int, const TInputOptions&) override { return 0; }
        int SetOutput(int, const TOutputOptions&) override { return 0; }
        void RemoveTask(int) override { }
        std::string FailureText() const override { return {}; }
    } queue;
    BuilderState state;
    const FakeMediaLookup media(false, 2);
    const auto result
        = run::QueueTasks(queue, { { &row, BuilderSettings { .OutputFolder = folder.string() + "/" } } }, media, state);
    // Empty means that both leftovers are gone and that queueing put no new file in their place.
    EXPECT_EQ(NamesIn(folder), std::set<std::string> {});
    ASSERT_EQ(result.outputs.size(), 1u);
    EXPECT_EQ(result.outputs[0].TargetFile, placeholder.string()) << "the name is free again";
}

} // namespace
