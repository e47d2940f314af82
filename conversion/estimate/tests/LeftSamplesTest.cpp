// A killed program's sample folders go at the next start; nothing else does.

#include "LeftSamples.h"

#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;
using tessaly::estimate::RemoveLeftSamples;
using tessaly::estimate::SampleFolderName;

// The id of a process that has ended.
long EndedProcess()
{
    // The child leaves through _exit, so it neither flushes the test's copied buffers nor runs its
    // exit handlers.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    int status = 0;
    // Reaps the child. Until then it would remain a zombie, which kill with signal 0 still finds,
    // and its folder would count as in use.
    waitpid(child, &status, 0);
    return child;
}

TEST(LeftSamples, OnlyFoldersOfEndedProcessesAreRemoved)
{
    const fs::path folder = tessaly::testing::freshTestFolder("left-samples");
    const fs::path outside = tessaly::testing::freshTestFolder("left-samples-outside");
    std::ofstream(outside / "kept.mp4") << "x";
    const fs::path ended = folder / SampleFolderName(EndedProcess(), 3);
    // The test's own process surely runs, so this folder must stay.
    const fs::path running = folder / SampleFolderName(getpid(), 1);
    fs::create_directories(ended);
    std::ofstream(ended / "piece-1.mp4") << "piece";
    fs::create_directories(running);
    const fs::path otherName = folder / "notes";
    fs::create_directories(otherName);
    // Starts like a sample's name but has no number after the dash.
    const fs::path halfName = folder / "123-";
    fs::create_directories(halfName);
    // The name fits and its process has ended, so only the check for links spares this entry.
    const fs::path link = folder / SampleFolderName(EndedProcess(), 4);
    fs::create_directory_symlink(outside, link);

    RemoveLeftSamples(folder);

    EXPECT_FALSE(fs::exists(ended));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(otherName));
    EXPECT_TRUE(fs::exists(halfName));
    EXPECT_TRUE(fs::exists(outside / "kept.mp4")) << "a link led the removal out of the folder";
    // A samples' folder that was never made must not raise an exception.
    RemoveLeftSamples(folder / "absent");
}

} // namespace
