/*
 * Builds the open dialog's pattern lists and picks a folder's source files by extension; the scan
 * has its own extension text, separate from the dialog's table.
 */
#include "SourceFilters.h"

#include "tessaly/common/TextCase.h"

#include <system_error>

namespace tessaly::sources {

namespace {

constexpr std::string_view kFolderScanExtensions
    = "*.avi*.avm*.avs|*.mpg*.mpeg*.m1v*.mp2*.dat|*.wmv*.wm*.asf|*.vob|*.dvr-ms|*.rm*.rmvb|*.flv|*.mov|"
      "*.mp4*.3gp*.mkv*.ogm*.ts*.tp*.ifo*.nsv*.mp3*.aac*.wav*.wma*.cda*.flac*.m4a*.mid*.mka*.mp2*.mpa*.mpc*.ape*"
      ".ofr*.ogg*.ra*.wv*.tta*.ac3*.dts";

} // namespace

std::string OpenFilterPatterns(std::size_t index)
{
    // Zero-based 11 is the joined entry, whose table patterns are empty; an index past 12 gives an
    // empty string.
    if (index == 11)
        return std::string(kVideoPatterns) + ";" + std::string(kAudioPatterns);
    return index < kOpenFilters.size() ? std::string(kOpenFilters[index].patterns) : std::string();
}

bool FolderScanTakes(std::string_view fileName)
{
    const std::string extension = AsciiLower(FileExtension(fileName));
    // Searching for an empty text succeeds at position 0, so names without an extension must be
    // turned away first.
    if (extension.empty())
        return false;
    // A plain substring search: .mp is found inside *.mpg, while .m2ts occurs nowhere and is
    // refused.
    return kFolderScanExtensions.find(extension) != std::string_view::npos;
}

std::vector<std::filesystem::path> ScanFolderSources(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> taken;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return taken;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.front() == '.')
            continue;
        std::error_code kindError;
        // A failed kind query counts as no directory, so the name alone then decides.
        if (entry.is_directory(kindError))
            continue;
        if (FolderScanTakes(name))
            taken.push_back(entry.path());
    }
    return taken;
}

} // namespace tessaly::sources
