#pragma once
// How many processors this process may keep busy. Counting every online
// processor overstates it under `taskset`, in a cpuset or in a container
// with a CPU quota, and the encoders then start more threads than can run.
// Every part that sizes a thread count (encoder threads, the number of
// tasks at once, the effect bands) asks here.

#include <filesystem>
#include <optional>
#include <string_view>

namespace tessaly {

// The processors of the calling thread's affinity mask, further limited by
// the CPU quota of its cgroup where one is set; at least 1.
int UsableProcessorCount();

// The processors in the calling thread's affinity mask; 0 when it cannot
// be read.
int AffinityProcessorCount();

// The smallest CPU quota, in processors, of the cgroup that selfCgroup
// (the text of /proc/self/cgroup) names and of its parents, under the
// cgroup file system mounted at cgroupRoot: cgroup v2 "cpu.max" ("<quota>
// <period>" or "max <period>") and cgroup v1 "cpu.cfs_quota_us" (-1 for
// none) with "cpu.cfs_period_us". Nothing when no quota is set.
std::optional<double> CgroupProcessorQuota(const std::filesystem::path& cgroupRoot, std::string_view selfCgroup);

// The affinity count held to the quota, rounded up (a quota of 1.5
// processors keeps two threads busy half the time); at least 1.
int CombineProcessorLimits(int affinityCount, std::optional<double> quota);

} // namespace tessaly
