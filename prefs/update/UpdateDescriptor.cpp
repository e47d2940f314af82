/*
 * Reads the descriptor text from front to back: the version line, the message up to the download
 * tag, then the entries. Each stage can end the parse with its own verdict, and an older or equal
 * version ends it before the rest is looked at. A link inside the message wins over the entries,
 * which are then not read. Addresses, destination lines and digests are copied as written;
 * DestinationFolder turns a destination line into a folder in a separate step.
 */
#include "UpdateDescriptor.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace tessaly::update {

namespace {

constexpr std::string_view kDownloadTag = "<download>";
constexpr std::string_view kLinkTag = "<link>";
constexpr std::string_view kEndLine = "<end>";
constexpr std::size_t kDestinationTagLength = 8;
// Unreadable text on either side counts as this: a bad offer is not newer than a local 1.0 or
// above, and a bad local version accepts offers above 1.0.
constexpr double kNotANumberVersion = 1.0;

bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// Hands out the text line by line (each up to the next line feed); nothing
// once the text is exhausted.
class LineReader {
public:
    explicit LineReader(std::string_view text)
        : rest_(text)
    {
    }

    std::optional<std::string_view> Next()
    {
        if (exhausted_)
            return std::nullopt;
        const std::size_t feed = rest_.find('\n');
        std::string_view line = rest_.substr(0, feed);
        if (feed == std::string_view::npos) {
            exhausted_ = true;
            rest_ = {};
        } else {
            rest_.remove_prefix(feed + 1);
            // A final line feed ends the text: no empty line follows it.
            exhausted_ = rest_.empty();
        }
        return line;
    }

private:
    std::string_view rest_;
    bool exhausted_ = false;
};

std::vector<DescriptorEntry> ReadEntries(std::string_view afterTag)
{
    std::vector<DescriptorEntry> entries;
    LineReader lines(afterTag);
    // The first line is whatever follows the tag on its own line, so the first address stands
    // right behind the tag.
    std::optional<std::string_view> line = lines.Next();
    constexpr std::string_view kDigestPrefix = "sha256 ";
    while (line && *line != kEndLine) {
        // A text that breaks off after an address gives an empty destination instead of failing;
        // without an end line the loop stops with the text.
        const std::string_view destination = lines.Next().value_or(std::string_view {});
        DescriptorEntry entry { std::string(*line), std::string(destination), {} };
        line = lines.Next();
        // The digest line is optional here: a line without the prefix is taken as the next address
        // or the end line.
        if (line && line->starts_with(kDigestPrefix)) {
            entry.sha256 = std::string(line->substr(kDigestPrefix.size()));
            line = lines.Next();
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

double ParseVersionNumber(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    // Admits 5, 5.1 and .5, but not 5.1.2, -1 or 1e3, which from_chars alone would read in part or
    // whole.
    const bool digitsAndOnePoint = !text.empty()
        && std::all_of(
            text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; })
        && std::count(text.begin(), text.end(), '.') <= 1 && text != ".";
    if (!digitsAndOnePoint)
        return kNotANumberVersion;
    double value = kNotANumberVersion;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : kNotANumberVersion;
}

UpdateDescriptor ParseUpdateDescriptor(std::string_view text, std::string_view localVersion)
{
    UpdateDescriptor descriptor;
    const std::size_t firstFeed = text.find('\n');
    const std::string_view versionLine = text.substr(0, firstFeed);
    if (!(ParseVersionNumber(versionLine) > ParseVersionNumber(localVersion)))
        return descriptor;

    const std::string_view body
        = firstFeed == std::string_view::npos ? std::string_view {} : text.substr(firstFeed + 1);
    const std::size_t tag = body.find(kDownloadTag);
    if (tag == std::string_view::npos) {
        descriptor.verdict = DescriptorVerdict::NoDownloadTag;
        return descriptor;
    }
    const std::string_view message = body.substr(0, tag);
    const std::size_t link = message.find(kLinkTag);
    if (link != std::string_view::npos) {
        // The link runs to the message's last character, which stays the
        // message's end (normally the line feed after the link).
        const std::size_t linkStart = link + kLinkTag.size();
        // Cannot underflow, as message holds at least the 6-character tag. With "Hi", a line feed,
        // the tag, "abc" and a line feed, the size is 13, linkStart 9 and linkEnd 12: link becomes
        // "abc" and message "Hi" with two line feeds.
        const std::size_t linkEnd = message.size() - 1;
        descriptor.link
            = linkEnd > linkStart ? std::string(message.substr(linkStart, linkEnd - linkStart)) : std::string();
        descriptor.message = std::string(message.substr(0, link)) + message.back();
        descriptor.verdict = DescriptorVerdict::OpenLink;
        return descriptor;
    }
    descriptor.message = std::string(message);
    descriptor.entries = ReadEntries(body.substr(tag + kDownloadTag.size()));
    descriptor.verdict = DescriptorVerdict::Download;
    return descriptor;
}

std::string DestinationFolder(std::string_view destinationLine)
{
    // Past this test folder has at least one character, which front() needs.
    if (destinationLine.size() <= kDestinationTagLength)
        return {};
    std::string folder(destinationLine.substr(kDestinationTagLength));
    // Only one backslash goes: after the 8 tag characters, \lang\de becomes lang/de.
    if (folder.front() == '\\')
        folder.erase(0, 1);
    std::replace(folder.begin(), folder.end(), '\\', '/');
    return folder;
}

} // namespace tessaly::update
