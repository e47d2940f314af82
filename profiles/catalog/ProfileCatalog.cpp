/*
 * Loads the catalog in three steps: LoadCatalog reads the file into memory, ParseCatalog splits it
 * into lines and feeds them to a CatalogRecordReader, and SortByCategory groups the finished
 * records. The lines are views into the text, which must outlive the parsing, but the records own
 * their strings. Syntax failures travel as exceptions inside ParseCatalog and leave it as an error
 * in the result.
 */
#include "ProfileCatalog.h"

#include "CatalogRecordReader.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace tessaly::profiles {

std::string CatalogError::describe() const
{
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::Unreadable:
        return "format.dat cannot be read";
    case Kind::Malformed:
        break;
    }
    std::string text = "format.dat, line " + std::to_string(lineNumber) + ": expected " + expected;
    text += found.empty() ? std::string(", found nothing") : ", found \"" + found + "\"";
    return text;
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    // The catalog is read at every start: the line ends are searched a block
    // at a time, not a character at a time.
    std::size_t start = 0;
    std::size_t newline = 0;
    while (start < text.size()) {
        // The next LF is searched again only once start has passed the last one found. In a text
        // with CR ends alone, newline stays at text.size() after a single search.
        if (newline < start || start == 0) {
            newline = text.find('\n', start);
            newline = newline == std::string_view::npos ? text.size() : newline;
        }
        const std::size_t carriage = text.substr(start, newline - start).find('\r');
        const std::size_t lineEnd = carriage == std::string_view::npos ? newline : start + carriage;
        if (lineEnd == text.size())
            break;
        lines.push_back(text.substr(start, lineEnd - start));
        // A CR directly before the LF counts with it as one line end. For a CR that ends the text,
        // newline equals text.size() and start lands one past the end, which the comparisons with
        // "<" allow for.
        start = lineEnd + (text[lineEnd] == '\r' && lineEnd + 1 == newline ? 2 : 1);
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

void SortByCategory(std::vector<TFormat>& profiles)
{
    // Exchange sort over adjacent pairs, swapping only a strictly smaller
    // category forward: equal categories never pass each other.
    const std::size_t count = profiles.size();
    for (std::size_t pass = 1; pass < count; ++pass) {
        bool swapped = false;
        for (std::size_t i = 0; i + 1 < count; ++i) {
            if (profiles[i + 1].categoryid < profiles[i].categoryid) {
                std::swap(profiles[i], profiles[i + 1]);
                swapped = true;
            }
        }
        // A pass without a swap proves the order, so a sorted list costs one pass.
        if (!swapped)
            break;
    }
}

int CatalogCountOf(const std::vector<TFormat>& shippedProfiles)
{
    // Casting before the subtraction makes an empty list give -1 instead of wrapping around.
    return static_cast<int>(shippedProfiles.size()) - 1;
}

CatalogResult ParseCatalog(std::string_view text)
{
    const std::vector<std::string_view> lines = SplitLines(text);
    CatalogResult result;
    // Line 1 is a header the reader never looks at.
    CatalogRecordReader reader(lines, 1);
    try {
        while (!reader.AtProductEnd())
            result.profiles.push_back(reader.ReadRecord());
        // The cursor still stands on the closing line, so that is the line reported.
        if (result.profiles.empty())
            reader.Fail("at least one profile record before </Product>");
    } catch (const CatalogSyntaxError& failure) {
        // Records read before the failure are dropped, so a caller never gets part of a catalog.
        result.profiles.clear();
        result.error = failure.error;
        return result;
    }
    SortByCategory(result.profiles);
    return result;
}

CatalogResult LoadCatalog(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    // An empty file sets the fail bit on content, not on in, and so goes on to ParseCatalog, which
    // calls it Malformed.
    if (in)
        content << in.rdbuf();
    if (!in || in.bad()) {
        CatalogResult result;
        result.error.kind = CatalogError::Kind::Unreadable;
        return result;
    }
    return ParseCatalog(content.str());
}

} // namespace tessaly::profiles
