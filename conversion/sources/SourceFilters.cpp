/*
 * Answers which files count as sources, for the open dialog and for the folder scan. The dialog's
 * patterns come from the table in the header, while the scan uses a separate extension text of its
 * own. ScanFolderSources starts ScanInto at depth 0, which tests each name with FolderScanTakes
 * and calls itself for subfolders, all levels appending to one shared list.
 */
#include "SourceFilters.h"

#include "tessaly/common/TextCase.h"

#include <algorithm>
#include <system_error>

namespace tessaly::sources {

namespace {

// Searched as one piece of text and not split, so its separators have no effect. Entries must be
// lower case, as the extension is lowered before the search.
constexpr std::string_view kFolderScanExtensions
    = "*.avi*.avm*.avs|*.mpg*.mpeg*.m1v*.mp2*.dat|*.wmv*.wm*.asf|*.vob|*.dvr-ms|*.rm*.rmvb|*.flv|*.mov|"
      "*.mp4*.3gp*.mkv*.ogm*.ts*.tp*.ifo*.nsv*.mp3*.aac*.wav*.wma*.cda*.flac*.m4a*.mid*.mka*.mp2*.mpa*.mpc*.ape*"
      ".ofr*.ogg*.ra*.wv*.tta*.ac3*.dts";

} // namespace

std::string OpenFilterPatterns(std::size_t index)
{
    // Counted from zero, this is the entry whose own pattern text is left empty. An index past the
    // table gives an empty string.
    if (index == 11)
        return std::string(kVideoPatterns) + ";" + std::string(kAudioPatterns);
    return index < kOpenFilters.size() ? std::string(kOpenFilters[index].patterns) : std::string();
}

bool FolderScanTakes(std::string_view fileName)
{
    const std::string extension = AsciiLower(FileExtension(fileName));
    if (extension.empty())
        return false;
    return kFolderScanExtensions.find(extension) != std::string_view::npos;
}

namespace {

// Names in the order a reader expects, without regard to case.
bool NameBefore(const std::filesystem::path& a, const std::filesystem::path& b)
{
    const std::string x = AsciiLower(a.filename().string());
    const std::string y = AsciiLower(b.filename().string());
    // Names differing just in case, such as "A.mp3" and "a.mp3", are compared as written, so their
    // order does not depend on the directory's.
    return x != y ? x < y : a.filename() < b.filename();
}

// Deep enough for any real collection, short of a runaway tree.
constexpr int kMaxDepth = 32;

void ScanInto(
    const std::filesystem::path& folder, FolderScan scan, int depth, std::vector<std::filesystem::path>& taken)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return;
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> subfolders;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        // Applies to files and folders alike, so nothing below a folder with a leading dot is
        // reached.
        if (name.empty() || name.front() == '.')
            continue;
        std::error_code kindError;
        if (entry.is_directory(kindError)) {
            // A link to a folder is not followed: it may lead back up.
            if (scan == FolderScan::WithSubfolders && !entry.is_symlink(kindError))
                subfolders.push_back(entry.path());
            // Skips the name test, so a folder called "x.mp4" is not taken as a file.
            continue;
        }
        if (FolderScanTakes(name))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end(), NameBefore);
    taken.insert(taken.end(), files.begin(), files.end());
    // The starting folder is depth 0. A folder at depth 32 still gives its files, but its
    // subfolders are not entered.
    if (depth >= kMaxDepth)
        return;
    std::sort(subfolders.begin(), subfolders.end(), NameBefore);
    for (const std::filesystem::path& subfolder : subfolders)
        ScanInto(subfolder, scan, depth + 1, taken);
}

} // namespace

std::vector<std::filesystem::path> ScanFolderSources(const std::filesystem::path& folder, FolderScan scan)
{
    std::vector<std::filesystem::path> taken;
    ScanInto(folder, scan, 0, taken);
    return taken;
}

} // namespace tessaly::sources
