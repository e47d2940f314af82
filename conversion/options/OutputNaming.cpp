#include "OutputNaming.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// The longest file name the file systems we write to take, in bytes.
constexpr std::size_t kMaxNameBytes = 255;
// The engine writes an output as "<name>.part" until the task has ended.
constexpr std::size_t kPartEndingBytes = 5;

// The base shortened, never inside a UTF-8 character, so that it fits with
// restBytes more and the temporary ending in one file name.
std::string FittingBase(const std::string& base, std::size_t restBytes)
{
    const std::size_t fixed = restBytes + kPartEndingBytes;
    std::size_t cut = fixed < kMaxNameBytes ? kMaxNameBytes - fixed : 0;
    if (base.size() <= cut)
        return base;
    while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80)
        --cut;
    return base.substr(0, cut);
}

std::string Candidate(const std::string& folder, const std::string& base, const std::string& mark,
    const std::string& ending, bool shorten)
{
    return folder + (shorten ? FittingBase(base, mark.size() + ending.size()) : base) + mark + ending;
}

std::string WithTrailingSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

bool NamesSameFile(const std::string& a, const std::string& b)
{
    if (a.empty() || b.empty())
        return false;
    if (fs::path(a).lexically_normal() == fs::path(b).lexically_normal())
        return true;
    std::error_code error;
    return fs::equivalent(a, b, error);
}

bool IsTaken(const std::string& candidate, const TTree& task, const std::vector<std::string>& claimedTargets)
{
    std::error_code error;
    const auto type = fs::symlink_status(candidate, error).type();
    // A folder we cannot look into counts as free: the engine then reports
    // why it cannot write there instead of the search running forever.
    if (type != fs::file_type::not_found && type != fs::file_type::none)
        return true;
    if (std::find(claimedTargets.begin(), claimedTargets.end(), candidate) != claimedTargets.end())
        return true;
    return NamesSameFile(candidate, task.SourcePath);
}

// A file on disk may be replaced when the settings say so; the source and
// another task's output never are.
bool Replaceable(const std::string& candidate, const TTree& task, const BuilderSettings& settings,
    const std::vector<std::string>& claimedTargets)
{
    return settings.ReplaceTakenName && !NamesSameFile(candidate, task.SourcePath)
        && std::find(claimedTargets.begin(), claimedTargets.end(), candidate) == claimedTargets.end();
}

} // namespace

std::string BaseNameOf(const std::string& path)
{
    // Only "/" separates folders here; a backslash is part of a name.
    const auto separator = path.rfind('/');
    std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
    if (const auto dot = name.rfind('.'); dot != std::string::npos)
        name.erase(dot);
    return name;
}

std::string FillNamePattern(const std::string& pattern, const NameFields& values)
{
    const std::pair<std::string, std::string> fields[] = { { "{name}", values.name }, { "{profile}", values.profile },
        { "{date}", values.date }, { "{width}", std::to_string(values.width) },
        { "{height}", std::to_string(values.height) }, { "{ext}", values.extension } };
    std::string result;
    for (std::size_t at = 0; at < pattern.size();) {
        bool filled = false;
        for (const auto& [field, value] : fields)
            if (pattern.compare(at, field.size(), field) == 0) {
                result += value;
                at += field.size();
                filled = true;
                break;
            }
        if (!filled)
            result += pattern[at++];
    }
    return result;
}

namespace {

// The name the pattern gives the task, in the output folder.
std::string PatternTarget(const TTree& task, const std::string& ending, const BuilderSettings& settings,
    const std::vector<std::string>& claimedTargets)
{
    const std::size_t dot = ending.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : ending.substr(dot + 1);
    const int width = std::max(task.TargetWidth > 0 ? task.TargetWidth : task.SourceWidth, 0);
    const int height = std::max(task.TargetHeight > 0 ? task.TargetHeight : task.SourceHeight, 0);
    // A profile the user named may hold "/", which must not lead into
    // another folder.
    std::string profile = task.ProfileName;
    std::replace(profile.begin(), profile.end(), '/', '-');
    std::string name = FillNamePattern(settings.OutputNamePattern,
        { BaseNameOf(task.OutputBaseName), profile, settings.OutputNameDate, width, height, extension });
    const std::string wantedEnding = "." + extension;
    if (!extension.empty()
        && (name.size() < wantedEnding.size()
            || !std::equal(wantedEnding.rbegin(), wantedEnding.rend(), name.rbegin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               })))
        name += wantedEnding;
    const std::string folder = WithTrailingSlash(settings.OutputFolder);
    const std::string wanted = folder + name;
    if (!IsTaken(wanted, task, claimedTargets) || Replaceable(wanted, task, settings, claimedTargets))
        return wanted;
    const std::size_t split = name.size() - (extension.empty() ? 0 : wantedEnding.size());
    const std::string stem = name.substr(0, split);
    std::string candidate;
    for (long long n = 1;; ++n) {
        candidate = Candidate(folder, stem, "_(new_" + std::to_string(n) + ")", name.substr(split), true);
        if (!IsTaken(candidate, task, claimedTargets))
            return candidate;
    }
}

} // namespace

std::string ChooseOutputFile(const TTree& task, const std::string& ending, const BuilderSettings& settings,
    const std::vector<std::string>& claimedTargets)
{
    if (!task.IsMerge && !settings.OutputNamePattern.empty())
        return PatternTarget(task, ending, settings, claimedTargets);
    std::string base;
    std::string folder;
    if (task.IsMerge) {
        base = task.SourcePath + "~" + std::to_string(task.MergeCount) + "_" + std::to_string(task.MergeIndex);
        folder = WithTrailingSlash(settings.MergeFolder);
    } else {
        base = BaseNameOf(task.OutputBaseName);
        folder = WithTrailingSlash(settings.OutputFolder);
    }
    // A merge part's name is made from a path, not a file name, and is
    // found again by that name.
    const bool shorten = !task.IsMerge;
    std::string candidate = Candidate(folder, base, "_(new)", ending, shorten);
    if (shorten && Replaceable(candidate, task, settings, claimedTargets))
        return candidate;
    for (long long n = 1; IsTaken(candidate, task, claimedTargets); ++n)
        candidate = Candidate(folder, base, "_(new_" + std::to_string(n) + ")", ending, shorten);
    return candidate;
}

} // namespace tessaly
