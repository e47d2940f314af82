#pragma once
// The update server's descriptor: the offered version on the first line, a
// message that may carry a "<link>", then "<download>" and for each file
// its address, its 8-character tag plus destination folder and its digest
// ("sha256 " and 64 hexadecimal digits), up to "<end>".
// Lines are split on line feed only, so a carriage return stays part of the
// value it ends (and such a value is refused later as an address or folder).

#include <string>
#include <string_view>
#include <vector>

namespace tessaly::update {

// What the program does with a descriptor.
enum class DescriptorVerdict {
    // The offered version is not newer than ours (or not a number).
    NotNewer,
    // Newer, but without "<download>": dropped without a word.
    NoDownloadTag,
    // Newer with a "<link>": show the message, then open the link.
    OpenLink,
    // Newer: show the message, then download the entries.
    Download,
};

struct DescriptorEntry {
    std::string url;
    // The whole destination line, tag included.
    std::string destinationLine;
    // The file's SHA-256 as written; empty when the entry has none.
    std::string sha256;

    bool operator==(const DescriptorEntry&) const = default;
};

struct UpdateDescriptor {
    DescriptorVerdict verdict = DescriptorVerdict::NotNewer;
    std::string message;
    std::string link;
    std::vector<DescriptorEntry> entries;
};

// A decimal number with a point ("5.1"), surrounding white space (a carriage
// return included) ignored; anything else counts as 1.0.
double ParseVersionNumber(std::string_view text);

UpdateDescriptor ParseUpdateDescriptor(std::string_view text, std::string_view localVersion);

// The destination folder of an entry: its line without the 8-character tag,
// a leading backslash dropped, backslashes turned into slashes. Empty means
// the program folder itself.
std::string DestinationFolder(std::string_view destinationLine);

} // namespace tessaly::update
