#pragma once
// Reads the records of format.dat line by line in the fixed order of the
// catalog's line grammar. The reader looks only at quote characters, at the
// first ">" and "<" of a line and at a few literal tags.

#include "ProfileCatalog.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::profiles {

struct CatalogSyntaxError {
    CatalogError error;
};

class CatalogRecordReader {
public:
    CatalogRecordReader(const std::vector<std::string_view>& lines, std::size_t firstLine);

    // True when the line at hand closes the catalog. Throws when the lines
    // end before it.
    bool AtProductEnd();
    // Reads one record and moves past its closing lines.
    TFormat ReadRecord();

    // Throws CatalogSyntaxError for the line at hand.
    [[noreturn]] void Fail(const std::string& expected) const;

private:
    std::string_view Current(const char* expected) const;
    std::string_view Take(const char* expected);
    void Skip(const char* expected) { Take(expected); }
    std::string Element(const char* field);
    std::int32_t Integer(const char* field);
    void OpeningLine(TFormat& format);
    // The optional lines: a line with the tag gives its value, a line with the
    // empty-element form is skipped, any other line is left for the next rule.
    void OptionalElement(const char* tag, const char* emptyTag, std::string& value);
    void OptionalInteger(const char* tag, std::int32_t& value);

    const std::vector<std::string_view>& lines_;
    std::size_t position_;
};

} // namespace tessaly::profiles
