/*
 * Checks a whole offer before a download starts. CheckOffer passes the entries to CheckEntry,
 * which tests the raw text, then the address, the file name and last the target path, and returns
 * a normalized file. One refused entry refuses the offer, so no partial update results, while an
 * empty entry list gives an empty file list.
 */
#include "UpdateOffer.h"

#include "UpdateSignature.h"

#include <algorithm>
#include <cctype>

#include <algorithm>
#include <set>

namespace tessaly::update {

namespace fs = std::filesystem;

namespace {

bool HasControlCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Unsigned, since bytes from 0x80 up would be negative in a signed char and pass for
        // control characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

bool SameServer(const QUrl& url, const QUrl& descriptorUrl)
{
    const bool plainAllowed = descriptorUrl.scheme() == QLatin1String("http");
    const bool schemeOk
        = url.scheme() == QLatin1String("https") || (plainAllowed && url.scheme() == QLatin1String("http"));
    // port(-1) gives -1 when no port is written, so an address that spells out 443 does not match
    // one that leaves it out.
    return schemeOk && url.host().compare(descriptorUrl.host(), Qt::CaseInsensitive) == 0
        && url.port(-1) == descriptorUrl.port(-1) && url.userInfo().isEmpty();
}

std::optional<OfferedFile> CheckEntry(
    const DescriptorEntry& entry, const QUrl& descriptorUrl, const fs::path& programFolder)
{
    if (HasControlCharacter(entry.url) || HasControlCharacter(entry.destinationLine) || !IsSha256Text(entry.sha256))
        return std::nullopt;
    const QUrl url(QString::fromLatin1(entry.url), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || !SameServer(url, descriptorUrl))
        return std::nullopt;
    // Decoded before the name is cut, so %2e%2e is seen as .. and an encoded slash separates. An
    // encoded line feed also appears only now, which is why the name is tested again for control
    // characters.
    const QString path = url.path(QUrl::FullyDecoded);
    const std::string fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).toStdString();
    if (fileName.empty() || fileName == "." || fileName == ".." || fileName.find('\\') != std::string::npos
        || HasControlCharacter(fileName))
        return std::nullopt;

    const std::string folder = DestinationFolder(entry.destinationLine);
    const fs::path relative = fs::path(folder) / fileName;
    if (!IsPlainRelativePath(relative) || !StaysInside(programFolder / relative, programFolder))
        return std::nullopt;
    // One letter case, as the download compares digests as plain text.
    std::string digest = entry.sha256;
    std::transform(digest.begin(), digest.end(), digest.begin(),
        [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    // Normalizing gives one spelling per target, which the duplicate test in CheckOffer relies on.
    return OfferedFile { url, relative.lexically_normal(), digest };
}

} // namespace

std::optional<std::vector<OfferedFile>> CheckOffer(
    const std::vector<DescriptorEntry>& entries, const QUrl& descriptorUrl, const fs::path& programFolder)
{
    std::vector<OfferedFile> files;
    std::set<fs::path> targets;
    for (const DescriptorEntry& entry : entries) {
        std::optional<OfferedFile> file = CheckEntry(entry, descriptorUrl, programFolder);
        if (!file || !targets.insert(file->relativePath).second)
            return std::nullopt;
        files.push_back(std::move(*file));
    }
    return files;
}

} // namespace tessaly::update
