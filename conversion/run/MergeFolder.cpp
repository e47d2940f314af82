/*
 * Deletes merge part files from a folder, recognising them by name. PartExtensions turns the
 * profile catalog into lower-case extensions without a dot, the form IsMergePartName compares
 * with. That test works from the end of the name backwards: extension, new mark with its ending,
 * then part numbers. ClearMergeFolder applies it to the folder's own regular files and does not go
 * into subfolders.
 */
#include "MergeFolder.h"

#include "ContainerRules.h"

#include <algorithm>
#include <cctype>

namespace tessaly::run {

namespace fs = std::filesystem;

namespace {

bool AllDigits(std::string_view text)
{
    // Empty text is refused because all_of would accept it. The unsigned char parameter matters,
    // since isdigit is undefined for negative char values.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// After the group's name: "_(new)" or "_(new_<n>)", then what the container
// adds before its extension ("_psp"), letters, digits and "_" only.
bool IsNewMarkAndEnding(std::string_view rest)
{
    constexpr std::string_view kMark = "_(new";
    if (!rest.starts_with(kMark))
        return false;
    rest.remove_prefix(kMark.size());
    const auto close = rest.find(')');
    if (close == std::string_view::npos)
        return false;
    const std::string_view number = rest.substr(0, close);
    // Accepts nothing or "_3" between the mark and the bracket; "_" alone and "3" without the
    // underscore are refused.
    if (!number.empty() && !(number.front() == '_' && AllDigits(number.substr(1))))
        return false;
    const std::string_view ending = rest.substr(close + 1);
    return std::all_of(ending.begin(), ending.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// "~<count>_<index>" at the end of stem.
bool EndsWithPartNumbers(std::string_view stem)
{
    // The last tilde counts, so the group's name may contain others. "Trip~2_1" splits into "2"
    // and "1", while "Trip~2_1_3" fails because "1_3" is not all digits.
    const auto tilde = stem.rfind('~');
    if (tilde == std::string_view::npos)
        return false;
    const std::string_view numbers = stem.substr(tilde + 1);
    const auto underscore = numbers.find('_');
    return underscore != std::string_view::npos && AllDigits(numbers.substr(0, underscore))
        && AllDigits(numbers.substr(underscore + 1));
}

} // namespace

std::vector<std::string> PartExtensions(const std::vector<TFormat>& catalog)
{
    std::vector<std::string> extensions;
    const auto add = [&](const std::string& extension) {
        if (!extension.empty() && std::find(extensions.begin(), extensions.end(), extension) == extensions.end())
            extensions.push_back(extension);
    };
    for (const TFormat& profile : catalog) {
        const std::string extension = Lowered(profile.Extension);
        add(extension.starts_with('.') ? extension.substr(1) : extension);
        // A disc profile adds "mpg" besides its own extension. The lookup gets the lower-case text
        // with any dot still in place.
        if (IsDiscExtension(extension))
            add("mpg");
    }
    return extensions;
}

bool IsMergePartName(std::string_view fileName, const std::vector<std::string>& extensions)
{
    const auto dot = fileName.rfind('.');
    if (dot == std::string_view::npos)
        return false;
    const std::string extension = Lowered(fileName.substr(dot + 1));
    if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end())
        return false;
    const std::string_view stem = fileName.substr(0, dot);
    // The last mark is taken, so a group name may hold one itself. "Trip~2_1_(new_3)_psp.mp4"
    // splits into "Trip~2_1" and "_(new_3)_psp" and matches; "Trip_(new).mp4" has no part numbers
    // and is kept.
    const auto mark = stem.rfind("_(new");
    return mark != std::string_view::npos && IsNewMarkAndEnding(stem.substr(mark))
        && EndsWithPartNumbers(stem.substr(0, mark));
}

bool ClearMergeFolder(const fs::path& folder, const std::vector<std::string>& extensions)
{
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    // A folder that cannot be opened, such as one that does not exist, counts as cleared.
    if (error)
        return true;
    bool cleared = true;
    for (const fs::directory_entry& entry : entries) {
        // symlink_status: a link named like a part is left alone, and so is
        // what it points to.
        if (!fs::is_regular_file(entry.symlink_status(error)))
            continue;
        if (!IsMergePartName(entry.path().filename().string(), extensions))
            continue;
        // One file that cannot be removed makes the result false, but the loop goes on to the
        // others.
        if (!fs::remove(entry.path(), error) || error)
            cleared = false;
    }
    return cleared;
}

} // namespace tessaly::run
