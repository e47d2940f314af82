/*
 * Works out how many processors the process may use from the affinity mask and the cgroup quotas.
 * UsableProcessorCount hands the text of /proc/self/cgroup to CgroupProcessorQuota, which walks
 * the group's path for each fitting line with the reader for v1 or v2 and keeps the smallest
 * quota; CombineProcessorLimits then joins it with the affinity count. A quota file that is absent
 * or unreadable counts as no limit.
 */
#include "tessaly/common/UsableProcessors.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Reading up to a NUL character takes in the whole of a text file. A file that does not open gives
// an empty text, from which LeadingNumber gets nothing.
std::string FileText(const fs::path& file)
{
    std::ifstream in(file);
    std::string text;
    std::getline(in, text, '\0');
    return text;
}

// Parsing stops at the first character that is no digit, so a trailing newline does no harm. "max"
// gives nothing, while "-1" is read as -1 and left for Quota to reject.
std::optional<long long> LeadingNumber(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc())
        return std::nullopt;
    return value;
}

// 150000 over a period of 100000 gives 1.5 processors. The check for a positive period also guards
// the division.
std::optional<double> Quota(std::optional<long long> quota, std::optional<long long> period)
{
    if (!quota || !period || *quota <= 0 || *period <= 0)
        return std::nullopt;
    return static_cast<double>(*quota) / static_cast<double>(*period);
}

// "cpu.max" holds "<quota> <period>", or "max <period>" without a limit.
std::optional<double> VersionTwoQuota(const fs::path& folder)
{
    const std::string text = FileText(folder / "cpu.max");
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos)
        return std::nullopt;
    return Quota(LeadingNumber(std::string_view(text).substr(0, blank)),
        LeadingNumber(std::string_view(text).substr(blank + 1)));
}

std::optional<double> VersionOneQuota(const fs::path& folder)
{
    return Quota(
        LeadingNumber(FileText(folder / "cpu.cfs_quota_us")), LeadingNumber(FileText(folder / "cpu.cfs_period_us")));
}

// The smallest quota in the folder of the group and each folder above it
// up to the mount: a parent's limit holds for all its children. In a
// container the group's path may name a folder of the host that is not
// mounted here, which then contributes nothing.
template <typename ReadQuota>
std::optional<double> SmallestQuotaOnPath(const fs::path& mount, std::string_view groupPath, ReadQuota readQuota)
{
    std::optional<double> smallest = readQuota(mount);
    fs::path folder = mount;
    // relative_path drops the leading slash, because appending an absolute path would replace the
    // mount. For "/a/b" the folders read are the mount, its "a" and its "a/b".
    for (const fs::path& part : fs::path(groupPath).relative_path()) {
        folder /= part;
        const std::optional<double> quota = readQuota(folder);
        if (quota && (!smallest || *quota < *smallest))
            smallest = quota;
    }
    return smallest;
}

// Compares whole names between commas: "cpu,cpuacct" matches, "cpuset" does not.
bool NamesCpuController(std::string_view controllers)
{
    while (!controllers.empty()) {
        const std::size_t comma = controllers.find(',');
        if (controllers.substr(0, comma) == "cpu")
            return true;
        if (comma == std::string_view::npos)
            break;
        controllers.remove_prefix(comma + 1);
    }
    return false;
}

} // namespace

int AffinityProcessorCount()
{
    // A mask large enough for any machine this runs on; CPU_ALLOC sizes it.
    const int maxProcessors = std::max(1024, static_cast<int>(sysconf(_SC_NPROCESSORS_CONF)));
    cpu_set_t* mask = CPU_ALLOC(maxProcessors);
    if (mask == nullptr)
        return 0;
    const std::size_t size = CPU_ALLOC_SIZE(maxProcessors);
    // CPU_ALLOC does not clear the memory, and the _S macros need the allocated size in bytes
    // rather than the number of processors.
    CPU_ZERO_S(size, mask);
    const int count = sched_getaffinity(0, size, mask) == 0 ? CPU_COUNT_S(size, mask) : 0;
    CPU_FREE(mask);
    return count;
}

std::optional<double> CgroupProcessorQuota(const fs::path& cgroupRoot, std::string_view selfCgroup)
{
    std::optional<double> smallest;
    auto keep = [&smallest](std::optional<double> quota) {
        if (quota && (!smallest || *quota < *smallest))
            smallest = quota;
    };
    // Each line is "<id>:<controllers>:<path>"; id 0 with no controllers is
    // the unified (v2) hierarchy.
    while (!selfCgroup.empty()) {
        const std::size_t end = selfCgroup.find('\n');
        const std::string_view line = selfCgroup.substr(0, end);
        selfCgroup.remove_prefix(end == std::string_view::npos ? selfCgroup.size() : end + 1);
        const std::size_t first = line.find(':');
        // Only the first two colons divide the line, so the path may contain colons itself. A line
        // with fewer is skipped.
        const std::size_t second = first == std::string_view::npos ? first : line.find(':', first + 1);
        if (second == std::string_view::npos)
            continue;
        const std::string_view controllers = line.substr(first + 1, second - first - 1);
        const std::string_view groupPath = line.substr(second + 1);
        if (line.substr(0, first) == "0" && controllers.empty()) {
            keep(SmallestQuotaOnPath(cgroupRoot, groupPath, VersionTwoQuota));
        } else if (NamesCpuController(controllers)) {
            // A v1 hierarchy may be mounted under its full controller list, such as "cpu,cpuacct";
            // where no such folder exists, "cpu" is tried.
            const fs::path mount = cgroupRoot / std::string(controllers);
            keep(SmallestQuotaOnPath(fs::exists(mount) ? mount : cgroupRoot / "cpu", groupPath, VersionOneQuota));
        }
    }
    return smallest;
}

int CombineProcessorLimits(int affinityCount, std::optional<double> quota)
{
    int count = affinityCount;
    // An unreadable mask arrives as 0; the online processors then take its place, or 1 if they
    // cannot be counted either.
    if (count < 1) {
        const long online = sysconf(_SC_NPROCESSORS_ONLN);
        count = online > 0 ? static_cast<int>(online) : 1;
    }
    // The small amount taken off keeps a rounding error just above a whole number from adding a
    // processor: 1.5 gives 2, and 2.0 stays 2.
    if (quota && *quota > 0)
        count = std::min(count, static_cast<int>(std::ceil(*quota - 1e-9)));
    return std::max(count, 1);
}

int UsableProcessorCount()
{
    return CombineProcessorLimits(
        AffinityProcessorCount(), CgroupProcessorQuota("/sys/fs/cgroup", FileText("/proc/self/cgroup")));
}

} // namespace tessaly
