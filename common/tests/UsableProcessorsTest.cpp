/*
 * Tests how the number of processors a process may use is worked out from its affinity mask and
 * from cgroup CPU quotas. The mask is narrowed in forked children, since doing so in the test
 * process would affect the tests after it. The quota is read from a made-up cgroup tree in a
 * temporary folder, whose root is passed in together with the text of a process's group list. The
 * last test combines both limits as plain numbers.
 */
#include "tessaly/common/UsableProcessors.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The count a child process sees after narrowing its own affinity mask to
// the first `keep` processors of the parent's; -1 when that cannot be set.
int CountInChildWithProcessors(int keep)
{
    cpu_set_t parent;
    CPU_ZERO(&parent);
    if (sched_getaffinity(0, sizeof parent, &parent) != 0)
        return -1;
    cpu_set_t narrowed;
    CPU_ZERO(&narrowed);
    // Picks set bits, not simply processors 0 to keep - 1, because the parent's mask may have
    // gaps: from {2, 5, 7} with keep 2 the child gets {2, 5}.
    for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < keep; ++cpu) {
        if (CPU_ISSET(cpu, &parent)) {
            CPU_SET(cpu, &narrowed);
            ++kept;
        }
    }
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        int count = -1;
        if (sched_setaffinity(0, sizeof narrowed, &narrowed) == 0)
            count = tessaly::AffinityProcessorCount();
        const ssize_t written = write(pipeEnds[1], &count, sizeof count);
        // _exit ends the child at once, without running the exit handlers or flushing the buffered
        // output it copied from the test process.
        _exit(written == sizeof count ? 0 : 1);
    }
    // Without this the read below would wait forever if the child ended without writing, because
    // the parent's own write end would keep the pipe open.
    close(pipeEnds[1]);
    int count = -1;
    if (read(pipeEnds[0], &count, sizeof count) != sizeof count)
        count = -1;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return count;
}

TEST(UsableProcessors, CountsTheAffinityMaskNotTheMachine)
{
    const int all = tessaly::AffinityProcessorCount();
    ASSERT_GE(all, 1);
    EXPECT_EQ(CountInChildWithProcessors(1), 1);
    if (all >= 2) {
        EXPECT_EQ(CountInChildWithProcessors(2), 2);
    }
    EXPECT_EQ(CountInChildWithProcessors(all), all);
    EXPECT_LE(tessaly::UsableProcessorCount(), all);
}

class FakeCgroup : public testing::Test {
protected:
    void SetUp() override
    {
        root_ = fs::path(testing::TempDir()) / ("cgroup-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const fs::path& relative, const std::string& text)
    {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << text;
    }

    fs::path root_;
};

TEST_F(FakeCgroup, VersionTwoQuotaOfTheGroupAndItsParents)
{
    Write("cpu.max", "max 100000\n");
    Write("box/cpu.max", "250000 100000\n");
    Write("box/task/cpu.max", "max 100000\n");
    // The task's own "max" sets no limit, so the parent's 250000 / 100000 = 2.5 counts.
    EXPECT_DOUBLE_EQ(*tessaly::CgroupProcessorQuota(root_, "0::/box/task\n"), 2.5);
    EXPECT_FALSE(tessaly::CgroupProcessorQuota(root_, "0::/\n"));
    Write("box/task/cpu.max", "50000 100000\n");
    // Now the task's 50000 / 100000 = 0.5 is tighter than the parent's 2.5 and wins.
    EXPECT_DOUBLE_EQ(*tessaly::CgroupProcessorQuota(root_, "0::/box/task\n"), 0.5);
    // The host's path of a container's group is not mounted inside it.
    EXPECT_FALSE(tessaly::CgroupProcessorQuota(root_, "0::/not/here\n"));
}

TEST_F(FakeCgroup, VersionOneQuotaOfTheCpuController)
{
    Write("cpu,cpuacct/cpu.cfs_quota_us", "-1\n");
    Write("cpu,cpuacct/cpu.cfs_period_us", "100000\n");
    Write("cpu,cpuacct/job/cpu.cfs_quota_us", "300000\n");
    Write("cpu,cpuacct/job/cpu.cfs_period_us", "100000\n");
    const std::string self = "9:memory:/job\n4:cpu,cpuacct:/job\n1:name=systemd:/job\n";
    // The line naming the cpu controller leads to job, where 300000 / 100000 = 3.
    EXPECT_DOUBLE_EQ(*tessaly::CgroupProcessorQuota(root_, self), 3.0);
    EXPECT_FALSE(tessaly::CgroupProcessorQuota(root_, "9:memory:/job\n"));
    EXPECT_FALSE(tessaly::CgroupProcessorQuota(root_, "4:cpu,cpuacct:/\n"));
}

TEST(UsableProcessors, QuotaRoundsUpAndNeverRaisesTheMask)
{
    EXPECT_EQ(tessaly::CombineProcessorLimits(15, std::nullopt), 15);
    EXPECT_EQ(tessaly::CombineProcessorLimits(15, 2.5), 3);
    EXPECT_EQ(tessaly::CombineProcessorLimits(15, 4.0), 4);
    EXPECT_EQ(tessaly::CombineProcessorLimits(15, 0.2), 1);
    EXPECT_EQ(tessaly::CombineProcessorLimits(5, 8.0), 5);
}

} // namespace
