/*
 * Reads the list file whole, splits it into lines, checks the first against the marker and
 * classifies the rest. Each stage is a function of its own that works on plain text, and only
 * loadRemovalList touches the disk. A refusal at any stage comes back as nullopt, so a caller can
 * tell it from a valid list without entries.
 */
#include "RemovalList.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace tessaly::uninstall {

namespace {

constexpr std::string_view FolderChainTag = "<SDIR>";
constexpr std::string_view FolderTag = "<DIR>";

std::string_view withoutCarriageReturn(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

std::string_view dropLeading(std::string_view line, std::size_t count)
{
    // substr throws when the start lies past the end; the clamp gives an empty result instead.
    return line.substr(std::min(count, line.size()));
}

} // namespace

std::vector<std::string> splitListLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Empty lines in between are kept, so entries stay aligned with line numbers: "a\n\nb\n" gives
    // "a", "" and "b".
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(withoutCarriageReturn(text.substr(start)));
            break;
        }
        lines.emplace_back(withoutCarriageReturn(text.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

RemovalEntry parseRemovalEntry(std::string_view line)
{
    // "<SDIR>/opt/x" loses its first six characters and leaves "/opt/x". The tag match is
    // case-sensitive.
    if (line.find(FolderChainTag) != std::string_view::npos)
        return { EntryKind::EmptyFolderChain, std::string(dropLeading(line, FolderChainTag.size())) };
    if (line.find(FolderTag) != std::string_view::npos)
        return { EntryKind::EmptyFolder, std::string(dropLeading(line, FolderTag.size())) };
    return { EntryKind::Path, std::string(line) };
}

std::optional<RemovalList> parseRemovalList(std::string_view text)
{
    const std::vector<std::string> lines = splitListLines(text);
    if (lines.empty() || lines.front() != RemovalListMarker)
        return std::nullopt;
    RemovalList list;
    // The marker check above guarantees at least one line, so the subtraction cannot wrap around.
    list.entries.reserve(lines.size() - 1);
    for (std::size_t i = 1; i < lines.size(); ++i)
        list.entries.push_back(parseRemovalEntry(lines[i]));
    return list;
}

std::optional<RemovalList> loadRemovalList(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    const std::string text { std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>() };
    if (stream.bad())
        return std::nullopt;
    return parseRemovalList(text);
}

} // namespace tessaly::uninstall
